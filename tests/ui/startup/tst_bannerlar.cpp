// The banners: the copying rule with its size check, the strict decoding of the server's bytes, the sizes
// each banner takes, and the bottom banner's start-up step against what a server sends.
#include "platform/transport/connection.h"
#include "server/shared/arkaplan.h"
#include "standin/core/media.h"
#include "tests/support/sahtesunucu.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/startup/altbantresmi.h"
#include "ui/startup/bannerfilmi.h"
#include "ui/startup/bannerlar.h"
#include "ui/startup/baslangicadimlari.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <atomic>
#include <deque>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

using standin::media::bmp;
using standin::media::gif;

// A stream that hands out the given reads, one length per call, then 0.
AkisOkuyucu Parcalar(std::deque<std::int64_t> parcalar)
{
    auto kalan = std::make_shared<std::deque<std::int64_t>>(std::move(parcalar));
    return [kalan](char *hedef, std::int64_t en) -> std::int64_t {
        if (kalan->empty())
            return 0;
        const std::int64_t n = std::min(kalan->front(), en);
        kalan->pop_front();
        std::fill(hedef, hedef + n, 'x');
        return n;
    };
}

TEST(BannerKopyalama, CountsOnlyACopyOfExactlyTheServersSize)
{
    const struct
    {
        const char *ad;
        std::deque<std::int64_t> parcalar;
        std::int64_t size;
        BannerKopyasi::Durum durum;
    } durumlar[] = {
        {"no picture", {}, 0, BannerKopyasi::Bos},
        {"2048 bytes in reads of 1024, 1024, 0", {1024, 1024}, 2048, BannerKopyasi::Tamam},
        {"one short read ends the copy", {500}, 500, BannerKopyasi::Tamam},
        {"a first read of 1000 ends the copy short", {1000, 1024, 24}, 2048, BannerKopyasi::Uyusmaz},
        {"more bytes than the server said", {1024, 1024, 1024}, 2048, BannerKopyasi::Uyusmaz},
        {"fewer bytes than the server said", {1024}, 2048, BannerKopyasi::Uyusmaz},
        {"a negative size", {}, -5, BannerKopyasi::Uyusmaz},
        {"a size with nothing behind it", {}, 10, BannerKopyasi::Uyusmaz},
    };
    for (const auto &d : durumlar) {
        const BannerKopyasi k = BannerKopyala(Parcalar(d.parcalar), d.size);
        EXPECT_EQ(k.durum, d.durum) << d.ad;
        EXPECT_EQ(k.veri.size(), d.durum == BannerKopyasi::Tamam ? d.size : 0) << d.ad;
    }
}

TEST(BannerKopyalama, StopsReadingAStreamThatNeverEnds)
{
    std::int64_t okumalar = 0;
    const BannerKopyasi k = BannerKopyala(
        [&](char *, std::int64_t en) {
            ++okumalar;
            return en;
        },
        4096);
    EXPECT_EQ(k.durum, BannerKopyasi::Uyusmaz);
    EXPECT_LE(okumalar, 5);
}

// A GIF whose header claims `w` x `h` but whose frame is the original's: a picture of that size, mostly
// empty, which the decoder still draws whole.
QByteArray YalanciGif(int w, int h)
{
    QByteArray g = gif(60, 20, 1, 2);
    g[6] = char(w & 0xff);
    g[7] = char(w >> 8);
    g[8] = char(h & 0xff);
    g[9] = char(h >> 8);
    return g;
}

QByteArray YalanciBmp(int w, int h)
{
    QByteArray b = bmp(60, 20, 1);
    auto yaz = [&b](int at, qint32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xff);
    };
    yaz(18, w);
    yaz(22, h);
    return b;
}

TEST(BannerCozme, TakesOnlyWhatIsAPictureOfTheExpectedKindAndOfSaneSize)
{
    const QByteArray g = gif(240, 100, 1, 3);
    const QByteArray b = bmp(1200, 40, 3);
    const struct
    {
        const char *ad;
        QByteArray veri;
        bool gifOlur;
        bool bmpOlur;
    } durumlar[] = {
        {"an animated GIF", g, true, false},
        {"a bitmap", b, false, true},
        {"empty", QByteArray(), false, false},
        {"11 bytes of text", QByteArray("merhaba dun"), false, false},
        {"a GIF cut inside its header", g.left(12), false, false},
        {"a GIF cut inside its first frame", g.left(g.size() / 4), false, false},
        {"a GIF whose header claims 60000 x 60000", YalanciGif(60000, 60000), false, false},
        {"a GIF wider than any screen", YalanciGif(9000, 20), false, false},
        {"a GIF of more pixels than any screen", YalanciGif(8192, 4320), false, false},
        {"a GIF as large as the largest screens", YalanciGif(7680, 4320), true, false},
        {"a GIF of 1500 x 700", gif(1500, 700, 1, 2), true, false},
        {"a BMP of 1500 x 700", bmp(1500, 700, 1), false, true},
        {"a GIF as wide as the widest screens", gif(8192, 60, 1, 1), true, false},
        {"a BMP cut inside its header", b.left(30), false, false},
        {"a BMP cut inside its pixels", b.left(b.size() / 2), false, false},
        {"a BMP whose header claims 50000 x 50000", YalanciBmp(50000, 50000), false, false},
        {"a BMP whose header claims a negative width", YalanciBmp(-60, 20), false, false},
        {"a PNG", standin::media::png(60, 20, 1), false, false},
    };
    for (const auto &d : durumlar) {
        const std::optional<GifBanner> gc = GifCoz(d.veri);
        EXPECT_EQ(gc.has_value(), d.gifOlur) << d.ad;
        const std::optional<QImage> bc = BmpCoz(d.veri);
        EXPECT_EQ(bc.has_value(), d.bmpOlur) << d.ad;
    }
    EXPECT_EQ(GifCoz(g)->boyut, QSize(240, 100));
    EXPECT_EQ(GifCoz(g)->kareSayisi, 3);
    EXPECT_EQ(BmpCoz(b)->size(), QSize(1200, 40));
}

TEST(BannerCozme, ATallBitmapIsScaledDownToTheBandsLimitKeepingItsProportions)
{
    for (const auto &[resim, beklenen] : {std::pair{QSize(600, 240), QSize(300, kBantEnYuksek)},
                                          std::pair{QSize(1500, 700), QSize(257, kBantEnYuksek)}}) {
        const std::optional<QImage> r = BmpCoz(bmp(resim.width(), resim.height(), 2));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), beklenen);
    }
}

// The stand-in's GIF with each frame shown for `yuzdeSaniye` hundredths of a second, and without its loop
// count when `dongulu` is false.
QByteArray HizliGif(int kare, int yuzdeSaniye, bool dongulu)
{
    QByteArray g = gif(40, 10, 1, kare);
    g.replace(QByteArray("\x21\xF9\x04\x00\x32\x00", 6),
              QByteArray(QByteArray("\x21\xF9\x04\x00", 4) + char(yuzdeSaniye) + '\0'));
    if (!dongulu)
        g.replace(QByteArray::fromHex("21FF0B4E45545343415045322E300301000000"), QByteArray());
    return g;
}

TEST(BannerFilmi, PlaysTheFramesIntoTheLabelAtItsSizeAndKeepsThePicturesLoopCount)
{
    QLabel etiket;
    const QSize boyut(80, 100); // stretched from 40 x 10
    {
        // Without a loop count: once through its three frames, ending on the last.
        auto *film = new TBannerFilmi(etiket, HizliGif(3, 30, false), boyut);
        EXPECT_EQ(BannerFilmi(etiket), film);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !film->Oynuyor(); }, 10000));
        QTest::qWait(50);
        EXPECT_EQ(film->GosterilenKare(), 3);
        EXPECT_EQ(etiket.pixmap().size(), boyut);
        delete film;
    }
    {
        // One frame, though looping forever: shown once.
        auto *film = new TBannerFilmi(etiket, HizliGif(1, 5, true), boyut);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !film->Oynuyor(); }, 10000));
        QTest::qWait(50);
        EXPECT_EQ(film->GosterilenKare(), 1);
        delete film;
    }
    {
        // Looping forever: past its frames and on.
        auto *film = new TBannerFilmi(etiket, HizliGif(2, 5, true), boyut);
        ASSERT_TRUE(QTest::qWaitFor([&] { return film->GosterilenKare() > 4; }, 10000));
        EXPECT_TRUE(film->Oynuyor());
    }
    // Going with its label, it stops its thread mid-play.
}

class BannerYerlesimi : public ::testing::Test
{
protected:
    BannerYerlesimi()
    {
        RxGIFAnimator2.setFixedHeight(0);
        RxGIFAnimator1.setFixedHeight(100);
        RxGIFAnimator1.setMinimumWidth(1);
        Panel5.setFixedHeight(40);
        RealTimeMarquee1.setFixedHeight(0);
        RealTimeMarquee1.hide();
        RealTimeMarquee1.SetOnDrawItem([this](TRealTimeMarquee *, TMarqueeItem *, QImage &Bitmap) {
            RealTimeMarquee1DrawItem(Image3, Bitmap);
        });
    }

    QLabel RxGIFAnimator1, RxGIFAnimator2;
    QFrame Panel5;
    TRealTimeMarquee RealTimeMarquee1{&Panel5};
    TAltBantResmi Image3{RealTimeMarquee1, QImage(10, 10, QImage::Format_RGB32)};
};

TEST_F(BannerYerlesimi, TheHeaderBannerStretchesThePictureTo100PixelsAndTakesItsWidth)
{
    const struct
    {
        QSize resim;
        QSize kare; // its width, 100 high
    } durumlar[] = {{{240, 100}, {240, 100}},
                    {{468, 60}, {468, 100}},
                    {{120, 200}, {120, 100}},
                    {{1500, 700}, {1500, 100}}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.resim.width());
        const std::optional<GifBanner> g = GifCoz(gif(d.resim.width(), d.resim.height(), 1, 3));
        ASSERT_TRUE(g);
        BasBannerYukle(RxGIFAnimator1, *g);
        TBannerFilmi *film = BannerFilmi(RxGIFAnimator1);
        ASSERT_NE(film, nullptr);
        EXPECT_EQ(film->KareBoyu(), d.kare);
        EXPECT_EQ(RxGIFAnimator1.maximumWidth(), d.resim.width());
        EXPECT_EQ(RxGIFAnimator1.minimumWidth(), 1) << "the window must still fit a small screen";
        EXPECT_EQ(RxGIFAnimator1.height(), 100);
        ASSERT_TRUE(QTest::qWaitFor([&] { return film->GosterilenKare() > 0; }, 10000));
        EXPECT_EQ(RxGIFAnimator1.pixmap().size(), d.kare);
    }
    // The earlier players went with their replacement.
    EXPECT_EQ(RxGIFAnimator1.findChildren<TBannerFilmi *>().size(), 1);
}

// The header: the lines first, then the banner with what they leave, up to its picture's width.
TEST(BasBanner, TakesWhatTheHeaderLinesLeaveUpToItsPicturesWidth)
{
    QWidget baslik;
    auto *yatay = new QHBoxLayout(&baslik);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(0);
    auto *satir = new QLabel(QString(60, QLatin1Char('x')), &baslik);
    satir->setMinimumWidth(1);
    yatay->addWidget(satir);
    auto *banner = new QLabel(&baslik);
    QPixmap yerlesik(360, 100);
    yerlesik.fill(Qt::darkBlue);
    banner->setPixmap(yerlesik);
    BasBannerYerlestir(*yatay, *banner);
    EXPECT_TRUE(banner->hasScaledContents()) << "the picture is stretched to the banner";
    baslik.show();
    const int satirGenisligi = satir->sizeHint().width();

    struct Durum
    {
        int resim;  // the picture's width, 0 for the built-in one
        int bosluk; // the header's room beyond the line
        int banner;
    };
    const Durum durumlar[] = {
        {0, 1000, 360}, {0, 100, 100}, {468, 1000, 468}, {468, 300, 300}, {1500, 1000, 1000}, {1500, 1, 1},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.resim << " in " << d.bosluk);
        if (d.resim > 0)
            BasBannerYukle(*banner, *GifCoz(gif(d.resim, 60, 1, 1)));
        baslik.resize(satirGenisligi + d.bosluk, 100);
        QApplication::processEvents();
        EXPECT_GE(satir->width(), satirGenisligi) << "the line is cut";
        EXPECT_EQ(banner->width(), d.banner);
        EXPECT_EQ(banner->height(), 100);
        EXPECT_GE(banner->x(), satir->geometry().right());
    }
    // A line longer than the whole header is cut rather than the window widened.
    satir->setText(QString(400, QLatin1Char('x')));
    baslik.resize(satirGenisligi, 100);
    QApplication::processEvents();
    EXPECT_EQ(baslik.width(), satirGenisligi);
}

TEST_F(BannerYerlesimi, TheUpperBandOpensToThePicturesHeightAndClosesWithoutOne)
{
    const struct
    {
        QSize resim;
        QSize kare;
    } durumlar[] = {{{1200, 60}, {1200, 60}},
                    {{1200, 120}, {1200, 120}},
                    {{800, 400}, {240, kBantEnYuksek}},
                    {{1500, 700}, {257, kBantEnYuksek}}};
    for (const auto &d : durumlar) {
        UstBannerYukle(RxGIFAnimator2, *GifCoz(gif(d.resim.width(), d.resim.height(), 2, 2)));
        ASSERT_NE(BannerFilmi(RxGIFAnimator2), nullptr);
        EXPECT_EQ(RxGIFAnimator2.height(), d.kare.height()) << d.resim.height();
        EXPECT_EQ(BannerFilmi(RxGIFAnimator2)->KareBoyu(), d.kare);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return BannerFilmi(RxGIFAnimator2)->GosterilenKare() > 0; }, 10000));
    EXPECT_EQ(RxGIFAnimator2.pixmap().size(), QSize(257, kBantEnYuksek));
    UstBannerKapat(RxGIFAnimator2);
    EXPECT_EQ(BannerFilmi(RxGIFAnimator2), nullptr);
    EXPECT_TRUE(RxGIFAnimator2.pixmap().isNull());
    EXPECT_EQ(RxGIFAnimator2.height(), 0);
}

TEST_F(BannerYerlesimi, TheBottomBandIsThePicturesHeightPlusFortyAndTheStripScrollsThePicture)
{
    const QImage resim = *BmpCoz(bmp(1200, 120, 3));
    AltBannerYukle(Panel5, RealTimeMarquee1, Image3, resim);
    EXPECT_EQ(Panel5.height(), 160);
    EXPECT_EQ(RealTimeMarquee1.height(), 120);
    EXPECT_FALSE(RealTimeMarquee1.isHidden());
    EXPECT_TRUE(RealTimeMarquee1.Active());
    ASSERT_EQ(RealTimeMarquee1.Items()->Count(), 1);
    TMarqueeItem *oge = RealTimeMarquee1.Items()->Items(0);
    EXPECT_EQ(oge->Style(), msOwnerDraw);
    // The item draws what Image3 holds.
    EXPECT_EQ(oge->GetWidth(), 1200);
    EXPECT_EQ(oge->Bitmap().pixel(5, 5), resim.pixel(5, 5));

    // A second picture replaces the first in the same single item.
    AltBannerYukle(Panel5, RealTimeMarquee1, Image3, *BmpCoz(bmp(300, 40, 4)));
    EXPECT_EQ(Panel5.height(), 80);
    ASSERT_EQ(RealTimeMarquee1.Items()->Count(), 1);
    EXPECT_EQ(RealTimeMarquee1.Items()->Items(0)->GetWidth(), 300);

    AltBannerKapat(Panel5);
    EXPECT_EQ(Panel5.height(), 40);
}

// The bottom banner's step as the server answers it, each time after a picture 60 pixels high has opened the
// band to 100: no picture closes it to the ticker alone; a bitmap of the announced size is shown; anything
// else leaves it as it was: a few bytes of the announced size (ten or eleven: no bitmap is that small) or a
// bitmap of another size than announced.
TEST_F(BannerYerlesimi, TheBottomBannersStepShowsOnlyABitmapOfTheAnnouncedSize)
{
    const QByteArray resim = bmp(300, 120, 2);
    const struct
    {
        const char *ad;
        QByteArray veri;
        std::int64_t size;
        int bant;
    } durumlar[] = {
        {"no picture", QByteArray(), 0, 40},
        {"a bitmap", resim, resim.size(), 160},
        {"ten bytes", resim.left(10), 10, 100},
        {"eleven bytes", resim.left(11), 11, 100},
        {"a bitmap said to be a byte longer", resim, resim.size() + 1, 100},
    };
    zi::test::SahteSunucu sunucu({});
    zi::rpc::Connection bag;
    bag.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    bag.setParam(QStringLiteral("Port"), QString::number(sunucu.port()));
    TSonucBilgisi bilgi;
    QWidget pencere;
    for (const auto &d : durumlar) {
        AltBannerYukle(Panel5, RealTimeMarquee1, Image3, *BmpCoz(bmp(300, 60, 1)));
        ASSERT_EQ(Panel5.height(), 100);
        sunucu.cevapla(QStringLiteral("BannerResimVer3"), [&d](const zi::rpc::Request &) {
            return zi::test::Cevap([&d](zi::rpc::AnswerWriter &w) {
                w.addInt(d.size);
                w.addStream(d.veri);
            });
        });
        BaslangicKontrolleri k;
        k.Panel5 = &Panel5;
        k.Image3 = &Image3;
        k.RealTimeMarquee1 = &RealTimeMarquee1;
        BaslangicBaglami b(pencere, Baglam{&bag, &bilgi}, k);
        std::atomic<bool> bitti = false;
        Async([&b] { BannerREsimAlAlt(b); })->Await([&bitti] { bitti = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.load(); }, 10000)) << d.ad;
        EXPECT_EQ(Panel5.height(), d.bant) << d.ad;
    }
}

} // namespace
