#include "platform/dataset/dataset.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zi::dataset;

namespace {

// A basket-like packet: line number, selection flag, amount.
Table basket(int rows)
{
    Table t({{"SIRANO", FieldType::Int32},
             {"SEC", FieldType::Int32},
             {"TUTAR", FieldType::Double},
             {"STOKADI", FieldType::String}});
    for (int i = 0; i < rows; ++i) {
        t.beginRow();
        t.setInt32(0, 100 + i);
        t.setInt32(1, i % 2);
        t.setDouble(2, 1000.5 * (i + 1));
        t.setString(3, QStringLiteral("Ürün %1").arg(i));
        t.endRow();
    }
    return t;
}

// A reader that only walks, like a server reader without a table behind it.
class SlowReader final : public RowSource
{
public:
    explicit SlowReader(const Table &t, int failAt = -1)
        : m_table(t)
        , m_failAt(failAt)
    {}
    QList<ColumnInfo> columns() const override { return m_table.columns(); }
    bool next() override
    {
        ++m_row;
        if (m_row == m_failAt) {
            m_failed = true;
            return false;
        }
        return m_row < m_table.rowCount();
    }
    QVariant value(int c) const override { return m_table.value(m_row, c); }
    bool failed() const override { return m_failed; }

private:
    const Table &m_table;
    int m_row = -1;
    int m_failAt;
    bool m_failed = false;
};

} // namespace

TEST(Dataset, CursorWalksFromFirstToEnd)
{
    Dataset ds;
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.currentRow(), -1);
    ds.setData(basket(3));
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.recordNumber(), 1);
    QList<int> seen;
    for (ds.first(); !ds.eof(); ds.next())
        seen.append(ds.value(u"SIRANO").toInt());
    EXPECT_EQ(seen, (QList<int>{100, 101, 102}));
    // The walk ends on the last row, as the totals walk leaves the basket.
    EXPECT_EQ(ds.currentRow(), 2);
    ds.prior();
    EXPECT_EQ(ds.recordNumber(), 2);
    ds.first();
    ds.prior();
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.currentRow(), 0);
}

TEST(Dataset, LocateFindsByValueAndKeepsCursorOnMiss)
{
    Dataset ds;
    ds.setData(basket(5));
    EXPECT_TRUE(ds.locate(u"SIRANO", 103));
    EXPECT_EQ(ds.currentRow(), 3);
    EXPECT_TRUE(ds.locate(u"sirano", 101.0)); // field names and number kinds are loose
    EXPECT_EQ(ds.currentRow(), 1);
    EXPECT_FALSE(ds.locate(u"SIRANO", 999));
    EXPECT_EQ(ds.currentRow(), 1);
    EXPECT_FALSE(ds.locate(u"YOK", 1));
    EXPECT_TRUE(ds.locate(u"STOKADI", QStringLiteral("ürün 4"), {.caseInsensitive = true}));
    EXPECT_EQ(ds.currentRow(), 4);
    EXPECT_TRUE(ds.locate(u"STOKADI", QStringLiteral("Ürün 2"), {.partialKey = true}));
    EXPECT_EQ(ds.currentRow(), 2);
}

TEST(Dataset, EditPostAppendAndDelete)
{
    Dataset ds;
    ds.setData(basket(3));
    QSignalSpy changed(&ds, &Dataset::rowChanged);
    QSignalSpy inserted(&ds, &Dataset::rowInserted);
    QSignalSpy removed(&ds, &Dataset::rowRemoved);

    ds.setCurrentRow(1);
    ds.edit();
    ds.setValue(u"SEC", 1);
    EXPECT_EQ(ds.value(u"SEC").toInt(), 1);                       // the buffer is read while editing
    EXPECT_EQ(ds.value(1, ds.fieldIndex(u"SEC")).toInt(), 1 % 2); // the row is not yet written
    ASSERT_TRUE(ds.post());
    EXPECT_EQ(ds.value(u"SEC").toInt(), 1);
    EXPECT_EQ(changed.count(), 1);

    ds.edit();
    ds.setValue(u"SEC", 0);
    ds.cancel();
    EXPECT_EQ(ds.value(u"SEC").toInt(), 1);

    // A value that does not fit fails the post and leaves the row untouched.
    ds.setValue(u"SIRANO", QStringLiteral("not a number"));
    ds.setValue(u"SEC", 0);
    EXPECT_FALSE(ds.post());
    ds.cancel();
    EXPECT_EQ(ds.value(u"SIRANO").toInt(), 101);
    EXPECT_EQ(ds.value(u"SEC").toInt(), 1);

    ds.append();
    ds.setValue(u"SIRANO", 200);
    ds.setValue(u"STOKADI", QStringLiteral("Yeni"));
    ASSERT_TRUE(ds.post());
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.currentRow(), 3);
    EXPECT_TRUE(ds.value(u"TUTAR").isNull());
    EXPECT_EQ(inserted.count(), 1);

    // Views hear of a deletion first while the row can still be read.
    QStringList announced;
    QObject::connect(&ds, &Dataset::rowAboutToBeRemoved, [&](int row) {
        announced.append(
            QStringLiteral("%1:%2").arg(row).arg(ds.value(row, ds.fieldIndex(u"SIRANO")).toInt()));
    });
    ds.setCurrentRow(1);
    ds.deleteRecord();
    EXPECT_EQ(announced, QStringList{QStringLiteral("1:101")});
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.value(u"SIRANO").toInt(), 102); // the next row becomes current
    ds.last();
    ds.deleteRecord();
    EXPECT_EQ(ds.value(u"SIRANO").toInt(), 102); // the new last row
    EXPECT_EQ(removed.count(), 2);

    ds.emptyDataset();
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_EQ(ds.fieldCount(), 4);
    ds.deleteRecord(); // nothing to delete: no crash, no signal
    EXPECT_EQ(removed.count(), 2);
}

TEST(Dataset, MovingPostsAPendingEdit)
{
    Dataset ds;
    ds.setData(basket(3));
    ds.setValue(u"SEC", 7); // field assignment starts an edit
    EXPECT_EQ(ds.state(), Dataset::State::Edit);
    ds.next();
    EXPECT_EQ(ds.state(), Dataset::State::Browse);
    EXPECT_EQ(ds.value(0, ds.fieldIndex(u"SEC")).toInt(), 7);
}

TEST(Dataset, PacketAndReaderCopiesReplaceFieldsAndRows)
{
    Dataset ds;
    ds.setData(basket(2));
    ds.formatFloatFields();
    EXPECT_EQ(ds.displayFormat(2), QStringLiteral("#,###,##0.00"));
    EXPECT_TRUE(ds.displayFormat(0).isEmpty()); // integers keep their plain form

    const Table source = basket(70);
    TableRowSource fast(source);
    ASSERT_TRUE(fast.next()); // a reader already past its first row copies the rest
    ASSERT_TRUE(ds.copyFrom(fast));
    EXPECT_EQ(ds.recordCount(), 69);
    EXPECT_EQ(ds.value(u"SIRANO").toInt(), 101);
    EXPECT_TRUE(ds.displayFormat(2).isEmpty()); // new content, formats dropped

    SlowReader slow(source);
    ASSERT_TRUE(ds.copyFrom(slow));
    EXPECT_EQ(ds.recordCount(), 70);
    EXPECT_EQ(ds.value(69, 3).toString(), QStringLiteral("Ürün 69"));

    SlowReader broken(source, 10);
    EXPECT_FALSE(ds.copyFrom(broken));
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_EQ(ds.fieldCount(), 4);
}

TEST(Dataset, AReaderReadToItsEndCopiesAsAnEmptyResult)
{
    // A screen may copy a reader it has already walked; that is no rows, not a failure.
    for (const int rows : {0, 1, 5}) {
        const Table source = basket(rows);
        TableRowSource reader(source);
        while (reader.next()) {
        }
        Dataset ds;
        ds.setData(basket(3));
        ASSERT_TRUE(ds.copyFrom(reader)) << rows << " rows";
        EXPECT_EQ(ds.recordCount(), 0) << rows << " rows";
        EXPECT_EQ(ds.fieldCount(), 4);
    }
}

TEST(Dataset, SuspendedNotificationsCollapseIntoOneReset)
{
    Dataset ds;
    QSignalSpy reset(&ds, &Dataset::contentReset);
    QSignalSpy inserted(&ds, &Dataset::rowInserted);
    QSignalSpy cursor(&ds, &Dataset::currentRowChanged);
    ds.disableControls();
    ds.disableControls();
    ds.setData(basket(4));
    ds.append();
    ds.setValue(u"SIRANO", 1);
    ds.post();
    ds.last();
    ds.enableControls();
    EXPECT_EQ(reset.count(), 0); // still one level suspended
    ds.enableControls();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(cursor.count(), 1);
    EXPECT_EQ(cursor.last().at(0).toInt(), 4);

    ds.disableControls();
    ds.enableControls(); // nothing changed: no reset
    ds.enableControls(); // unbalanced resume is harmless
    EXPECT_EQ(reset.count(), 1);
}

TEST(Dataset, DisplayTextAppliesFormats)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    Dataset ds;
    Table t({{"TUTAR", FieldType::Double}, {"ADET", FieldType::Int32}, {"TARIH", FieldType::DateTime}});
    t.beginRow();
    t.setDouble(0, 1234.5);
    t.setInt32(1, 12);
    t.setDouble(2, 45292.0);
    t.endRow();
    t.beginRow();
    t.endRow();
    ds.setData(std::move(t));
    EXPECT_EQ(ds.displayText(0, 0), QStringLiteral("1234,5"));
    ds.formatFloatFields();
    EXPECT_EQ(ds.displayText(0, 0), QStringLiteral("1.234,50"));
    EXPECT_EQ(ds.displayText(0, 1), QStringLiteral("12"));
    EXPECT_EQ(ds.displayText(0, 2), QLocale().toString(QDate(2024, 1, 1), QLocale::ShortFormat));
    EXPECT_EQ(ds.displayText(1, 0), QString()); // null shows empty, not 0,00
    QLocale::setDefault(QLocale::c());
}
