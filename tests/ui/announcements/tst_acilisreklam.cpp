// The opening announcements dialog against the stand-in: paging with its counter, the keys, the click on
// a picture that hands the action over, loads that fail, and a dialog closed while it loads.
#include "server/data/baglantiu.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"
#include "ui/announcements/acilisreklam.h"
#include "ui/announcements/ekranyukle.h"
#include "ui/announcements/resimkutusu.h"
#include "ui/common/mesgulgosterge.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace zi::ui {
struct TacilisreklamErisim
{
    static void Uygula(Tacilisreklam &d, const EkranSonucu &s) { d.Uygula(s); }
    static void Sirasi(Tacilisreklam &d, int i) { d.sirasi = i; }
};
} // namespace zi::ui

namespace {

class AcilisReklam : public ::testing::Test
{
protected:
    // A dialog opened on the stand-in of `o` (started here), shown, with its first load ended.
    std::unique_ptr<Tacilisreklam> Ac(zi::test::StandinOturumu &o, bool bekle = true)
    {
        EXPECT_TRUE(o.baslat()) << o.hata().toStdString();
        auto d = std::make_unique<Tacilisreklam>(&sahip, o.baglam());
        QSignalSpy yuklendi(d.get(), &Tacilisreklam::yuklendi);
        EXPECT_TRUE(d->Yukleniyor()) << "the first screen loads at once, before the dialog shows";
        d->show();
        if (bekle) {
            EXPECT_TRUE(yuklendi.wait(60000));
        }
        return d;
    }

    static bool Bekle(Tacilisreklam &d)
    {
        return QTest::qWaitFor([&] { return !d.Yukleniyor(); }, 60000);
    }

    zi::test::IstemKaydi istemler;
    QWidget sahip;
};

TEST_F(AcilisReklam, PagesThroughTheScreensWithTheCounterAtOnceAndTheScreenAfter)
{
    zi::test::StandinOturumu o;
    auto d = Ac(o);
    EXPECT_EQ(d->Label2->text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Bahar Kampanyası Başladı"));
    EXPECT_EQ(d->cxImage1->Resim().size(), QSize(480, 320));
    EXPECT_EQ(d->arama, QStringLiteral("#KAMPANYA#"));
    EXPECT_TRUE(d->Button1->isEnabled());
    EXPECT_FALSE(d->mesgul->isVisible());
    EXPECT_EQ(d->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);

    // Right: the counter at once, the screen once loaded; paging waits meanwhile. Keys reach the dialog
    // wherever they are typed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(d->Label2->text(), QStringLiteral("2 / 3"));
    EXPECT_TRUE(d->Yukleniyor());
    EXPECT_FALSE(d->Button2->isEnabled());
    EXPECT_TRUE(d->mesgul->isVisible());
    QTest::keyClick(d->cxImage1, Qt::Key_Right);
    d->Button2->click();
    EXPECT_EQ(d->Sirasi(), 2);
    ASSERT_TRUE(Bekle(*d));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Yeni Gelen Ürünler"));
    EXPECT_EQ(d->arama, QStringLiteral("#YENİ#"));
    EXPECT_TRUE(d->isVisible()) << "the arrow keys page; they close nothing";

    // The buttons page like the keys; past the last and before the first nothing happens.
    const struct
    {
        QToolButton *Tacilisreklam::*dugme;
        int sirasi;
        const char *baslik;
    } adimlar[] = {
        {&Tacilisreklam::Button2, 3, "Filtrelerde Büyük İndirim"},
        {&Tacilisreklam::Button2, 3, "Filtrelerde Büyük İndirim"},
        {&Tacilisreklam::Button1, 2, "Yeni Gelen Ürünler"},
        {&Tacilisreklam::Button1, 1, "Bahar Kampanyası Başladı"},
        {&Tacilisreklam::Button1, 1, "Bahar Kampanyası Başladı"},
    };
    for (const auto &a : adimlar) {
        ((*d).*a.dugme)->click();
        ASSERT_TRUE(Bekle(*d));
        EXPECT_EQ(d->Sirasi(), a.sirasi);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("%1 / 3").arg(a.sirasi));
        EXPECT_EQ(d->Label1->text(), QString::fromUtf8(a.baslik));
    }
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(AcilisReklam, AnyOtherKeyClosesWithoutAResultAndAClickHandsTheActionOver)
{
    zi::test::StandinOturumu o;
    auto d = Ac(o);
    for (const Qt::Key tus : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Shift, Qt::Key_Control,
                              Qt::Key_Space, Qt::Key_A, Qt::Key_F4}) {
        d->setResult(-1);
        d->show();
        QTest::keyClick(d.get(), tus);
        EXPECT_FALSE(d->isVisible()) << tus;
        EXPECT_EQ(d->result(), QDialog::Rejected) << tus;
    }

    const struct
    {
        QString arama;
        int sonuc;
    } tiklamalar[] = {
        {QStringLiteral("#KAMPANYA#"), QDialog::Accepted},
        {QStringLiteral(" FILTRE "), QDialog::Accepted},
        {QStringLiteral(" \t "), QDialog::Rejected},
        {QStringLiteral("\x01\r\n\x1f"), QDialog::Rejected},
        {QString(), QDialog::Rejected},
    };
    for (const auto &t : tiklamalar) {
        d->setResult(-1);
        d->show();
        d->arama = t.arama;
        QTest::mouseClick(d->cxImage1, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible()) << t.arama.toStdString();
        EXPECT_EQ(d->result(), t.sonuc) << t.arama.toStdString();
        EXPECT_EQ(d->arama, t.arama) << "the main window reads it after OK";
    }
}

TEST_F(AcilisReklam, AFirstLoadThatFailsShowsNothingAndLeavesNextOpen)
{
    const struct
    {
        const char *ad;
        QStringList argumanlar;
        int istem; // prompts per load
    } durumlar[] = {
        {"unreachable", {QStringLiteral("--fault"), QStringLiteral("refuse")}, 12},
        {"the count fails",
         {QStringLiteral("--demo"), QStringLiteral("--fail"), QStringLiteral("AcilisReklamAdet=x")},
         0},
    };
    for (const auto &c : durumlar) {
        zi::test::StandinOturumu o(c.argumanlar);
        istemler.temizle();
        auto d = Ac(o);
        ASSERT_EQ(istemler.istemler.size(), c.istem) << c.ad;
        if (c.istem) {
            EXPECT_EQ(istemler.istemler.last().metin, zi::test::kBaglantiKurulamiyor);
            EXPECT_EQ(istemler.istemler.first().tur, Istem::Tur::DuzMesaj);
        }
        EXPECT_TRUE(d->Label1->text().isEmpty()) << c.ad;
        EXPECT_TRUE(d->cxImage1->Resim().isNull()) << c.ad;
        EXPECT_TRUE(d->Label2->text().isEmpty()) << c.ad;
        EXPECT_TRUE(d->Button2->isEnabled()) << c.ad;
        EXPECT_EQ(d->Adet(), 0) << c.ad;
        // No count known: Next asks for the second screen.
        QTest::keyClick(d.get(), Qt::Key_Right);
        EXPECT_EQ(d->Sirasi(), 2) << c.ad;
        EXPECT_EQ(d->Label2->text(), QStringLiteral("2 / 0")) << c.ad;
        ASSERT_TRUE(Bekle(*d));
    }
}

TEST_F(AcilisReklam, AScreenWhosePictureFailsShowsItsTitleOverThePreviousPicture)
{
    zi::test::StandinOturumu o;
    auto d = Ac(o);
    const QImage onceki = d->cxImage1->Resim();
    TacilisreklamErisim::Sirasi(*d, 2);
    TacilisreklamErisim::Uygula(
        *d, {4, EkranSonucu::Ekran{QStringLiteral("Bozuk"), QStringLiteral("FREN")}, std::nullopt});
    EXPECT_EQ(d->Adet(), 4);
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Bozuk"));
    EXPECT_EQ(d->cxImage1->Resim(), onceki);
    EXPECT_EQ(d->Label2->text(), QStringLiteral("1 / 3")) << "the counter stays where the load stopped";
    EXPECT_EQ(d->arama, QStringLiteral("FREN")) << "the screen's action counts all the same";

    // A screen that did not come: the count alone.
    TacilisreklamErisim::Uygula(*d, {5, std::nullopt, std::nullopt});
    EXPECT_EQ(d->Adet(), 5);
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Bozuk"));
    EXPECT_EQ(d->arama, QStringLiteral("FREN"));
}

TEST_F(AcilisReklam, ADialogClosedWhileItLoadsTakesNoLateAnswer)
{
    zi::test::StandinOturumu yavas(
        {QStringLiteral("--demo"), QStringLiteral("--latency"), QStringLiteral("300")});
    auto d = Ac(yavas, false);
    QPointer<Tacilisreklam> izle(d.get());
    QTest::keyClick(d.get(), Qt::Key_Escape);
    d.reset();
    EXPECT_TRUE(izle.isNull());
    // A second dialog's load, as slow, ends after the first's would have.
    auto ikinci = Ac(yavas);
    EXPECT_EQ(ikinci->Label2->text(), QStringLiteral("1 / 3"));
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

} // namespace
