#pragma once

// One-sheet Excel 97-2003 workbook (.xls), written from scratch: the grids'
// "Excel Kaydet" export fills a writer cell by cell and saves it.
//
// Limits are those of the file format: 65536 rows, 256 columns, 32767
// characters per text cell. Longer texts are cut at 32767 characters. A cell
// outside the grid is refused (setCell returns false) and the writer then
// refuses to save, so that a truncated export is never reported as written.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

class QByteArray;

class XlsWriter
{
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    static constexpr int MaxTextLength = 32767;

    // How a number cell is shown in Excel. Dates and date-times are stored
    // as day numbers of the 1900 date system, as Excel does.
    enum class NumberFormat { General, Amount /* #,##0.00 */, Date, DateTime };

    explicit XlsWriter(const QString &sheetName = QStringLiteral("Sayfa1"));
    ~XlsWriter();
    XlsWriter(XlsWriter &&) noexcept;
    XlsWriter &operator=(XlsWriter &&) noexcept;
    XlsWriter(const XlsWriter &) = delete;
    XlsWriter &operator=(const XlsWriter &) = delete;

    // Characters Excel forbids in sheet names are replaced, the name is cut to
    // 31 characters; an empty name becomes "Sayfa1".
    void setSheetName(const QString &name);
    QString sheetName() const;

    // Rows and columns count from 0. Setting a cell again replaces it. An empty
    // text and a number that is not finite (NaN, infinity) leave the cell empty.
    bool setCell(int row, int column, const QString &text);
    bool setCell(int row, int column, double value, NumberFormat format = NumberFormat::General);
    // Dates before 1 March 1900 have no day number in Excel and are written as text.
    bool setCell(int row, int column, QDate date);
    bool setCell(int row, int column, const QDateTime &dateTime);
    void clearCell(int row, int column);

    // Width in characters of the default font (about 7 pixels each);
    // columns without a width keep Excel's default.
    void setColumnWidth(int column, double characters);

    // One past the last row and column that hold a cell (0 for an empty sheet).
    int rowCount() const;
    int columnCount() const;

    // The whole .xls file. Empty and with *error set when the workbook cannot
    // be written (a cell beyond the limits, or a file too large for the format).
    QByteArray toBytes(QString *error = nullptr) const;

    // Writes the file atomically: on failure the previous file, if any, is
    // left as it was, and *error holds a Turkish message for the user.
    bool save(const QString &path, QString *error = nullptr) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// The file the export writes for the name the user chose: the extension is
// replaced by "xls", a name without one gets ".xls" appended ("rapor" ->
// "rapor.xls", "rapor.xlsx" -> "rapor.xls"). An empty name, or a path without
// a file name, gives an empty string.
QString excelFileName(const QString &chosen);

// Filter for the save dialog of an Excel export.
inline QString excelFileFilter()
{
    return QStringLiteral("Excel (*.xls*)");
}
