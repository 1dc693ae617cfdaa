// Checks of the record stream that a lenient reader would not notice but
// Excel relies on: record sizes, the sheet's position and the string index.
#include "platform/xls/biffrecords.h"
#include "platform/xls/sheetdata.h"
#include "platform/xls/workbookstream.h"
#include "tests/platform/xls/biffreader.h"

#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using biff::Record;
using biff::u16;
using biff::u32;

TEST(WorkbookStream, RecordsSheetPositionAndStringIndexAgree)
{
    xls::SheetData sheet;
    sheet.name = QStringLiteral("Sayfa1");
    std::vector<QString> &texts = sheet.texts;
    for (int i = 0; i < 2500; ++i) {
        texts.push_back(QString::number(i) + QString(i % 97, i % 3 ? u'ı' : u'i'));
        sheet.rows.emplace_back(
            1, xls::Cell{0, quint32(texts.size() - 1), xls::CellKind::Text, xls::CellStyle::General});
    }
    const QByteArray stream = xls::workbookStream(sheet);
    const auto parsed = biff::records(stream);
    ASSERT_TRUE(parsed) << "the stream ends inside a record";
    const std::vector<Record> &recs = *parsed;
    ASSERT_FALSE(recs.empty());

    int continues = 0;
    const Record *boundSheet = nullptr;
    const Record *extSst = nullptr;
    for (const Record &r : recs) {
        EXPECT_LE(r.data.size(), xls::MaxRecordData);
        continues += r.type == xls::record::Continue;
        if (r.type == xls::record::BoundSheet)
            boundSheet = &r;
        if (r.type == xls::record::ExtSst)
            extSst = &r;
        if (r.type == xls::record::Codepage) {
            EXPECT_EQ(u16(r.data, 0), 1200);
        }
    }
    EXPECT_GE(continues, 3);
    const auto decoded = biff::sharedStrings(stream);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, QStringList(texts.begin(), texts.end()));
    EXPECT_EQ(recs.front().type, xls::record::Bof);
    EXPECT_EQ(recs.back().type, xls::record::Eof);

    // The sheet directory points at the sheet's BOF.
    ASSERT_NE(boundSheet, nullptr);
    const quint32 sheetStart = u32(boundSheet->data, 0);
    ASSERT_LT(qsizetype(sheetStart) + 8, stream.size());
    EXPECT_EQ(u16(stream, sheetStart), xls::record::Bof);
    EXPECT_EQ(u16(stream, sheetStart + 6), 0x0010);

    // Each bucket of the string index points at the header of its first string,
    // both by absolute position and by offset within the record holding it.
    ASSERT_NE(extSst, nullptr);
    const quint16 dsst = u16(extSst->data, 0);
    const qsizetype buckets = (extSst->data.size() - 2) / 8;
    EXPECT_EQ(buckets, (qsizetype(texts.size()) + dsst - 1) / dsst);
    EXPECT_LE(buckets, 128);
    for (qsizetype k = 0; k < buckets; ++k) {
        const quint32 position = u32(extSst->data, 2 + 8 * k);
        const quint16 offset = u16(extSst->data, 6 + 8 * k);
        const QString &text = texts[size_t(k * dsst)];
        ASSERT_LT(qsizetype(position) + 3, stream.size());
        EXPECT_EQ(u16(stream, position), text.size()) << "bucket " << k;
        EXPECT_EQ(quint8(stream.at(position + 2)), xls::fitsOneByte(text) ? 0 : 1) << "bucket " << k;
        const auto holder = std::find_if(recs.begin(), recs.end(), [&](const Record &r) {
            return r.start < position && position < r.start + 4 + r.data.size();
        });
        ASSERT_NE(holder, recs.end());
        EXPECT_TRUE(holder->type == xls::record::Sst || holder->type == xls::record::Continue);
        EXPECT_EQ(offset, position - holder->start) << "bucket " << k;
    }
}

} // namespace
