// The loading pattern of a tab: what the user sees while the work runs, what the grid holds after it, the
// failure message, a failing work, and one writer of a dataset at a time.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"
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
using zi::ui::SekmeYukleyici;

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

    // Holds the work until `birak` is set, so the test sees the window while it runs.
    SekmeYukleyici::TabloIsi bekleyenIs(std::optional<Table> sonuc)
    {
        auto paylasilan = std::make_shared<std::optional<Table>>(std::move(sonuc));
        return [this, paylasilan]() -> std::optional<Table> {
            ++calisma;
            while (!birak)
                QThread::msleep(1);
            return std::move(*paylasilan);
        };
    }

    QTabWidget sekmeler;
    QWidget sekme;
    TMesgulGosterge animasyon{&sekmeler};
    zi::grid::GridView izgara{&sekme};
    zi::dataset::Dataset veri;
    zi::ui::SekmeYukleyici yukleyici{&animasyon, &izgara, &veri, nullptr};
    std::atomic<bool> birak{false};
    std::atomic<int> calisma{0};
    QList<Istem> istemler;
    IstemYanitlayiciKapsami yanitlayici{[this](const Istem &i) {
        istemler.append(i);
        return int(TModalResult::mrOk);
    }};
};

TEST_F(SekmeYukleme, ShowsTheWorkThenFillsTheGridAndWritesTheCaption)
{
    QSignalSpy bitti(&yukleyici, &zi::ui::SekmeYukleyici::bitti);
    ASSERT_TRUE(yukleyici.Yukle(bekleyenIs(tablo(5)), [this](int adet) {
        zi::ui::SekmeBasligiYaz(sekmeler, sekme, adet, QStringLiteral("Yeni Stoklar"));
    }));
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
    EXPECT_TRUE(istemler.isEmpty());
}

TEST_F(SekmeYukleme, WithoutAConnectionTheRowsStayAndTheFailureIsShown)
{
    QSignalSpy bitti(&yukleyici, &zi::ui::SekmeYukleyici::bitti);
    bool yazildi = false;
    birak = true;
    ASSERT_TRUE(yukleyici.Yukle(bekleyenIs(std::nullopt), [&](int) { yazildi = true; }));
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_EQ(bitti.at(0).at(0).toBool(), false);
    EXPECT_EQ(veri.recordCount(), 2);
    EXPECT_FALSE(yazildi);
    EXPECT_EQ(sekmeler.tabText(0), QStringLiteral("Yeni Stoklar"));
    EXPECT_TRUE(izgara.isEnabled());
    EXPECT_TRUE(izgara.isAttached());
    ASSERT_EQ(istemler.size(), 1);
    EXPECT_EQ(istemler[0].metin, QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
    EXPECT_EQ(istemler[0].tip, TMsgDlgType::mtError);
}

TEST_F(SekmeYukleme, AFailingWorkIsReportedAndLeavesTheGridUsableWithItsRows)
{
    QStringList hatalar;
    const auto onceki =
        BeklenmeyenHataBildiriciAyarla([&](std::exception_ptr h) { hatalar << HataMetni(h); });
    QSignalSpy bitti(&yukleyici, &zi::ui::SekmeYukleyici::bitti);
    ASSERT_TRUE(yukleyici.Yukle([]() -> std::optional<Table> { throw std::runtime_error("Sunucu hatası"); }));
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_EQ(bitti.at(0).at(0).toBool(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hatalar.isEmpty(); }, 5000));
    EXPECT_EQ(hatalar, QStringList{QStringLiteral("Sunucu hatası")});
    EXPECT_EQ(veri.recordCount(), 2);
    EXPECT_TRUE(izgara.isEnabled());
    EXPECT_TRUE(izgara.isAttached());
    EXPECT_TRUE(istemler.isEmpty()) << "a failing call is not a failed connection";
    BeklenmeyenHataBildiriciAyarla(onceki);
}

TEST_F(SekmeYukleme, ASecondShowingWhileALoadRunsStartsNoSecondWriter)
{
    QSignalSpy bitti(&yukleyici, &zi::ui::SekmeYukleyici::bitti);
    ASSERT_TRUE(yukleyici.Yukle(bekleyenIs(tablo(3))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calisma == 1; }, 5000));
    EXPECT_FALSE(yukleyici.Yukle(bekleyenIs(tablo(7))));
    birak = true;
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_EQ(calisma, 1);
    EXPECT_EQ(veri.recordCount(), 3);
    // Once it has ended, the next showing loads again.
    ASSERT_TRUE(yukleyici.Yukle(bekleyenIs(tablo(7))));
    ASSERT_TRUE(bitti.wait(10000));
    EXPECT_EQ(calisma, 2);
    EXPECT_EQ(veri.recordCount(), 7);
}

TEST_F(SekmeYukleme, AFailedLoadHandsItsHookTheUsableGridBeforeTheFailureIsTold)
{
    zi::ui::SekmeYukleyici yeni({.animasyon = &animasyon, .izgara = &izgara, .veri = &veri},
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
        istemler.clear();
        int cagri = 0;
        QSignalSpy bitti(&yeni, &zi::ui::SekmeYukleyici::bitti);
        ASSERT_TRUE(yeni.Yukle({.getir =
                                    [sonuc = d.sonuc](Table &satirlar) {
                                        satirlar = tablo(4);
                                        return sonuc;
                                    },
                                .basarisiz =
                                    [&] {
                                        ++cagri;
                                        EXPECT_TRUE(istemler.isEmpty()) << d.ad << ": not yet told";
                                        EXPECT_TRUE(izgara.isEnabled()) << d.ad;
                                        EXPECT_TRUE(izgara.isAttached()) << d.ad;
                                        EXPECT_FALSE(yeni.Yukleniyor()) << d.ad;
                                    }}));
        ASSERT_TRUE(bitti.wait(10000)) << d.ad;
        EXPECT_EQ(cagri, d.basarisiz ? 1 : 0) << d.ad;
        EXPECT_EQ(istemler.size(), d.basarisiz ? 1 : 0) << d.ad;
        EXPECT_EQ(veri.recordCount(), d.basarisiz ? 2 : 4) << d.ad;
    }
}

} // namespace
