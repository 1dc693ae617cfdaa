#include "platform/xls/xlswriter.h"

#include "platform/xls/biffrecords.h"
#include "platform/xls/compoundfile.h"
#include "platform/xls/sheetdata.h"
#include "platform/xls/workbookstream.h"

#include <QBuffer>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

struct XlsWriter::Data
{
    xls::SheetData sheet;
    bool overflow = false; // a cell beyond the format's limits was refused
    size_t widest = 0;     // cells in the longest row so far

    xls::Cell &cell(int row, int column)
    {
        auto &rows = sheet.rows;
        if (rows.size() <= size_t(row))
            rows.resize(size_t(row) + 1);
        auto &cells = rows[size_t(row)];
        if (cells.size() <= size_t(column)) {
            // Rows of an export are as wide as each other: one allocation per row.
            widest = std::max(widest, size_t(column) + 1);
            cells.reserve(widest);
            cells.resize(size_t(column) + 1);
        }
        return cells[size_t(column)];
    }
};

static_assert(int(xls::CellStyle::Amount) == int(XlsWriter::NumberFormat::Amount) &&
              int(xls::CellStyle::Date) == int(XlsWriter::NumberFormat::Date) &&
              int(xls::CellStyle::DateTime) == int(XlsWriter::NumberFormat::DateTime));

namespace {

bool inRange(int row, int column)
{
    return row >= 0 && row < XlsWriter::MaxRows && column >= 0 && column < XlsWriter::MaxColumns;
}

QString validSheetName(const QString &name)
{
    QString s = name;
    for (QChar &c : s)
        if (QStringLiteral(":\\/?*[]").contains(c) || c.unicode() < 0x20)
            c = u'_';
    // Excel rejects names that begin or end with an apostrophe.
    while (s.startsWith(u'\''))
        s.remove(0, 1);
    s = xls::cleanText(s, 31);
    while (s.endsWith(u'\''))
        s.chop(1);
    if (s.trimmed().isEmpty())
        return QStringLiteral("Sayfa1");
    return s;
}

} // namespace

XlsWriter::XlsWriter(const QString &sheetName)
    : d(std::make_unique<Data>())
{
    setSheetName(sheetName);
}

XlsWriter::~XlsWriter() = default;
XlsWriter::XlsWriter(XlsWriter &&) noexcept = default;
XlsWriter &XlsWriter::operator=(XlsWriter &&) noexcept = default;

void XlsWriter::setSheetName(const QString &name)
{
    d->sheet.name = validSheetName(name);
}

QString XlsWriter::sheetName() const
{
    return d->sheet.name;
}

bool XlsWriter::setCell(int row, int column, const QString &text)
{
    if (!inRange(row, column)) {
        d->overflow = true;
        return false;
    }
    if (text.isEmpty()) {
        clearCell(row, column);
        return true;
    }
    d->sheet.texts.push_back(xls::cleanText(text, MaxTextLength));
    d->cell(row, column) = {0, quint32(d->sheet.texts.size() - 1), xls::CellKind::Text,
                            xls::CellStyle::General};
    return true;
}

bool XlsWriter::setCell(int row, int column, double value, NumberFormat format)
{
    if (!inRange(row, column)) {
        d->overflow = true;
        return false;
    }
    if (!std::isfinite(value)) {
        clearCell(row, column);
        return true;
    }
    d->cell(row, column) = {value, 0, xls::CellKind::Number, xls::CellStyle(format)};
    return true;
}

namespace {

// Excel counts days from 30 December 1899 but holds 29 February 1900, which
// never was; from 1 March 1900 on the two counts agree.
const QDate excelEpoch(1899, 12, 30);
const QDate firstExactDay(1900, 3, 1);

} // namespace

bool XlsWriter::setCell(int row, int column, QDate date)
{
    if (!date.isValid())
        return setCell(row, column, QString());
    if (date < firstExactDay)
        return setCell(row, column, date.toString(QStringLiteral("dd.MM.yyyy")));
    return setCell(row, column, double(excelEpoch.daysTo(date)), NumberFormat::Date);
}

bool XlsWriter::setCell(int row, int column, const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return setCell(row, column, QString());
    const QDate date = dateTime.date();
    if (date < firstExactDay)
        return setCell(row, column, dateTime.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    const double day = double(excelEpoch.daysTo(date)) + dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return setCell(row, column, day, NumberFormat::DateTime);
}

void XlsWriter::clearCell(int row, int column)
{
    auto &rows = d->sheet.rows;
    if (row < 0 || size_t(row) >= rows.size() || column < 0 || size_t(column) >= rows[size_t(row)].size())
        return;
    rows[size_t(row)][size_t(column)] = xls::Cell{};
}

void XlsWriter::setColumnWidth(int column, double characters)
{
    if (column < 0 || column >= MaxColumns || !std::isfinite(characters))
        return;
    d->sheet.columnWidths[column] = characters;
}

int XlsWriter::rowCount() const
{
    const auto &rows = d->sheet.rows;
    for (size_t r = rows.size(); r > 0; --r)
        for (const xls::Cell &cell : rows[r - 1])
            if (cell.kind != xls::CellKind::Empty)
                return int(r);
    return 0;
}

int XlsWriter::columnCount() const
{
    int count = 0;
    for (const auto &row : d->sheet.rows)
        for (int c = int(row.size()); c > count; --c)
            if (row[size_t(c) - 1].kind != xls::CellKind::Empty) {
                count = c;
                break;
            }
    return count;
}

QByteArray XlsWriter::toBytes(QString *error) const
{
    if (d->overflow) {
        if (error)
            *error = QStringLiteral("Tablo Excel 97-2003 dosyasına sığmıyor: en fazla %1 satır ve %2 sütun "
                                    "yazılabilir.")
                         .arg(MaxRows)
                         .arg(MaxColumns);
        return {};
    }
    const QByteArray stream = xls::workbookStream(d->sheet);
    QByteArray file;
    // The container adds a header, the sector tables and padding: a few KiB per MiB.
    file.reserve(stream.size() + stream.size() / 64 + 8192);
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    if (!xls::writeCompoundFile(buffer, QStringLiteral("Workbook"), stream, error))
        return {};
    return file;
}

bool XlsWriter::save(const QString &path, QString *error) const
{
    QString reason;
    const QByteArray bytes = toBytes(&reason);
    if (bytes.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Dosya kaydedilemedi: %1\n%2").arg(path, file.errorString());
        return false;
    }
    return true;
}
