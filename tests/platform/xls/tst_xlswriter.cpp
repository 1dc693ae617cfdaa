#include "platform/xls/xlswriter.h"
#include "tests/platform/xls/biffreader.h"
#include "tests/platform/xls/freexlfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <variant>

namespace {

const QString Turkish = QStringLiteral("ğüşöçıİĞÜŞÖÇ");

class XlsWriterTest : public ::testing::Test
{
protected:
    QString save(const XlsWriter &writer, const QString &name = QStringLiteral("export.xls"))
    {
        const QString path = dir.filePath(name);
        QString error;
        EXPECT_TRUE(writer.save(path, &error)) << error.toStdString();
        return path;
    }

    // A field of the compound file header.
    static quint32 headerField(const QString &path, int offset)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray h = f.read(512);
        return h.size() == 512 ? qFromLittleEndian<quint32>(h.constData() + offset) : 0;
    }
    static constexpr int FatSectorsField = 0x2C;
    static constexpr int DifatSectorsField = 0x48;

    QTemporaryDir dir;
};

TEST_F(XlsWriterTest, CellsReadBackWithTheirTypes)
{
    using Input = std::variant<QString, double, QDate, QDateTime, std::pair<double, XlsWriter::NumberFormat>>;
    struct Case
    {
        int row;
        int column;
        Input input;
        ReadCell expected;
    };
    const Case cases[] = {
        {0, 0, QStringLiteral("Stok Açıklama"), textCell(QStringLiteral("Stok Açıklama"))},
        {0, 1, Turkish, textCell(Turkish)},
        {0, 2, QStringLiteral("plain ascii"), textCell(QStringLiteral("plain ascii"))},
        {0, 3, QStringLiteral("€ 12,50 “tırnak” 😀"), textCell(QStringLiteral("€ 12,50 “tırnak” 😀"))},
        {0, 4, Turkish, textCell(Turkish)}, // the same text twice shares one table entry
        {1, 0, 42.0, numberCell(42)},
        {1, 1, -17.25, numberCell(-17.25)},
        {1, 2, 0.1, numberCell(0.1)},
        {1, 3, 123456789012345.0, numberCell(123456789012345.0)},
        {1, 4, 1.5e300, numberCell(1.5e300)},
        {1, 5, -2.5e-10, numberCell(-2.5e-10)},
        {1, 6, std::pair(1234.5, XlsWriter::NumberFormat::Amount), numberCell(1234.5)},
        {2, 3, QStringLiteral("0012345"), textCell(QStringLiteral("0012345"))}, // a barcode stays text
        {3, 0, QDate(2024, 2, 29), {FREEXL_CELL_DATE, QStringLiteral("2024-02-29"), 0}},
        {3,
         1,
         QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)),
         {FREEXL_CELL_DATETIME, QStringLiteral("2024-12-31 23:59:58"), 0}},
        {3, 2, QDate(1900, 3, 1), {FREEXL_CELL_DATE, QStringLiteral("1900-03-01"), 0}},
        {3, 3, QDate(1899, 12, 31), textCell(QStringLiteral("31.12.1899"))}, // no day number in Excel
        {5, 7, QStringLiteral("son"), textCell(QStringLiteral("son"))},
    };

    XlsWriter writer(QStringLiteral("Sepet"));
    for (const Case &c : cases)
        std::visit(
            [&](const auto &value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::pair<double, XlsWriter::NumberFormat>>)
                    EXPECT_TRUE(writer.setCell(c.row, c.column, value.first, value.second));
                else
                    EXPECT_TRUE(writer.setCell(c.row, c.column, value));
            },
            c.input);
    writer.setColumnWidth(0, 30);
    writer.setColumnWidth(3, 12.5);
    EXPECT_EQ(writer.rowCount(), 6);
    EXPECT_EQ(writer.columnCount(), 8);

    FreeXlFile file(save(writer));
    ASSERT_EQ(file.status(), FREEXL_OK);
    EXPECT_EQ(file.info(FREEXL_BIFF_VERSION), 8u);
    EXPECT_EQ(file.info(FREEXL_BIFF_CODEPAGE), unsigned(FREEXL_BIFF_UTF16LE));
    EXPECT_EQ(file.info(FREEXL_BIFF_DATEMODE), unsigned(FREEXL_BIFF_DATEMODE_1900));
    EXPECT_EQ(file.info(FREEXL_BIFF_SHEET_COUNT), 1u);
    EXPECT_EQ(file.info(FREEXL_BIFF_STRING_COUNT), 7u);
    EXPECT_EQ(file.sheetName(), QStringLiteral("Sepet"));
    ASSERT_EQ(file.rows(), 6u);
    ASSERT_EQ(file.columns(), 8u);

    // Every cell of the sheet: the ones set as set, all others empty.
    for (unsigned r = 0; r < 6; ++r)
        for (unsigned short col = 0; col < 8; ++col) {
            ReadCell expected;
            for (const Case &c : cases)
                if (c.row == int(r) && c.column == col)
                    expected = c.expected;
            EXPECT_EQ(file.cell(r, col), expected) << "row " << r << " column " << col;
        }
}

TEST_F(XlsWriterTest, ReplacedAndClearedCellsLeaveNoTrace)
{
    XlsWriter writer;
    writer.setCell(0, 0, QStringLiteral("önce metin"));
    writer.setCell(0, 0, 7.0); // text replaced by a number
    writer.setCell(0, 1, 3.0);
    writer.setCell(0, 1, QStringLiteral("sonra metin"));
    writer.setCell(1, 0, std::numeric_limits<double>::quiet_NaN());
    writer.setCell(1, 1, std::numeric_limits<double>::infinity());
    writer.setCell(1, 2, QString());
    writer.setCell(2, 5, QStringLiteral("silinecek"));
    writer.clearCell(2, 5);
    writer.clearCell(40, 40); // never set: nothing happens
    EXPECT_EQ(writer.rowCount(), 1);
    EXPECT_EQ(writer.columnCount(), 2);

    FreeXlFile file(save(writer));
    ASSERT_EQ(file.status(), FREEXL_OK);
    EXPECT_EQ(file.rows(), 1u);
    EXPECT_EQ(file.columns(), 2u);
    EXPECT_EQ(file.cell(0, 0), numberCell(7));
    EXPECT_EQ(file.cell(0, 1), textCell(QStringLiteral("sonra metin")));
    // The replaced and cleared texts are not in the string table either.
    EXPECT_EQ(file.info(FREEXL_BIFF_STRING_COUNT), 1u);
}

TEST_F(XlsWriterTest, LongTextsAreKeptUpToTheCellLimitAndCutBeyond)
{
    QString longest;
    for (int i = 0; longest.size() < XlsWriter::MaxTextLength; ++i)
        longest += Turkish.at(i % Turkish.size());
    const QString latin = QString(XlsWriter::MaxTextLength - 1, u'a');

    XlsWriter writer;
    writer.setCell(0, 0, longest);
    writer.setCell(1, 0, longest + QStringLiteral("fazla")); // cut to the same text: one table entry
    writer.setCell(2, 0, latin + QStringLiteral("😀"));       // the cut would split the pair: it goes whole
    writer.setCell(3, 0, QString(40000, u'x'));
    writer.setCell(4, 0, QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")); // lone surrogate

    QFile f(save(writer));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto stream = biff::stream(f.readAll(), QStringLiteral("Workbook"));
    ASSERT_TRUE(stream);
    const auto texts = biff::sharedStrings(*stream);
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (QStringList{longest, latin, QString(XlsWriter::MaxTextLength, u'x'),
                                   QStringLiteral("a\uFFFDb")}));

    // libfreexl reads texts that go on over one record boundary only.
    XlsWriter shorter;
    shorter.setCell(0, 0, longest.left(8000));
    shorter.setCell(1, 0, QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"));
    FreeXlFile file(save(shorter, QStringLiteral("shorter.xls")));
    ASSERT_EQ(file.status(), FREEXL_OK);
    EXPECT_EQ(file.cell(0, 0), textCell(longest.left(8000)));
    EXPECT_EQ(file.cell(1, 0), textCell(QStringLiteral("a\uFFFDb")));
}

TEST_F(XlsWriterTest, ManyTextsOfEveryLengthSurviveTheStringTableRecordBreaks)
{
    // Lengths 1 to 299 in one- and two-byte form put string headers and
    // characters at every position relative to the record boundaries.
    XlsWriter writer;
    std::vector<QString> texts;
    for (int i = 0; i < 3000; ++i) {
        const QChar fill = i % 2 ? QChar(u'ş') : QChar(u'k');
        texts.push_back(QString::number(i) + QString(i % 299, fill));
        writer.setCell(i / 10, i % 10, texts.back());
    }
    FreeXlFile file(save(writer));
    ASSERT_EQ(file.status(), FREEXL_OK);
    EXPECT_EQ(file.info(FREEXL_BIFF_STRING_COUNT), 3000u);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(file.cell(unsigned(i / 10), i % 10), textCell(texts[size_t(i)])) << "text " << i;
}

TEST_F(XlsWriterTest, TenThousandRowsSpanSeveralFatSectors)
{
    XlsWriter writer(QStringLiteral("Cari Ekstre"));
    const QStringList headers{QStringLiteral("Sıra"), QStringLiteral("Açıklama"), QStringLiteral("Tutar"),
                              QStringLiteral("Tarih")};
    for (int c = 0; c < headers.size(); ++c)
        writer.setCell(0, c, headers[c]);
    const QDate start(2020, 1, 1);
    for (int r = 1; r <= 10000; ++r) {
        writer.setCell(r, 0, double(r));
        writer.setCell(r, 1, QStringLiteral("Fatura %1 Ödeme").arg(r % 500));
        writer.setCell(r, 2, r * -1.25, XlsWriter::NumberFormat::Amount);
        writer.setCell(r, 3, start.addDays(r));
    }
    const QString path = save(writer);
    EXPECT_GT(headerField(path, FatSectorsField), 1u); // one FAT sector maps only 64 KiB

    FreeXlFile file(path);
    ASSERT_EQ(file.status(), FREEXL_OK);
    ASSERT_EQ(file.rows(), 10001u);
    ASSERT_EQ(file.columns(), 4u);
    for (int c = 0; c < headers.size(); ++c)
        EXPECT_EQ(file.cell(0, c), textCell(headers[c]));
    for (unsigned r = 1; r <= 10000; ++r) {
        ASSERT_EQ(file.cell(r, 0), numberCell(r)) << r;
        ASSERT_EQ(file.cell(r, 1), textCell(QStringLiteral("Fatura %1 Ödeme").arg(r % 500))) << r;
        ASSERT_EQ(file.cell(r, 2), numberCell(r * -1.25)) << r;
        ASSERT_EQ(file.cell(r, 3).text, start.addDays(r).toString(Qt::ISODate)) << r;
    }
}

TEST_F(XlsWriterTest, EveryRowTheFormatAllowsWithAnExtendedFat)
{
    // 65536 rows of 8 numbers need more FAT sectors than the header can list.
    XlsWriter writer;
    for (int r = 0; r < XlsWriter::MaxRows; ++r)
        for (int c = 0; c < 8; ++c)
            ASSERT_TRUE(writer.setCell(r, c, r + c / 8.0));
    const QString path = save(writer);
    EXPECT_GT(headerField(path, FatSectorsField), 109u);
    EXPECT_GE(headerField(path, DifatSectorsField), 1u);

    FreeXlFile file(path);
    ASSERT_EQ(file.status(), FREEXL_OK);
    ASSERT_EQ(file.rows(), 65536u);
    for (unsigned r = 0; r < 65536; ++r)
        for (unsigned short c = 0; c < 8; ++c)
            ASSERT_EQ(file.cell(r, c), numberCell(r + c / 8.0)) << r << "," << c;
}

TEST_F(XlsWriterTest, CellsBeyondTheFormatsLimitsRefuseTheWholeExport)
{
    const QString path = dir.filePath(QStringLiteral("onceki.xls"));
    XlsWriter previous;
    previous.setCell(0, 0, QStringLiteral("önceki dosya"));
    ASSERT_TRUE(previous.save(path));

    const std::pair<int, int> outside[] = {
        {XlsWriter::MaxRows, 0}, {0, XlsWriter::MaxColumns}, {-1, 0}, {0, -1}};
    for (const auto &[row, column] : outside) {
        XlsWriter writer;
        writer.setCell(0, 0, 1.0);
        EXPECT_FALSE(writer.setCell(row, column, QStringLiteral("taşan"))) << row << "," << column;
        QString error;
        EXPECT_TRUE(writer.toBytes(&error).isEmpty());
        EXPECT_TRUE(error.contains(QStringLiteral("65536"))) << error.toStdString();
        error.clear();
        EXPECT_FALSE(writer.save(path, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // The refused exports left the previous file as it was.
    FreeXlFile file(path);
    ASSERT_EQ(file.status(), FREEXL_OK);
    EXPECT_EQ(file.cell(0, 0), textCell(QStringLiteral("önceki dosya")));
}

TEST_F(XlsWriterTest, EmptySheetIsAValidWorkbook)
{
    const XlsWriter writer(QStringLiteral("Boş"));
    EXPECT_EQ(writer.rowCount(), 0);
    EXPECT_EQ(writer.columnCount(), 0);
    const QString path = save(writer);
    EXPECT_EQ(QFileInfo(path).size() % 512, 0);

    FreeXlFile file(path);
    ASSERT_EQ(file.status(), FREEXL_OK);
    EXPECT_EQ(file.info(FREEXL_BIFF_SHEET_COUNT), 1u);
    EXPECT_EQ(file.sheetName(), QStringLiteral("Boş"));
    EXPECT_EQ(file.rows(), 0u);
    EXPECT_EQ(file.columns(), 0u);
}

TEST_F(XlsWriterTest, SheetNamesAreMadeAcceptableToExcel)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Açık Siparişler"), QStringLiteral("Açık Siparişler")},
        {QStringLiteral("Ocak/Şubat [2024]: *?\\"), QStringLiteral("Ocak_Şubat _2024__ ___")},
        {QString(40, u'ğ'), QString(31, u'ğ')},
        {QStringLiteral("'alıntı'"), QStringLiteral("alıntı")},
        {QString(), QStringLiteral("Sayfa1")},
        {QStringLiteral("   "), QStringLiteral("Sayfa1")},
        {QStringLiteral("''"), QStringLiteral("Sayfa1")},
    };
    for (const auto &[input, expected] : cases) {
        XlsWriter writer(input);
        EXPECT_EQ(writer.sheetName(), expected) << input.toStdString();
    }
    XlsWriter writer(QStringLiteral("Ocak/Şubat"));
    FreeXlFile file(save(writer));
    ASSERT_EQ(file.status(), FREEXL_OK);
    EXPECT_EQ(file.sheetName(), QStringLiteral("Ocak_Şubat"));
}

TEST_F(XlsWriterTest, SaveReplacesAnExistingFileAndReportsFailures)
{
    const QString path = dir.filePath(QStringLiteral("sepet.xls"));
    XlsWriter first;
    first.setCell(0, 0, QStringLiteral("ilk"));
    ASSERT_TRUE(first.save(path));
    XlsWriter second;
    second.setCell(0, 0, QStringLiteral("ikinci"));
    ASSERT_TRUE(second.save(path));
    {
        FreeXlFile file(path);
        ASSERT_EQ(file.status(), FREEXL_OK);
        EXPECT_EQ(file.cell(0, 0), textCell(QStringLiteral("ikinci")));
    }

    const QString missing = dir.filePath(QStringLiteral("yok/sepet.xls"));
    QString error;
    EXPECT_FALSE(second.save(missing, &error));
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
