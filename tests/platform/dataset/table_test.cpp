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
