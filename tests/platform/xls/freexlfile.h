#pragma once

// Reads a written workbook back with libfreexl, an independent reader of the
// format, so that tests check what another program sees.

#include <QString>
#include <freexl.h>

struct ReadCell
{
    int type = FREEXL_CELL_NULL;
    QString text;      // text, date and date-time cells
    double number = 0; // integer and double cells

    bool operator==(const ReadCell &) const = default;
};

class FreeXlFile
{
public:
    explicit FreeXlFile(const QString &path)
    {
        m_status = freexl_open(path.toLocal8Bit().constData(), &m_handle);
        if (m_status == FREEXL_OK)
            m_status = freexl_select_active_worksheet(m_handle, 0);
    }
    ~FreeXlFile()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    FreeXlFile(const FreeXlFile &) = delete;
    FreeXlFile &operator=(const FreeXlFile &) = delete;

    int status() const { return m_status; }

    unsigned info(unsigned short what) const
    {
        unsigned value = 0;
        freexl_get_info(m_handle, what, &value);
        return value;
    }

    QString sheetName() const
    {
        const char *name = nullptr;
        freexl_get_worksheet_name(m_handle, 0, &name);
        return name ? QString::fromUtf8(name) : QString();
    }

    unsigned rows() const { return dimensions().first; }
    unsigned columns() const { return dimensions().second; }

    ReadCell cell(unsigned row, unsigned short column) const
    {
        FreeXL_CellValue v{};
        ReadCell c;
        if (freexl_get_cell_value(m_handle, row, column, &v) != FREEXL_OK) {
            c.type = -1;
            return c;
        }
        c.type = v.type;
        switch (v.type) {
        case FREEXL_CELL_INT:
            c.number = v.value.int_value;
            break;
        case FREEXL_CELL_DOUBLE:
            c.number = v.value.double_value;
            break;
        case FREEXL_CELL_NULL:
            break;
        default:
            c.text = QString::fromUtf8(v.value.text_value);
        }
        return c;
    }

private:
    std::pair<unsigned, unsigned short> dimensions() const
    {
        unsigned rows = 0;
        unsigned short columns = 0;
        freexl_worksheet_dimensions(m_handle, &rows, &columns);
        return {rows, columns};
    }

    const void *m_handle = nullptr;
    int m_status = FREEXL_OK;
};

inline void PrintTo(const ReadCell &c, std::ostream *os)
{
    *os << "{type " << c.type << ", text \"" << c.text.toStdString() << "\", number " << c.number << "}";
}

inline ReadCell textCell(const QString &text)
{
    return {FREEXL_CELL_SST_TEXT, text, 0};
}

inline ReadCell numberCell(double value)
{
    return {FREEXL_CELL_DOUBLE, {}, value};
}
