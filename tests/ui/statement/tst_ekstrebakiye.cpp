// The statement's arithmetic and the receipt's bytes: the running balance exact to the kuruş, the document
// kind of a row, and a receipt saved only when it came whole.
#include "platform/dataset/table.h"
#include "platform/transport/results.h"
#include "ui/statement/ekstrebakiye.h"
#include "ui/statement/makbuz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace zi::ui;

namespace {

using zi::dataset::FieldType;
using zi::dataset::Table;

struct Hareket
{
    std::optional<double> borc, alacak;
};

Table ekstre(const std::vector<Hareket> &hareketler, bool bakiyeSutunlariyla = true)
{
    QList<zi::dataset::ColumnInfo> alanlar = {{QStringLiteral("TURADI"), FieldType::String},
                                              {QStringLiteral("BORC"), FieldType::Double},
                                              {QStringLiteral("ALACAK"), FieldType::Double}};
    if (bakiyeSutunlariyla)
        alanlar << zi::dataset::ColumnInfo{QStringLiteral("BAKIYE"), FieldType::Double}
                << zi::dataset::ColumnInfo{QStringLiteral("D"), FieldType::String};
    Table t(alanlar);
    for (const Hareket &h : hareketler) {
        t.beginRow();
        t.setString(0, QStringLiteral("Satış Faturası"));
        if (h.borc)
            t.setDouble(1, *h.borc);
        if (h.alacak)
            t.setDouble(2, *h.alacak);
        t.endRow();
    }
    return t;
}

TEST(EkstreBakiyesi, RunsTheBalanceOverTheRowsExactToTheKurus)
{
    struct Durum
    {
        const char *ad;
        std::vector<Hareket> hareketler;
        std::vector<double> bakiyeler;
        const char *isaretler;
    };
    const Durum durumlar[] = {
        {"debit, credit, settled", {{100, 0}, {0, 150}, {50, 0}}, {100, -50, 0}, "BA "},
        // In floating point 0.1 + 0.2 - 0.3 is 5.55e-17, which would be marked as a debit.
        {"amounts whose floating-point sum is not zero",
         {{0.1, 0}, {0.2, 0}, {0, 0.3}},
         {0.1, 0.3, 0},
         "BB "},
        {"ten tenths paid with one",
         {{0.1, 0},
          {0.1, 0},
          {0.1, 0},
          {0.1, 0},
          {0.1, 0},
          {0.1, 0},
          {0.1, 0},
          {0.1, 0},
          {0.1, 0},
          {0.1, 0},
          {0, 1}},
         {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 0},
         "BBBBBBBBBB "},
        {"empty amounts count as nothing",
         {{std::nullopt, 20}, {20, std::nullopt}, {std::nullopt, std::nullopt}},
         {-20, 0, 0},
         "A  "},
        {"a half kuruş rounds away from zero first",
         {{0.125, 0}, {0, 0.125}, {0, 0.005}},
         {0.13, 0, -0.01},
         "B A"},
        {"large amounts", {{9876543210.55, 0}, {0, 9876543210.54}}, {9876543210.55, 0.01}, "BB"},
        {"no rows", {}, {}, ""},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Table t = ekstre(d.hareketler);
        EkstreBakiyeHesapla(t);
        ASSERT_EQ(t.rowCount(), static_cast<int>(d.bakiyeler.size()));
        for (int r = 0; r < t.rowCount(); ++r) {
            EXPECT_EQ(t.toDouble(r, t.columnIndex(u"BAKIYE")), d.bakiyeler[static_cast<size_t>(r)])
                << "row " << r;
            EXPECT_EQ(t.string(r, t.columnIndex(u"D")), QString(QLatin1Char(d.isaretler[r]))) << "row " << r;
        }
    }
}

TEST(EkstreBakiyesi, AddsTheBalanceColumnsAStatementComesWithout)
{
    Table t = ekstre({{10, 0}, {0, 25.5}}, false);
    EkstreBakiyeHesapla(t);
    ASSERT_GE(t.columnIndex(u"BAKIYE"), 0);
    ASSERT_GE(t.columnIndex(u"D"), 0);
    EXPECT_EQ(t.toDouble(1, t.columnIndex(u"BAKIYE")), -15.5);
    EXPECT_EQ(t.string(1, t.columnIndex(u"D")), QStringLiteral("A"));
}

TEST(EvrakTuru, TheTypeNameDecidesTheWindowAsWrittenAndWhole)
{
    const struct
    {
        const char *turadi;
        EvrakTuru tur;
    } durumlar[] = {
        {"Tahsilat", EvrakTuru::Tahsilat},
        {"Tediye", EvrakTuru::Tahsilat},
        {"Fatura", EvrakTuru::Fatura},
        {"Satış Faturası", EvrakTuru::Fatura},
        {"Alış Faturası İade", EvrakTuru::Fatura},
        {"tahsilat", EvrakTuru::Yok},
        {"TEDIYE", EvrakTuru::Yok},
        {"Tahsilat ", EvrakTuru::Yok},
        {" Tediye", EvrakTuru::Yok},
        {"Tahsilat Faturası", EvrakTuru::Fatura},
        {"satış faturası", EvrakTuru::Yok},
        {"Devir", EvrakTuru::Yok},
        {"", EvrakTuru::Yok},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(EvrakTuruBul(QString::fromUtf8(d.turadi)), d.tur) << d.turadi;
}

TEST(Makbuz, TakesTheBytesOnlyWhenTheirCountIsTheOneAnnounced)
{
    struct Durum
    {
        const char *ad;
        int uzunluk;
        std::int64_t boy;
        bool alinir;
    };
    const Durum durumlar[] = {
        {"2048 bytes announced as 2048", 2048, 2048, true},
        {"2048 bytes announced as 2000", 2048, 2000, false},
        {"2000 bytes announced as 2048", 2000, 2048, false},
        {"a size of 0", 2048, 0, false},
        {"an empty stream announced as 5", 0, 5, false},
        {"a multiple of the block, read to the empty read after it", 3072, 3072, true},
        {"less than one block", 17, 17, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QByteArray baytlar(d.uzunluk, Qt::Uninitialized);
        for (int i = 0; i < d.uzunluk; ++i)
            baytlar[i] = static_cast<char>(i * 7);
        zi::rpc::ByteStream akis(baytlar);
        akis.seek(d.uzunluk / 2); // read from the start whatever the stream's position
        const std::optional<QByteArray> alinan = MakbuzOku(akis, d.boy);
        EXPECT_EQ(alinan.has_value(), d.alinir);
        if (alinan) {
            EXPECT_EQ(*alinan, baytlar);
        }
    }
}

TEST(Makbuz, ReplacesAnEarlierCopyWholeAndNamesTheFileByItsNumber)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString yol = MakbuzYolu(klasor.path(), 57);
    EXPECT_EQ(yol, klasor.path() + QStringLiteral("/sanalposodeme57.pdf"));
    QFile eski(yol);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski dekont, daha uzun bir içerik");
    eski.close();

    QString hata;
    ASSERT_TRUE(MakbuzYaz("%PDF-1.4 yeni", yol, &hata)) << hata.toStdString();
    QFile yeni(yol);
    ASSERT_TRUE(yeni.open(QIODevice::ReadOnly));
    EXPECT_EQ(yeni.readAll(), QByteArray("%PDF-1.4 yeni"));
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{QStringLiteral("sanalposodeme57.pdf")});

    EXPECT_FALSE(MakbuzYaz("x", klasor.filePath(QStringLiteral("yok/sanalposodeme1.pdf")), &hata));
    EXPECT_FALSE(hata.isEmpty());
}

} // namespace
