#include "platform/xls/compoundfile.h"
#include "tests/platform/xls/biffreader.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

QByteArray compoundFile(const QByteArray &data)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_TRUE(xls::writeCompoundFile(buffer, QStringLiteral("Workbook"), data, &error))
        << error.toStdString();
    return file;
}

// Bytes that differ from sector to sector, so that a chain in the wrong order shows.
QByteArray pattern(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 512) & 0xFF);
    return data;
}

// The largest stream that fits the given number of FAT sectors: each maps 128
// sectors, which also hold the FAT itself, the DIFAT sectors (127 FAT sector
// numbers each, beyond the header's 109) and one directory sector.
qsizetype largestStreamFor(qsizetype fatSectors)
{
    const qsizetype difat = fatSectors > 109 ? (fatSectors - 109 + 126) / 127 : 0;
    return (fatSectors * 128 - fatSectors - difat - 1) * 512;
}

TEST(CompoundFile, StreamsOfEverySizeClassReadBack)
{
    struct Case
    {
        qsizetype size;
        quint32 fatSectors;
        quint32 difatSectors;
    };
    const Case cases[] = {
        {0, 1, 0}, // padded to the 4096-byte mini-stream cutoff
        {1, 1, 0},
        {4095, 1, 0},
        {4097, 1, 0},
        {largestStreamFor(1), 1, 0},
        {largestStreamFor(1) + 1, 2, 0},     // the FAT chain spans sectors
        {largestStreamFor(109), 109, 0},     // every FAT sector listed in the header
        {largestStreamFor(109) + 1, 110, 1}, // the first DIFAT sector
        {largestStreamFor(236), 236, 1},     // the first DIFAT sector full
        {largestStreamFor(236) + 1, 237, 2}, // a chain of DIFAT sectors
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray data = pattern(c.size);
        const QByteArray file = compoundFile(data);
        ASSERT_EQ(file.size() % 512, 0);
        EXPECT_EQ(biff::u32(file, 0x2C), c.fatSectors);
        EXPECT_EQ(biff::u32(file, 0x48), c.difatSectors);
        const auto read = biff::stream(file, QStringLiteral("Workbook"));
        ASSERT_TRUE(read);
        ASSERT_EQ(read->size(), std::max<qsizetype>(c.size, 4096));
        EXPECT_TRUE(read->startsWith(data));
        EXPECT_EQ(read->count('\0') - data.count('\0'), read->size() - data.size()); // padding is zeros
    }
}

TEST(CompoundFile, FailingDeviceIsReported)
{
    QBuffer closed; // never opened: every write fails
    QString error;
    EXPECT_FALSE(xls::writeCompoundFile(closed, QStringLiteral("Workbook"), pattern(100), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
