// The announcements' pictures: hexadecimal text to bytes, and the rows of the announcements view made
// from what the server sent, whatever it sent.
#include "server/data/wiretext.h"
#include "standin/core/media.h"
#include "ui/announcements/duyururesmi.h"
#include "ui/announcements/duyurutablosu.h"
#include "ui/announcements/ekranyukle.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

using standin::media::hexText;
using standin::media::jpeg;

WireText Metin(const QByteArray &s)
{
    return WireText(QString::fromLatin1(s));
}

QSize ResimBoyu(const QByteArray &bayt)
{
    return QImage::fromData(bayt).size();
}

TEST(HexAkisaCevir, TakesTwoDigitsPerByteAndALastSingleDigitAsItsOwnByte)
{
    const struct
    {
        const char *metin;
        QByteArray bayt;
    } durumlar[] = {
        {"4A6", QByteArray::fromHex("4A06")},
        {"ff00", QByteArray::fromHex("FF00")},
        {"aB0c", QByteArray::fromHex("AB0C")},
        {"7", QByteArray::fromHex("07")},
        {"", QByteArray()},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(HexAkisaCevir(Metin(d.metin)), d.bayt) << d.metin;
        EXPECT_EQ(HexCoz(Metin(d.metin)), d.bayt) << d.metin;
    }
}

TEST(HexAkisaCevir, RefusesAPairThatIsNotHexadecimalWithATurkishMessage)
{
    for (const char *metin : {"4G", "4A 6", "0x4A", "4A-6", "ÇA"}) {
        try {
            HexAkisaCevir(WireText(QString::fromUtf8(metin)));
            ADD_FAILURE() << metin;
        } catch (const DuyuruResmiHatasi &h) {
            EXPECT_EQ(QString::fromUtf8(h.what()),
                      QStringLiteral("Duyuru resmi okunamadı: resim metni onaltılık sayılardan oluşmuyor."));
        }
    }
}

// A JPEG whose header claims `w` x `h`: its start-of-frame marker rewritten.
QByteArray YalanciJpeg(int w, int h)
{
    QByteArray j = jpeg(40, 30, 1);
    const qsizetype sof = j.indexOf(QByteArray::fromHex("FFC0"));
    j[sof + 5] = char(h >> 8);
    j[sof + 6] = char(h & 0xff);
    j[sof + 7] = char(w >> 8);
    j[sof + 8] = char(w & 0xff);
    return j;
}

TEST(DuyuruTablosu, OneRowPerAnnouncementWithItsPictureFittedIntoTheCell)
{
    const QSize hucre(kDuyuruResimGenisligi - 4, kDuyuruSatirYuksekligi - 4);
    const struct
    {
        const char *ad;
        QByteArray resim; // hexadecimal text
        QSize boyut;      // of the picture in the cell; invalid: no picture
    } durumlar[] = {
        {"a JPEG that fits", hexText(jpeg(480, 320, 1)), {480, 320}},
        {"no picture", QByteArray(), QSize()},
        {"megabytes of picture text", hexText(jpeg(3000, 2000, 2)), {601, 401}},
        {"a PNG", hexText(standin::media::png(200, 100, 3)), {200, 100}},
        {"bytes that are no picture", hexText("merhaba"), QSize()},
        {"a picture claiming 60000 x 60000", hexText(YalanciJpeg(60000, 60000)), QSize()},
    };
    std::vector<DuyuruKaydi> kayitlar;
    for (const auto &d : durumlar)
        kayitlar.push_back({Metin(d.resim), QString::fromUtf8(d.ad), QStringLiteral("#YENİ#")});
    const zi::dataset::Table t = DuyuruTablosu(kayitlar);
    ASSERT_EQ(t.rowCount(), int(std::size(durumlar)));
    for (int r = 0; r < t.rowCount(); ++r) {
        const auto &d = durumlar[r];
        EXPECT_EQ(t.string(r, 1), QString::fromUtf8(d.ad));
        EXPECT_EQ(t.string(r, 2), QStringLiteral("#YENİ#")) << d.ad;
        const QSize boyut = ResimBoyu(t.blob(r, 0));
        if (d.boyut.isValid()) {
            EXPECT_TRUE(boyut.width() <= hucre.width() && boyut.height() <= hucre.height()) << d.ad;
            EXPECT_NEAR(boyut.width(), d.boyut.width(), 1) << d.ad;
            EXPECT_NEAR(boyut.height(), d.boyut.height(), 1) << d.ad;
        } else {
            EXPECT_TRUE(t.blob(r, 0).isEmpty()) << d.ad;
        }
    }
}

TEST(DuyuruTablosu, NoneAndTwoHundredAnnouncements)
{
    EXPECT_EQ(DuyuruTablosu({}).rowCount(), 0);
    EXPECT_EQ(DuyuruTablosu({}).columnCount(), 3);
    std::vector<DuyuruKaydi> kayitlar;
    const WireText resim = Metin(hexText(jpeg(120, 80, 4)));
    for (int i = 0; i < 200; ++i)
        kayitlar.push_back({resim, QStringLiteral("Duyuru %1").arg(i), QString::number(i)});
    const zi::dataset::Table t = DuyuruTablosu(kayitlar);
    ASSERT_EQ(t.rowCount(), 200);
    EXPECT_EQ(t.string(199, 1), QStringLiteral("Duyuru 199"));
    EXPECT_EQ(ResimBoyu(t.blob(199, 0)), QSize(120, 80));
}

TEST(DuyuruTablosu, ABadPictureTextAnywhereFailsTheWholeList)
{
    std::vector<DuyuruKaydi> kayitlar{{Metin(hexText(jpeg(40, 30, 1))), QStringLiteral("iyi"), QString()},
                                      {Metin("FFD8ZZ"), QStringLiteral("bozuk"), QString()}};
    EXPECT_THROW(DuyuruTablosu(kayitlar), DuyuruResmiHatasi);
}

TEST(EkranResmiCoz, ReadsOnlyAJpegOfSaneSizeAndShrinksALargeOne)
{
    const struct
    {
        const char *ad;
        QByteArray metin;
        bool resim;
    } durumlar[] = {
        {"a JPEG", hexText(jpeg(480, 320, 1)), true},
        {"a JPEG, letters in lower case", hexText(jpeg(48, 32, 1)).toLower(), true},
        {"a PNG", hexText(standin::media::png(48, 32, 1)), false},
        {"a bad pair", "FFD8FFZZ", false},
        {"an odd length", hexText(jpeg(48, 32, 1)) + "F", true},
        {"empty", QByteArray(), false},
        {"a JPEG claiming 60000 x 60000", hexText(YalanciJpeg(60000, 60000)), false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(EkranResmiCoz(Metin(d.metin)).has_value(), d.resim) << d.ad;
    // A large picture comes shrunk, in proportion, for the window to show it without delay.
    EXPECT_EQ(EkranResmiCoz(Metin(hexText(jpeg(4000, 2000, 5))))->size(), QSize(1920, 960));
    EXPECT_EQ(EkranResmiCoz(Metin(hexText(jpeg(1920, 1200, 5))))->size(), QSize(1920, 1200));
}

} // namespace
