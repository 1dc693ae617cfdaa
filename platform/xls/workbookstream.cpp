#include "platform/xls/workbookstream.h"

#include "platform/xls/biffrecords.h"
#include "platform/xls/sharedstrings.h"

#include <algorithm>
#include <cstring>

namespace xls {

namespace {

constexpr quint16 Utf16CodePage = 1200;
constexpr quint16 FirstCellXf = 15; // 0-14 are the style formats Excel expects first
constexpr int RowBlock = 32;

// Custom number formats get numbers from 164; 4 is Excel's built-in "#,##0.00".
constexpr quint16 AmountFormat = 4;
constexpr quint16 DateFormat = 164;
constexpr quint16 DateTimeFormat = 165;

QByteArray payload(auto &&fill)
{
    QByteArray p;
    Bytes b(p);
    fill(b, p);
    return p;
}

// The small records written per row and per cell (at most 20 bytes of
// payload), put together on the stack and added to the stream at once: the
// stream grows by one step per record instead of one per field.
class SmallRecord : public FieldWriter<SmallRecord>
{
public:
    explicit SmallRecord(quint16 type) { u16(type).u16(0); }
    void put(const char *data, qsizetype size)
    {
        Q_ASSERT(m_size + size <= qsizetype(sizeof m_data));
        std::memcpy(m_data + m_size, data, size_t(size));
        m_size += size;
    }
    void appendTo(QByteArray &s)
    {
        const auto length = qToLittleEndian(quint16(m_size - 4));
        std::memcpy(m_data + 2, &length, sizeof length);
        const qsizetype at = s.size();
        s.resize(at + m_size);
        std::memcpy(s.data() + at, m_data, size_t(m_size));
    }

private:
    char m_data[24];
    qsizetype m_size = 0;
};

void bof(QByteArray &s, quint16 kind)
{
    // BIFF8, build and year of Excel 97, lowest version able to read it: BIFF8.
    appendRecord(s, record::Bof, payload([kind](Bytes &b, QByteArray &) {
                     b.u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6);
                 }));
}

void u16Record(QByteArray &s, quint16 type, quint16 value)
{
    appendRecord(s, type, payload([value](Bytes &b, QByteArray &) { b.u16(value); }));
}

void font(QByteArray &s)
{
    appendRecord(s, record::Font, payload([](Bytes &b, QByteArray &p) {
                     b.u16(200);      // 10 points, in twentieths
                     b.u16(0);        // no italic, strike-out, outline
                     b.u16(0x7FFF);   // automatic colour
                     b.u16(400);      // normal weight
                     b.u16(0);        // no super- or subscript
                     b.u8(0).u8(2);   // no underline; swiss family
                     b.u8(162).u8(0); // Turkish character set
                     appendShortString(p, QStringLiteral("Arial"));
                 }));
}

void format(QByteArray &s, quint16 index, const QString &code)
{
    appendRecord(s, record::Format, payload([&](Bytes &b, QByteArray &p) {
                     b.u16(index);
                     appendString(p, code);
                 }));
}

// usedAttributes: which attributes differ from the parent (bits 2-7: number
// format, font, alignment, border, fill, protection).
void xf(QByteArray &s, bool styleXf, quint16 font, quint16 numberFormat, quint8 usedAttributes)
{
    appendRecord(s, record::Xf, payload([&](Bytes &b, QByteArray &) {
                     b.u16(font).u16(numberFormat);
                     // Locked; a style format has no parent, a cell format has the Normal style.
                     b.u16(styleXf ? 0xFFF5 : 0x0001);
                     b.u8(0x20); // general alignment, bottom
                     b.u8(0).u8(0);
                     b.u8(usedAttributes);
                     b.u32(0).u32(0); // no borders, no fill
                     b.u16(0x20C0);   // pattern colours: automatic
                 }));
}

void globals(QByteArray &s, const SheetData &sheet, const SharedStrings &strings, qsizetype &sheetOffsetAt)
{
    bof(s, 0x0005);
    u16Record(s, record::Codepage, Utf16CodePage);
    u16Record(s, record::WindowProtect, 0);
    u16Record(s, record::Protect, 0);
    u16Record(s, record::Password, 0);
    u16Record(s, record::Backup, 0);
    u16Record(s, record::HideObj, 0);
    appendRecord(s, record::Window1, payload([](Bytes &b, QByteArray &) {
                     b.u16(360).u16(270).u16(14940).u16(9150); // position and size, twips
                     b.u16(0x0038);                            // scroll bars and sheet tabs shown
                     b.u16(0).u16(0).u16(1).u16(600);          // active tab, first tab, selected, tab ratio
                 }));
    u16Record(s, record::DateMode, 0); // 1900 date system
    u16Record(s, record::Precision, 1);
    u16Record(s, record::BookBool, 0);
    // Font index 4 does not exist in this format: five records give indexes 0-3 and 5.
    for (int i = 0; i < 5; ++i)
        font(s);
    format(s, DateFormat, QStringLiteral("dd\\.mm\\.yyyy"));
    format(s, DateTimeFormat, QStringLiteral("dd\\.mm\\.yyyy hh:mm:ss"));
    // The Normal style, then the fourteen outline-level styles as Excel writes them.
    xf(s, true, 0, 0, 0x00);
    for (quint16 i = 1; i < 15; ++i)
        xf(s, true, i < 3 ? 1 : (i < 5 ? 2 : 0), 0, 0xF4);
    xf(s, false, 0, 0, 0x00); // FirstCellXf + CellStyle, in CellStyle's order
    xf(s, false, 0, AmountFormat, 0x04);
    xf(s, false, 0, DateFormat, 0x04);
    xf(s, false, 0, DateTimeFormat, 0x04);
    appendRecord(s, record::Style, payload([](Bytes &b, QByteArray &) {
                     b.u16(0x8000).u8(0).u8(0xFF); // built-in "Normal" on format 0
                 }));
    u16Record(s, record::UsesElfs, 0);
    appendRecord(s, record::BoundSheet, payload([&](Bytes &b, QByteArray &p) {
                     sheetOffsetAt = s.size() + 4;
                     b.u32(0);      // patched once the sheet's position is known
                     b.u8(0).u8(0); // visible worksheet
                     appendShortString(p, sheet.name);
                 }));
    strings.write(s);
    appendRecord(s, record::Eof, {});
}

struct Extent
{
    int firstColumn = 0;
    int endColumn = 0; // one past the last
    bool empty() const { return endColumn == 0; }
};

Extent extentOf(const std::vector<Cell> &row)
{
    Extent e;
    for (int c = int(row.size()) - 1; c >= 0; --c)
        if (row[c].kind != CellKind::Empty) {
            e.endColumn = c + 1;
            break;
        }
    while (e.firstColumn < e.endColumn && row[e.firstColumn].kind == CellKind::Empty)
        ++e.firstColumn;
    return e;
}

void rowRecord(QByteArray &s, int r, const Extent &e)
{
    SmallRecord(record::Row)
        .u16(quint16(r))
        .u16(quint16(e.firstColumn))
        .u16(quint16(e.endColumn))
        .u16(0x00FF) // default height
        .u16(0)
        .u16(0)
        .u16(0x0100) // flags: the bit that is always set
        .u16(FirstCellXf)
        .appendTo(s);
}

void cells(QByteArray &s, int r, const std::vector<Cell> &row, const std::vector<quint32> &sst, size_t &next)
{
    for (size_t c = 0; c < row.size(); ++c) {
        const Cell &cell = row[c];
        if (cell.kind == CellKind::Text) {
            SmallRecord(record::LabelSst)
                .u16(quint16(r))
                .u16(quint16(c))
                .u16(FirstCellXf)
                .u32(sst[next++])
                .appendTo(s);
        } else if (cell.kind == CellKind::Number) {
            const auto xfIndex = quint16(FirstCellXf + quint16(cell.style));
            SmallRecord(record::Number)
                .u16(quint16(r))
                .u16(quint16(c))
                .u16(xfIndex)
                .f64(cell.number)
                .appendTo(s);
        }
    }
}

void worksheet(QByteArray &s, const SheetData &sheet, const std::vector<quint32> &sst)
{
    bof(s, 0x0010);
    u16Record(s, record::DefColWidth, 8);
    for (const auto &entry : sheet.columnWidths) {
        const auto column = quint16(entry.first);
        const auto width = quint16(std::clamp(entry.second, 0.0, 255.0) * 256);
        appendRecord(s, record::ColInfo, payload([&](Bytes &b, QByteArray &) {
                         b.u16(column).u16(column).u16(width).u16(FirstCellXf);
                         b.u16(0).u16(0);
                     }));
    }

    std::vector<Extent> extents(sheet.rows.size());
    int endRow = 0;
    int firstColumn = 256;
    int endColumn = 0;
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        extents[r] = extentOf(sheet.rows[r]);
        if (!extents[r].empty()) {
            endRow = int(r) + 1;
            firstColumn = std::min(firstColumn, extents[r].firstColumn);
            endColumn = std::max(endColumn, extents[r].endColumn);
        }
    }
    int firstRow = 0;
    while (firstRow < endRow && extents[firstRow].empty())
        ++firstRow;
    if (endRow == 0)
        firstColumn = 0;
    appendRecord(s, record::Dimensions, payload([&](Bytes &b, QByteArray &) {
                     b.u32(quint32(firstRow)).u32(quint32(endRow));
                     b.u16(quint16(firstColumn)).u16(quint16(endColumn)).u16(0);
                 }));

    // Rows in blocks of 32: the blocks' ROW records, then their cells.
    size_t next = 0;
    for (int block = firstRow; block < endRow; block += RowBlock) {
        const int blockEnd = std::min(endRow, block + RowBlock);
        for (int r = block; r < blockEnd; ++r)
            if (!extents[r].empty())
                rowRecord(s, r, extents[r]);
        for (int r = block; r < blockEnd; ++r)
            cells(s, r, sheet.rows[r], sst, next);
    }

    appendRecord(s, record::Window2, payload([](Bytes &b, QByteArray &) {
                     b.u16(0x06B6);    // grid lines, headers, zeros, outline symbols; selected, active
                     b.u16(0).u16(0);  // top row, left column
                     b.u16(64).u16(0); // header colour: automatic
                     b.u16(0).u16(0);  // zoom: default
                     b.u32(0);
                 }));
    appendRecord(s, record::Eof, {});
}

} // namespace

QByteArray workbookStream(const SheetData &sheet)
{
    // Text cells are numbered in the order the sheet writes them.
    SharedStrings strings;
    std::vector<quint32> sst;
    for (const auto &row : sheet.rows)
        for (const Cell &cell : row)
            if (cell.kind == CellKind::Text)
                sst.push_back(strings.add(sheet.texts[cell.text]));

    // Every cell takes at most 18 bytes (a NUMBER record), every row 20, the
    // shared strings their characters: reserving that saves regrowing a
    // stream of megabytes.
    qsizetype estimate = 64 * 1024 + 20 * qsizetype(sheet.rows.size());
    for (const auto &row : sheet.rows)
        estimate += 18 * qsizetype(row.size());
    QByteArray s;
    s.reserve(estimate + strings.characters());
    qsizetype sheetOffsetAt = 0;
    globals(s, sheet, strings, sheetOffsetAt);
    const auto sheetOffset = qToLittleEndian(quint32(s.size()));
    std::memcpy(s.data() + sheetOffsetAt, &sheetOffset, sizeof sheetOffset);
    worksheet(s, sheet, sst);
    return s;
}

} // namespace xls
