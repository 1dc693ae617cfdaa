#include "platform/dataset/table.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zi::dataset;

namespace {

Table sampleTable()
{
    Table t({{"KOD", FieldType::String},
             {"ADET", FieldType::Int32},
             {"TUTAR", FieldType::Double},
             {"SEC", FieldType::Bool},
             {"TARIH", FieldType::DateTime},
             {"RESIM", FieldType::Blob},
             {"SIRA", FieldType::Int64}});
    for (int i = 0; i < 130; ++i) {
        t.beginRow();
        EXPECT_TRUE(t.setString(0, QStringLiteral("Çay %1").arg(i)));
        EXPECT_TRUE(t.setInt32(1, i));
        if (i % 3 != 0) {
            EXPECT_TRUE(t.setDouble(2, i * 1.5));
        }
        EXPECT_TRUE(t.setBool(3, i % 2 == 0));
        EXPECT_TRUE(t.setDouble(4, 45000.5 + i));
        EXPECT_TRUE(t.setBlob(5, QByteArray(i % 5, char(i))));
        EXPECT_TRUE(t.setInt64(6, std::int64_t(i) << 40));
        t.endRow();
    }
    return t;
}

} // namespace

TEST(Table, AppendedRowsReadBackTypedWithNulls)
{
    const Table t = sampleTable();
    ASSERT_EQ(t.rowCount(), 130);
    EXPECT_EQ(t.columnIndex(u"tutar"), 2);
    EXPECT_EQ(t.columnIndex(u"YOK"), -1);
    for (int i : {0, 1, 63, 64, 65, 129}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.string(i, 0), QStringLiteral("Çay %1").arg(i));
        EXPECT_EQ(t.int32(i, 1), i);
        EXPECT_EQ(t.isNull(i, 2), i % 3 == 0);
        EXPECT_DOUBLE_EQ(t.toDouble(i, 2), i % 3 == 0 ? 0.0 : i * 1.5);
        EXPECT_EQ(t.value(i, 2).isNull(), i % 3 == 0);
        EXPECT_EQ(t.toBool(i, 3), i % 2 == 0);
        EXPECT_EQ(t.blob(i, 5), QByteArray(i % 5, char(i)));
        EXPECT_EQ(t.int64(i, 6), std::int64_t(i) << 40);
    }
}

TEST(Table, SettersRejectValuesThatDoNotFit)
{
    Table t({{"S", FieldType::String},
             {"I", FieldType::Int32},
             {"D", FieldType::Double},
             {"B", FieldType::Bool}});
    t.beginRow();
    EXPECT_FALSE(t.setInt32(0, 5));
    EXPECT_FALSE(t.setString(1, u"5"));
    EXPECT_FALSE(t.setDouble(1, 2.5));
    EXPECT_FALSE(t.setInt64(1, std::int64_t(1) << 40));
    EXPECT_FALSE(t.setDouble(1, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(t.setInt32(3, 1));
    EXPECT_FALSE(t.setBlob(0, "x"));
    EXPECT_FALSE(t.setString(9, u"out of range"));
    EXPECT_TRUE(t.isNull(0, 1));
    EXPECT_TRUE(t.setDouble(1, 7.0));
    EXPECT_TRUE(t.setInt64(2, 3));
    t.endRow();
    EXPECT_EQ(t.int32(0, 1), 7);
    EXPECT_DOUBLE_EQ(t.toDouble(0, 2), 3.0);
    EXPECT_EQ(t.addColumn("s", FieldType::Int32), -1);
    // Reads outside the table are null, never a crash.
    EXPECT_TRUE(t.isNull(5, 0));
    EXPECT_EQ(t.string(-1, 0), QString());
}

TEST(Table, EditsInsertsAndRemovalsKeepCellsAndNullsAligned)
{
    Table t = sampleTable();
    ASSERT_TRUE(t.setValue(64, 0, QStringLiteral("değişti")));
    ASSERT_TRUE(t.setValue(64, 2, 1.25));
    t.setNull(65, 0);
    t.removeRow(63); // crosses a 64-row null word
    EXPECT_EQ(t.rowCount(), 129);
    EXPECT_EQ(t.string(63, 0), QStringLiteral("değişti"));
    EXPECT_DOUBLE_EQ(t.toDouble(63, 2), 1.25);
    EXPECT_TRUE(t.isNull(64, 0));
    EXPECT_TRUE(t.isNull(65, 2)); // row 66 before, 66 % 3 == 0
    t.insertRow(0);
    EXPECT_EQ(t.rowCount(), 130);
    for (int c = 0; c < t.columnCount(); ++c)
        EXPECT_TRUE(t.isNull(0, c));
    EXPECT_EQ(t.string(1, 0), QStringLiteral("Çay 0"));
    EXPECT_TRUE(t.isNull(1, 2));
    // Many rewrites of one text cell must not grow the arena without bound.
    const qsizetype before = t.memoryUsage();
    for (int i = 0; i < 20000; ++i)
        ASSERT_TRUE(t.setValue(5, 0, QStringLiteral("uzun bir metin %1").arg(i)));
    EXPECT_LT(t.memoryUsage() - before, 64 * 1024);
    EXPECT_EQ(t.string(5, 0), QStringLiteral("uzun bir metin 19999"));
}

TEST(Table, CloneAndAppendRowsCopyEveryKindOfCell)
{
    const Table source = sampleTable();
    Table copy = source.clone();
    Table part(source.columns());
    ASSERT_TRUE(part.appendRows(source, 60, 10));
    ASSERT_TRUE(part.appendRows(source, 0, 2));
    EXPECT_EQ(part.rowCount(), 12);
    for (int c = 0; c < source.columnCount(); ++c) {
        EXPECT_EQ(part.value(0, c), source.value(60, c));
        EXPECT_EQ(part.value(11, c), source.value(1, c));
        EXPECT_EQ(copy.value(129, c), source.value(129, c));
    }
    Table other({{"X", FieldType::Int32}});
    EXPECT_FALSE(other.appendRows(source, 0, 1));
    EXPECT_FALSE(part.appendRows(source, 125, 10));

    Table moved = std::move(copy);
    EXPECT_EQ(moved.rowCount(), 130);
    EXPECT_EQ(copy.rowCount(), 0); // NOLINT(bugprone-use-after-move): moved-from is empty by contract
}

TEST(Table, DayNumbersMatchThePlatformCalendar)
{
    struct Case
    {
        double day;
        QDateTime when;
    };
    const Case cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {2.75, QDateTime(QDate(1900, 1, 1), QTime(18, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {45292.5, QDateTime(QDate(2024, 1, 1), QTime(12, 0))},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dateTimeFromDayNumber(c.day), c.when) << c.day;
        EXPECT_DOUBLE_EQ(dayNumberFromDateTime(c.when), c.day);
    }
    EXPECT_FALSE(dateTimeFromDayNumber(std::numeric_limits<double>::infinity()).isValid());
    EXPECT_FALSE(dateTimeFromDayNumber(1e12).isValid());
}

TEST(TableLoader, FillsAppendedRowsInAnyOrderAndLeavesUnwrittenCellsNull)
{
    Table t = sampleTable();
    const int before = t.rowCount();
    {
        Table::Loader loader(t, 200);
        ASSERT_EQ(loader.firstRow(), before);
        ASSERT_EQ(loader.rowCount(), 200);
        for (int i = 199; i >= 0; --i) {
            const int row = before + i;
            if (i % 4 != 0) {
                EXPECT_TRUE(loader.setUtf8(row, 0, QByteArray(i % 50 + 1, char('a' + i % 26))));
            }
            EXPECT_TRUE(loader.setInt32(row, 1, -i));
            if (i % 3 == 0) {
                EXPECT_TRUE(loader.setDouble(row, 2, i + 0.25));
            }
            EXPECT_TRUE(loader.setBool(row, 3, i % 2 == 1));
            EXPECT_TRUE(loader.setDouble(row, 4, 45000.0 + i)); // a date-time column
            EXPECT_TRUE(loader.setBlob(row, 5, QByteArray(i % 3, '\0')));
            if (i % 5 == 0) {
                EXPECT_TRUE(loader.setInt64(row, 6, std::int64_t(-i) << 33));
            }
        }
    }
    ASSERT_EQ(t.rowCount(), before + 200);
    // The rows filled before the loader are untouched.
    EXPECT_EQ(t.string(before - 1, 0), QStringLiteral("Çay %1").arg(before - 1));
    for (int i : {0, 1, 3, 63, 64, 127, 128, 199}) {
        SCOPED_TRACE(i);
        const int row = before + i;
        EXPECT_EQ(t.isNull(row, 0), i % 4 == 0);
        EXPECT_EQ(t.string(row, 0), i % 4 ? QString(i % 50 + 1, QChar('a' + i % 26)) : QString());
        EXPECT_EQ(t.int32(row, 1), -i);
        EXPECT_EQ(t.isNull(row, 2), i % 3 != 0);
        EXPECT_DOUBLE_EQ(t.toDouble(row, 2), i % 3 == 0 ? i + 0.25 : 0.0);
        EXPECT_EQ(t.toBool(row, 3), i % 2 == 1);
        EXPECT_DOUBLE_EQ(t.toDouble(row, 4), 45000.0 + i);
        EXPECT_FALSE(t.isNull(row, 5));
        EXPECT_EQ(t.blob(row, 5), QByteArray(i % 3, '\0'));
        EXPECT_EQ(t.isNull(row, 6), i % 5 != 0);
        EXPECT_EQ(t.int64(row, 6), i % 5 == 0 ? std::int64_t(-i) << 33 : 0);
    }
    // Rows appended and removed afterwards still line up with their nulls.
    t.beginRow();
    EXPECT_TRUE(t.setInt32(1, 7));
    t.endRow();
    t.removeRow(before);
    EXPECT_EQ(t.rowCount(), before + 200);
    EXPECT_EQ(t.int32(t.rowCount() - 1, 1), 7);
    EXPECT_TRUE(t.isNull(t.rowCount() - 1, 0));
    EXPECT_EQ(t.string(before, 0), QString(2, QChar('b')));
}

TEST(TableLoader, RefusesCellsOfAnotherTypeOrOutsideItsRows)
{
    Table t({{"S", FieldType::String}, {"I", FieldType::Int32}, {"D", FieldType::Double}});
    t.beginRow();
    t.endRow();
    Table::Loader loader(t, 2);
    EXPECT_FALSE(loader.setInt32(1, 0, 5));
    EXPECT_FALSE(loader.setUtf8(1, 1, "5"));
    EXPECT_FALSE(loader.setInt64(1, 1, 5));
    EXPECT_FALSE(loader.setBlob(1, 0, "x"));
    EXPECT_FALSE(loader.setBool(1, 2, true));
    EXPECT_FALSE(loader.setDouble(1, 1, 5.0));
    EXPECT_FALSE(loader.setUtf8(0, 0, "row of an earlier fill"));
    EXPECT_FALSE(loader.setUtf8(3, 0, "past the rows"));
    EXPECT_FALSE(loader.setInt32(1, 3, 1));
    EXPECT_FALSE(loader.setInt32(1, -1, 1));
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(t.isNull(1, c));
}

TEST(TableLoader, RewrittenTextKeepsTheLastValueWithoutGrowingTheTable)
{
    Table t({{"S", FieldType::String}});
    {
        Table::Loader loader(t, 100);
        for (int round = 0; round < 20; ++round)
            for (int r = 0; r < 100; ++r)
                ASSERT_TRUE(loader.setUtf8(r, 0, QByteArray(200, char('A' + round))));
        ASSERT_TRUE(loader.setUtf8(99, 0, ""));
    }
    EXPECT_EQ(t.string(0, 0), QString(200, QChar('T')));
    EXPECT_EQ(t.utf8(98, 0), QByteArray(200, 'T'));
    EXPECT_FALSE(t.isNull(99, 0));
    EXPECT_TRUE(t.string(99, 0).isEmpty());
    // The overwritten text is dropped once the loader ends.
    EXPECT_LT(t.memoryUsage(), 100 * 200 + 16 * 1024);
}

TEST(TableLoader, CellsLeftUnwrittenReadAsNullEvenInReusedStorage)
{
    Table t({{"S", FieldType::String}, {"I", FieldType::Int64}, {"D", FieldType::Double}});
    for (int i = 0; i < 100; ++i) {
        t.beginRow();
        t.setUtf8(0, "eski değer");
        t.setInt64(1, 1000 + i);
        t.setDouble(2, 0.5 + i);
        t.endRow();
    }
    // Removing rows keeps the storage's capacity, old values included, so
    // the loader's new cells land on them.
    while (!t.isEmpty())
        t.removeRow(0);
    {
        Table::Loader loader(t, 100);
        EXPECT_TRUE(loader.setInt64(50, 1, 7));
    }
    for (int r = 0; r < 100; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.isNull(r, 1), r != 50);
        EXPECT_EQ(t.int64(r, 1), r == 50 ? 7 : 0);
        EXPECT_TRUE(t.isNull(r, 0));
        EXPECT_TRUE(t.utf8(r, 0).isEmpty());
        EXPECT_EQ(t.toDouble(r, 2), 0.0);
        EXPECT_FALSE(t.value(r, 2).isValid());
    }
}
