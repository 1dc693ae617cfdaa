// The add-to-basket dialog through its widgets: the line's money as the boxes change, F4, the quantity's
// limits and confirmation, and the pictures it asks for.
#include "platform/edit/amountedit.h"
#include "tests/support/istemkaydi.h"
#include "ui/basket/stokayarinti.h"
#include "ui/common/asyncresim.h"
#include "ui/config/uclar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace zi::ui;

namespace {

class StokAyarinti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zi::config::UclariDegistir({QStringLiteral("127.0.0.1"), 1, 1, QStringLiteral("127.0.0.1"), 1,
                                    QStringLiteral("ortak.example")});
    }
    void TearDown() override { zi::config::UclariSifirla(); }

    // A dialog filled as the opener fills it, shown.
    std::unique_ptr<Tstokayarinti> ac(double fiyat, zi::ui::IndirimOranlari oranlar, double maxadet = 0,
                                      bool satici = false)
    {
        auto d = std::make_unique<Tstokayarinti>(nullptr, 4711, maxadet);
        d->kdvoran = 20;
        d->FiyatDuzenlenebilir(satici, satici);
        d->birimfiyat->setValue(fiyat);
        d->edindirim1->setValue(oranlar[0]);
        d->edindirim2->setValue(oranlar[1]);
        d->edindirim3->setValue(oranlar[2]);
        d->edindirim4->setValue(oranlar[3]);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }

    static void adetYaz(Tstokayarinti &d, const QString &metin)
    {
        d.adet->setFocus();
        d.adet->selectAll();
        QTest::keyClick(d.adet, Qt::Key_Delete);
        QTest::keyClicks(d.adet, metin);
    }

    zi::test::IstemKaydi istemler;
};

TEST_F(StokAyarinti, ShowsTheWorkedExampleAndFollowsTheQuantity)
{
    auto d = ac(100, {10, 5, 0, 0});
    EXPECT_TRUE(d->indirimoran->isVisible());
    adetYaz(*d, QStringLiteral("2"));
    EXPECT_EQ(d->indtutar->text(), QStringLiteral("29.00"));
    EXPECT_EQ(d->kdvdahiltutar->text(), QStringLiteral("102.60"));
    EXPECT_EQ(d->geneltutar->text(), QStringLiteral("205.20"));

    // Zero makes the boxes empty instead of failing; a box with no number counts as 1.
    adetYaz(*d, QStringLiteral("0"));
    EXPECT_EQ(d->indtutar->text(), QString());
    EXPECT_EQ(d->kdvdahiltutar->text(), QString());
    EXPECT_EQ(d->geneltutar->text(), QString());
    adetYaz(*d, QString());
    EXPECT_EQ(d->geneltutar->text(), QStringLiteral("102.60"));
}

TEST_F(StokAyarinti, TheDiscountRowShowsForRatesAboveOneInAllWhenShown)
{
    const struct
    {
        zi::ui::IndirimOranlari oranlar;
        bool gorunur;
    } durumlar[] = {{{0.5, 0.5, 0, 0}, false}, {{0.5, 0.6, 0, 0}, true}, {{-5, 7, 0, 0}, true}};
    for (const auto &d : durumlar) {
        auto diyalog = ac(100, d.oranlar, 0, true);
        EXPECT_EQ(diyalog->indirimoran->isVisible(), d.gorunur) << d.oranlar[0] << ' ' << d.oranlar[1];
        EXPECT_EQ(diyalog->indtutar->isVisible(), d.gorunur);
        // Decided when shown only.
        diyalog->edindirim3->setValue(50);
        QTest::keyClick(diyalog->edindirim3, Qt::Key_Shift);
        EXPECT_EQ(diyalog->indirimoran->isVisible(), d.gorunur);
    }
}

TEST_F(StokAyarinti, F4TakesTheVatOutAlsoFromAReadOnlyPrice)
{
    auto d = ac(120, {0, 0, 0, 0});
    ASSERT_TRUE(d->birimfiyat->isReadOnly());
    QTest::keyClicks(d->birimfiyat, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(d->birimfiyat->value(), 120);
    QTest::keyClick(d->birimfiyat, Qt::Key_F4);
    EXPECT_DOUBLE_EQ(d->birimfiyat->value(), 100);
    EXPECT_EQ(d->kdvdahiltutar->text(), QStringLiteral("120.00"));
    QTest::keyClick(d->geneltutar, Qt::Key_F4);
    EXPECT_DOUBLE_EQ(d->birimfiyat->value(), 83.33);
    EXPECT_EQ(d->geneltutar->text(), QStringLiteral("100.00"));
}

TEST_F(StokAyarinti, TheSellersPeopleTypePriceAndRatesAndTheLineFollows)
{
    auto d = ac(100, {0, 0, 0, 0}, 0, true);
    EXPECT_TRUE(d->GridPanel2->isVisible());
    d->edindirim1->setFocus();
    QTest::keyClicks(d->edindirim1, QStringLiteral("10"));
    d->birimfiyat->setFocus();
    d->birimfiyat->selectAll();
    QTest::keyClicks(d->birimfiyat, QStringLiteral("200.456"));
    EXPECT_DOUBLE_EQ(d->birimfiyat->value(), 200.46);
    EXPECT_EQ(d->kdvdahiltutar->text(), QStringLiteral("216.49")); // 180.41 net, 20 % VAT
    QSignalSpy kapandi(d.get(), &QDialog::finished);
    QTest::keyClick(d->birimfiyat, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible()) << "Enter in the price box does not confirm";
    EXPECT_EQ(kapandi.count(), 0);
}

TEST_F(StokAyarinti, TheRemainingStockLimitsTheQuantity)
{
    const struct
    {
        double kalan;
        int azami;
    } durumlar[] = {{12, 12},
                    {3.7, 3},
                    {0, 10000},
                    {-4, 10000},
                    {0.5, 10000},
                    {25000, 25000},
                    {1e12, std::numeric_limits<int>::max()},
                    {std::nan(""), 10000}};
    for (const auto &d : durumlar) {
        auto diyalog = ac(10, {0, 0, 0, 0}, d.kalan);
        EXPECT_EQ(diyalog->AzamiAdet(), d.azami) << d.kalan;
        EXPECT_EQ(diyalog->adet->minimum(), 1);
    }
}

TEST_F(StokAyarinti, EnterConfirmsAQuantityWithinTheLimitsAndOtherwiseSaysWhatItTakes)
{
    const struct
    {
        const char *yazilan;
        bool kabul;
        int adet;
    } durumlar[] = {
        {"5", true, 5}, {"12", true, 12}, {"0", false, 0},
        {"", false, 0}, {"13", true, 1}, // the 3 is refused as it is typed
    };
    for (const auto &d : durumlar) {
        istemler.temizle();
        auto diyalog = ac(10, {0, 0, 0, 0}, 12);
        adetYaz(*diyalog, QString::fromLatin1(d.yazilan));
        QTest::keyClick(diyalog->adet, Qt::Key_Return);
        if (d.kabul) {
            EXPECT_EQ(diyalog->result(), QDialog::Accepted) << d.yazilan;
            EXPECT_EQ(diyalog->Adet(), d.adet) << d.yazilan;
            EXPECT_TRUE(istemler.istemler.isEmpty());
        } else {
            EXPECT_TRUE(diyalog->isVisible()) << d.yazilan;
            ASSERT_EQ(istemler.istemler.size(), 1) << d.yazilan;
            EXPECT_EQ(istemler.istemler[0].metin,
                      QStringLiteral("Lütfen 1 ile 12 arasında bir adet giriniz !"));
            EXPECT_EQ(istemler.istemler[0].tip, TMsgDlgType::mtWarning);
        }
    }
}

// A basket line that holds more than the stock has left: the box shows what the line holds; the limit
// applies when the dealer confirms or leaves the box, and he is told before anything is sent, so that what
// goes to the server is what he saw and confirmed.
TEST_F(StokAyarinti, ALineAboveTheStockShowsItsQuantityAndACutIsToldBeforeItIsSent)
{
    const QString kesildi =
        QStringLiteral("İstenen adet (20) stokta kalandan fazla: adet 12 olarak düzeltildi !");
    enum class Yol { Enter, Tikla, Sekme };
    const struct
    {
        const char *ad;
        Yol yol;
    } durumlar[] = {{"Enter in the box", Yol::Enter},
                    {"a click on \"Sipariş ekle\"", Yol::Tikla},
                    {"Tab out of the box", Yol::Sekme}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        istemler.temizle();
        auto diyalog = std::make_unique<Tstokayarinti>(nullptr, 4711, 12);
        diyalog->AdetYaz(20);
        diyalog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(diyalog.get()));
        diyalog->activateWindow();
        diyalog->adet->setFocus();
        EXPECT_EQ(diyalog->adet->text(), QStringLiteral("20"));
        EXPECT_EQ(diyalog->AzamiAdet(), 12);

        switch (d.yol) {
        case Yol::Enter:
            QTest::keyClick(diyalog->adet, Qt::Key_Return);
            break;
        case Yol::Tikla:
            QTest::mouseClick(diyalog->ParcaliTus1, Qt::LeftButton);
            break;
        case Yol::Sekme:
            QTest::keyClick(diyalog->adet, Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !istemler.istemler.isEmpty(); }, 5000));
            break;
        }
        EXPECT_TRUE(diyalog->isVisible()) << "nothing is sent before the dealer has seen the cut";
        EXPECT_EQ(diyalog->adet->text(), QStringLiteral("12"));
        ASSERT_EQ(istemler.istemler.size(), 1);
        EXPECT_EQ(istemler.istemler[0].metin, kesildi);
        EXPECT_EQ(istemler.istemler[0].tip, TMsgDlgType::mtWarning);
        QCoreApplication::processEvents();
        EXPECT_EQ(istemler.istemler.size(), 1) << "told once";

        // Confirmed again, what he now sees goes.
        QTest::mouseClick(diyalog->ParcaliTus1, Qt::LeftButton);
        EXPECT_EQ(diyalog->result(), QDialog::Accepted);
        EXPECT_EQ(diyalog->Adet(), 12);
        EXPECT_EQ(istemler.istemler.size(), 1);
    }

    // Within the stock, or without a limit of the stock, the line's quantity goes as it stands.
    for (const double kalan : {30.0, 0.0}) {
        istemler.temizle();
        auto diyalog = std::make_unique<Tstokayarinti>(nullptr, 4711, kalan);
        diyalog->AdetYaz(20);
        diyalog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(diyalog.get()));
        QTest::keyClick(diyalog->adet, Qt::Key_Return);
        EXPECT_EQ(diyalog->result(), QDialog::Accepted) << kalan;
        EXPECT_EQ(diyalog->Adet(), 20) << kalan;
        EXPECT_TRUE(istemler.istemler.isEmpty()) << kalan;
    }
}

TEST_F(StokAyarinti, AsksForTheItemsPicturesOneToFour)
{
    auto d = ac(10, {0, 0, 0, 0});
    const QString kok = QStringLiteral("http://127.0.0.1:1/resimgoster.ashx?id=4711");
    EXPECT_EQ(d->AsyncResim1->Url(), kok);
    const struct
    {
        QPushButton *tus;
        int sira;
    } adimlar[] = {{d->Button1, 1}, {d->Button2, 2}, {d->Button2, 3},
                   {d->Button2, 4}, {d->Button2, 4}, {d->Button1, 3}};
    for (const auto &a : adimlar) {
        a.tus->click();
        EXPECT_EQ(d->AsyncResim1->Url(), kok + QStringLiteral("&resim=") + QString::number(a.sira));
    }
    d->ParcaliTus2->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

} // namespace
