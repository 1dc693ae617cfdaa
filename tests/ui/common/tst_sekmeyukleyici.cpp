// The loading pattern of a tab: what the user sees while the work runs, what the grid holds after it, how
// each failure is told by the tab's rule, and one writer of a dataset at a time.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/shared/arkaplan.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/olaysayaci.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/sekmeyukleyici.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace zi::ui;

namespace {

using zi::dataset::FieldType;
using zi::dataset::Table;
using Durum = KonusmaSonucu::Durum;

Table tablo(int satir)
{
    Table t({{QStringLiteral("ADI"), FieldType::String}, {QStringLiteral("FIYAT"), FieldType::Double}});
    for (int i = 0; i < satir; ++i) {
        t.beginRow();
        t.setString(0, QStringLiteral("Balata %1").arg(i));
        t.setDouble(1, 1234.5 * (i + 1));
        t.endRow();
    }
    return t;
}

// A tab with a grid on a dataset of two rows.
class SekmeYukleme : public ::testing::Test
{
protected:
    SekmeYukleme()
    {
        sekmeler.addTab(&sekme, QStringLiteral("Yeni Stoklar"));
        izgara.setDataset(&veri);
        veri.setData(tablo(2));
        sekmeler.show();
    }

    // The work of a load that brings `satir` rows, held until `birak` is set so the test sees the tab while
    // it runs; it counts its runs.
    std::function<KonusmaSonucu(Table &)> bekleyenIs(int satir)
    {
        return [this, satir](Table &satirlar) {
            ++calisma;
            while (!birak)
                QThread::msleep(1);
            satirlar = tablo(satir);
            return KonusmaSonucu();
        };
    }
    SekmeYukleyici::Yukleme yukleme(std::function<KonusmaSonucu(Table &)> getir)
    {
        return {.getir = std::move(getir), .uygula = {}, .yuklendi = [this](int adet) {
                    ++yuklendi;
                    SekmeBasligiYaz(sekmeler, sekme, adet, QStringLiteral("Yeni Stoklar"));
                }};
    }

    QTabWidget sekmeler;
    QWidget sekme;
    TMesgulGosterge animasyon{&sekmeler};
    zi::grid::GridView izgara{&sekme};
    zi::dataset::Dataset veri;
    std::atomic<bool> birak{false};
    std::atomic<int> calisma{0};
    int yuklendi = 0;
    zi::test::IstemKaydi istemler;
};

TEST_F(SekmeYukleme, ShowsTheWorkThenFillsTheGridAndWritesTheCaption)
{
    SekmeYukleyici yukleyici{{.animasyon = &animasyon, .izgara = &izgara, .veri = &veri},
                             Bildirim::HataMetniyle};
    QSignalSpy bitti(&yukleyici, &SekmeYukleyici::bitti);
    ASSERT_TRUE(yukleyici.Yukle(yukleme(bekleyenIs(5))));
    EXPECT_TRUE(animasyon.isVisible());
    EXPECT_FALSE(izgara.isEnabled());
    EXPECT_FALSE(izgara.isAttached());
    EXPECT_TRUE(izgara.isLocked());
    EXPECT_TRUE(yukleyici.Yukleniyor());

    birak = true;
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_EQ(bitti.at(0).at(0).toBool(), true);
    EXPECT_EQ(veri.recordCount(), 5);
    EXPECT_EQ(veri.displayText(1, 1), QStringLiteral("2,469.00")) << "double fields take the display format";
    EXPECT_EQ(sekmeler.tabText(0), QStringLiteral("5=Yeni Stoklar"));
    EXPECT_TRUE(izgara.isEnabled());
    EXPECT_TRUE(izgara.isAttached());
    EXPECT_FALSE(izgara.isLocked());
    EXPECT_FALSE(animasyon.isVisible());
    EXPECT_FALSE(yukleyici.Yukleniyor());
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(SekmeYukleme, AFailureKeepsTheRowsAndIsToldByItsRuleOnceTheGridIsUsable)
{
    enum class Son { BaglantiYok, CagriHatasi, IsAtar };
    const struct
    {
        const char *ad;
        Bildirim kural;
        Son son;
        QString mesaj;
    } durumlar[] = {
        // A connection that could not be opened is told by the connection text, whatever the tab's rule.
        {"no connection, error-text tab", Bildirim::HataMetniyle, Son::BaglantiYok,
         zi::test::kBaglantiKurulamiyor},
        {"no connection, connection-text tab", Bildirim::BaglantiMetniyle, Son::BaglantiYok,
         zi::test::kBaglantiKurulamiyor},
        {"failed call, error-text tab", Bildirim::HataMetniyle, Son::CagriHatasi,
         QStringLiteral("Sunucu hatası")},
        {"failed call, connection-text tab", Bildirim::BaglantiMetniyle, Son::CagriHatasi,
         zi::test::kBaglantiKurulamiyor},
        // Work after the conversation that throws (decoding what came) fails like a call.
        {"work that throws, error-text tab", Bildirim::HataMetniyle, Son::IsAtar,
         QStringLiteral("Çözülemedi")},
        {"work that throws, connection-text tab", Bildirim::BaglantiMetniyle, Son::IsAtar,
         zi::test::kBaglantiKurulamiyor},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        istemler.temizle();
        yuklendi = 0;
        SekmeYukleyici yukleyici{{.animasyon = &animasyon, .izgara = &izgara, .veri = &veri}, d.kural};
        QSignalSpy bitti(&yukleyici, &SekmeYukleyici::bitti);
        // What the tab looks like when the user is told.
        bool kullanilir = false;
        istemler.gozlemci = [&](const Istem &) {
            kullanilir =
                izgara.isEnabled() && izgara.isAttached() && !izgara.isLocked() && !animasyon.isVisible();
        };
        ASSERT_TRUE(yukleyici.Yukle(yukleme([son = d.son](Table &satirlar) -> KonusmaSonucu {
            satirlar = tablo(9);
            switch (son) {
            case Son::BaglantiYok:
                return KonusmaSonucu(Durum::Baglanamadi);
            case Son::CagriHatasi:
                return KonusmaSonucu(Durum::Hata,
                                     std::make_exception_ptr(std::runtime_error("Sunucu hatası")));
            case Son::IsAtar:
                break;
            }
            throw std::runtime_error("Çözülemedi");
        })));
        ASSERT_TRUE(bitti.wait(10000));
        EXPECT_EQ(bitti.at(0).at(0).toBool(), false);
        EXPECT_EQ(istemler.mesajlar(true), QStringList{d.mesaj});
        EXPECT_EQ(istemler.istemler.value(0).tip, TMsgDlgType::mtError);
        EXPECT_TRUE(kullanilir);
        EXPECT_EQ(veri.recordCount(), 2);
        EXPECT_EQ(yuklendi, 0);
        EXPECT_EQ(sekmeler.tabText(0), QStringLiteral("Yeni Stoklar"));
        EXPECT_FALSE(yukleyici.Yukleniyor());
    }
}

TEST_F(SekmeYukleme, ASecondShowingWhileALoadRunsStartsNoSecondWriter)
{
    SekmeYukleyici yukleyici{{.animasyon = &animasyon, .izgara = &izgara, .veri = &veri},
                             Bildirim::HataMetniyle};
    QSignalSpy bitti(&yukleyici, &SekmeYukleyici::bitti);
    ASSERT_TRUE(yukleyici.Yukle(yukleme(bekleyenIs(3))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calisma == 1; }, 5000));
    EXPECT_FALSE(yukleyici.Yukle(yukleme(bekleyenIs(7))));
    birak = true;
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_EQ(calisma, 1);
    EXPECT_EQ(veri.recordCount(), 3);
    // Once it has ended, the next showing loads again.
    ASSERT_TRUE(yukleyici.Yukle(yukleme(bekleyenIs(7))));
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_EQ(calisma, 2);
    EXPECT_EQ(veri.recordCount(), 7);
}

TEST_F(SekmeYukleme, AGridThatHoldsItsOwnRecordsStaysBoundAndTakesTheRowsThroughItsOwnStep)
{
    SekmeYukleyici yukleyici{
        {.animasyon = &animasyon, .izgara = &izgara, .veri = &veri, .kendiKayitlari = true},
        Bildirim::HataMetniyle};
    QSignalSpy bitti(&yukleyici, &SekmeYukleyici::bitti);
    int uygulanan = -1;
    bool uygularkenKilitli = false;
    ASSERT_TRUE(yukleyici.Yukle({
        .getir = bekleyenIs(4),
        .uygula =
            [&](Table &&satirlar) {
                uygularkenKilitli = izgara.isLocked();
                uygulanan = satirlar.rowCount();
                veri.setData(std::move(satirlar));
            },
        .yuklendi = [&](int adet) { yuklendi = adet; },
    }));
    EXPECT_FALSE(izgara.isEnabled());
    EXPECT_TRUE(izgara.isLocked());
    EXPECT_TRUE(izgara.isAttached()) << "its records live in the grid's dataset: it is never detached";
    birak = true;
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_EQ(uygulanan, 4);
    EXPECT_TRUE(uygularkenKilitli);
    EXPECT_EQ(yuklendi, 4);
    EXPECT_TRUE(izgara.isAttached());
    EXPECT_TRUE(izgara.isEnabled());
    EXPECT_FALSE(izgara.isLocked());
}

TEST_F(SekmeYukleme, AFailedLoadHandsItsHookTheUsableGridBeforeTheFailureIsTold)
{
    SekmeYukleyici yeni({.animasyon = &animasyon, .izgara = &izgara, .veri = &veri},
                        Bildirim::BaglantiMetniyle);
    const struct
    {
        const char *ad;
        KonusmaSonucu sonuc;
        bool basarisiz;
    } durumlar[] = {
        {"no connection", KonusmaSonucu(KonusmaSonucu::Durum::Baglanamadi), true},
        {"a failed call",
         KonusmaSonucu(KonusmaSonucu::Durum::Hata,
                       std::make_exception_ptr(std::runtime_error("Sunucu hatası"))),
         true},
        {"success", KonusmaSonucu(), false},
    };
    for (const auto &d : durumlar) {
        istemler.temizle();
        int cagri = 0;
        QSignalSpy bitti(&yeni, &SekmeYukleyici::bitti);
        ASSERT_TRUE(yeni.Yukle({.getir =
                                    [sonuc = d.sonuc](Table &satirlar) {
                                        satirlar = tablo(4);
                                        return sonuc;
                                    },
                                .basarisiz =
                                    [&] {
                                        ++cagri;
                                        EXPECT_TRUE(istemler.istemler.isEmpty()) << d.ad << ": not yet told";
                                        EXPECT_TRUE(izgara.isEnabled()) << d.ad;
                                        EXPECT_TRUE(izgara.isAttached()) << d.ad;
                                        EXPECT_FALSE(yeni.Yukleniyor()) << d.ad;
                                    }}));
        ASSERT_TRUE(bitti.wait(10000)) << d.ad;
        EXPECT_EQ(cagri, d.basarisiz ? 1 : 0) << d.ad;
        EXPECT_EQ(istemler.istemler.size(), d.basarisiz ? 1 : 0) << d.ad;
        EXPECT_EQ(veri.recordCount(), d.basarisiz ? 2 : 4) << d.ad;
    }
}

// A reload that brings as many rows as the tab holds (a line changed) leaves the caption alone: setting even
// the same text lays the tab bar out again and the tab widget repaints the whole page, a frame's work.
TEST_F(SekmeYukleme, TheSameCountLeavesTheCaptionAndThePageAlone)
{
    zi::test::OlaySayaci sayac(QEvent::LayoutRequest);
    // A layout request handled may post another to the parent, which waits for the next pass: a few
    // passes let the first caption's requests all be handled before counting begins.
    const auto istekleriBitir = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::sendPostedEvents();
    };
    SekmeBasligiYaz(sekmeler, sekme, 2, QStringLiteral("Yeni Stoklar"));
    EXPECT_EQ(sekmeler.tabText(0), QStringLiteral("2=Yeni Stoklar"));
    istekleriBitir();
    sekmeler.installEventFilter(&sayac);

    SekmeBasligiYaz(sekmeler, sekme, 2, QStringLiteral("Yeni Stoklar"));
    istekleriBitir();
    EXPECT_EQ(sayac.sayi, 0);
    EXPECT_EQ(sekmeler.tabText(0), QStringLiteral("2=Yeni Stoklar"));

    SekmeBasligiYaz(sekmeler, sekme, 3, QStringLiteral("Yeni Stoklar"));
    EXPECT_EQ(sekmeler.tabText(0), QStringLiteral("3=Yeni Stoklar"));
}

} // namespace
