// Fills a workbook from arbitrary operations, then reads the file back with a
// strict reader and checks every cell against what was set: the writer must
// never produce a file that disagrees with its cells, whatever they hold.
#include "platform/xls/xlswriter.h"
#include "tests/platform/xls/biffreader.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <variant>

namespace {

class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {}
    bool empty() const { return m_pos >= m_size; }
    uint8_t u8() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint16_t u16() { return uint16_t(u8() | (u8() << 8)); }
    double f64()
    {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= uint64_t(u8()) << (8 * i);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // A character that is no surrogate: lone surrogates are replaced on purpose.
    char16_t character()
    {
        const uint16_t u = u16();
        return char16_t(u >= 0xD800 && u <= 0xDFFF ? u - 0x1000 : u);
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

using Value = std::variant<QString, double>;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "xls_writer: %s\n", what);
    std::abort();
}

void check(bool ok, const char *what)
{
    if (!ok)
        fail(what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    XlsWriter writer;
    std::map<std::pair<int, int>, Value> model;
    bool outside = false;
    int longTextBudget = 4 * XlsWriter::MaxTextLength;
    for (int ops = 0; !in.empty() && ops < 2000; ++ops) {
        const uint8_t op = in.u8();
        // Rows reach past the last one now and then; columns likewise. Rows within the sheet stay below
        // 2048: a cell near the last row makes the writer lay out all 65536, which takes milliseconds
        // under the sanitizers, and a corpus of such inputs runs at a few dozen a second. The writer's
        // tests fill a sheet to its last row.
        const int row = !(op & 0x80) ? in.u8() : (op & 0x40) ? XlsWriter::MaxRows + in.u8() : in.u16() % 2048;
        const int column = (op & 0x20) ? int(in.u16() % 300) : in.u8() % 16;
        const bool inside = row < XlsWriter::MaxRows && column < XlsWriter::MaxColumns;
        bool accepted = false;
        switch (op & 0x07) {
        case 0: { // short text
            QString text;
            for (int n = in.u8(); n > 0; --n)
                text += QChar(in.character());
            accepted = writer.setCell(row, column, text);
            if (accepted)
                text.isEmpty() ? void(model.erase({row, column})) : void(model[{row, column}] = text);
            break;
        }
        case 1: { // one character many times, past the cell limit too
            // Within a budget per input: each long text is copied several times on its way into the
            // file and back, and an input of hundreds of them would run for a second.
            const int n = std::min(in.u16() % 40000, longTextBudget);
            longTextBudget -= n;
            const QString text(n, QChar(in.character()));
            accepted = writer.setCell(row, column, text);
            if (accepted)
                text.isEmpty() ? void(model.erase({row, column}))
                               : void(model[{row, column}] = text.left(XlsWriter::MaxTextLength));
            break;
        }
        case 2:
        case 3: { // number, in any of the formats
            const double v = in.f64();
            accepted = writer.setCell(row, column, v, XlsWriter::NumberFormat(op >> 3 & 3));
            if (accepted)
                std::isfinite(v) ? void(model[{row, column}] = v) : void(model.erase({row, column}));
            break;
        }
        case 4:
            writer.clearCell(row, column);
            model.erase({row, column});
            accepted = true;
            break;
        case 5:
            writer.setColumnWidth(column, in.u16() / 100.0);
            accepted = true;
            break;
        default: // a short run of integers down a column, as a grid gives them
            accepted = true;
            for (int n = in.u8() % 64, r = row; n > 0 && accepted; --n, ++r) {
                accepted = writer.setCell(r, column, double(r));
                if (accepted)
                    model[{r, column}] = double(r);
                else
                    check(r >= XlsWriter::MaxRows || column >= XlsWriter::MaxColumns,
                          "a cell inside was refused");
            }
            outside = outside || !accepted;
            continue;
        }
        if (!accepted) {
            check(!inside, "a cell inside the sheet was refused");
            outside = true;
        }
    }

    QString error;
    const QByteArray file = writer.toBytes(&error);
    if (outside) {
        check(file.isEmpty() && !error.isEmpty(), "a workbook with refused cells was written");
        return 0;
    }
    check(!file.isEmpty(), "a valid workbook was not written");

    const auto stream = biff::stream(file, QStringLiteral("Workbook"));
    check(stream.has_value(), "the compound file does not hold the workbook stream");
    const auto strings = biff::sharedStrings(*stream);
    check(strings.has_value(), "the shared strings do not decode");
    const auto records = biff::records(*stream);
    check(records.has_value(), "the stream ends inside a record");

    size_t cells = 0;
    int endRow = 0;
    for (const biff::Record &r : *records) {
        check(r.data.size() <= 8224, "record too long");
        if (r.type == 0x0200)
            endRow = int(biff::u32(r.data, 4));
        if (r.type != 0x00FD && r.type != 0x0203)
            continue;
        const int row = biff::u16(r.data, 0);
        const int column = biff::u16(r.data, 2);
        const auto it = model.find({row, column});
        check(it != model.end(), "a cell that was never set");
        if (r.type == 0x00FD) {
            const quint32 index = biff::u32(r.data, 6);
            check(index < quint32(strings->size()), "string index out of the table");
            check(std::holds_alternative<QString>(it->second) &&
                      std::get<QString>(it->second) == strings->at(index),
                  "text differs");
        } else {
            double v;
            std::memcpy(&v, r.data.constData() + 6, sizeof v);
            check(std::holds_alternative<double>(it->second) &&
                      std::memcmp(&v, &std::get<double>(it->second), sizeof v) == 0,
                  "number differs");
        }
        ++cells;
    }
    check(cells == model.size(), "cells missing");
    check(endRow == (model.empty() ? 0
                                   : std::max_element(
                                         model.begin(), model.end(),
                                         [](auto &a, auto &b) {
                                             return a.first.first < b.first.first;
                                         })->first.first +
                                         1),
          "dimensions differ");
    return 0;
}
