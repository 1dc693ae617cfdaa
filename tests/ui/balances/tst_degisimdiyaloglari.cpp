// The quantity and price dialogs of the open balances: what they take from the user, what they refuse,
// and the prices the price dialog works out as the user types.
#include "tests/support/istemkaydi.h"
#include "ui/balances/adetkutusu.h"
#include "ui/balances/bakiyedegistir.h"
#include "ui/balances/fiyatdegistir.h"
#include "ui/balances/parakutusu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

const QString kUyari = QStringLiteral("Yeni bakiye 1 ile 1000 arasında bir tam sayı olmalıdır !");

// Types into the quantity field as a user does, after clearing it; a text starting with '=' is put in as a
// paste would, past the field's typing rules.
void yaz(Tbakiyedegistir &d, const QString &metin)
{
    d.adet->setFocus();
    d.adet->selectAll();
    QTest::keyClick(d.adet, Qt::Key_Delete);
    if (metin.startsWith(QLatin1Char('=')))
        d.adet->findChild<QLineEdit *>()->setText(metin.mid(1));
    else
        QTest::keyClicks(d.adet, metin);
}

TEST(Tbakiyedegistir, TakesAWholeNumberFrom1To1000AsTypedAndRefusesAnythingElse)
{
    struct Durum
    {
        const char *ad;
        const char *yazilan;
        bool dugmeyle; // "Değiştir" instead of Enter
        std::optional<int> alinan;
    };
    const Durum durumlar[] = {
        {"five with Enter", "5", false, 5},
        {"the maximum with the button", "1000", true, 1000},
        {"letters are not typed at all", "x7", false, 7},
        {"zero", "0", false, std::nullopt},
        {"a negative number, which leaving the field would turn into 1", "-5", true, std::nullopt},
        {"more than the maximum with Enter", "1001", false, std::nullopt},
        {"more than the maximum with the button, which leaving the field would cut to 1000", "5000", true,
         std::nullopt},
        {"a fraction", "5.5", false, std::nullopt},
        {"nothing", "", true, std::nullopt},
        {"pasted text", "=abc", false, std::nullopt},
    };
    for (const Durum &durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        zi::test::IstemKaydi istemler;
        Tbakiyedegistir d(nullptr);
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        yaz(d, QString::fromLatin1(durum.yazilan));
        if (durum.dugmeyle)
            QTest::mouseClick(d.Button1, Qt::LeftButton);
        else
            QTest::keyClick(d.adet, Qt::Key_Return);
        if (durum.alinan) {
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.YeniBakiye(), durum.alinan);
            EXPECT_TRUE(istemler.mesajlar().isEmpty());
        } else {
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open for another try";
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_EQ(istemler.mesajlar(), QStringList{kUyari});
        }
    }
}

TEST(Tbakiyedegistir, StartsAtOneAndStepsWithinTheRange)
{
    Tbakiyedegistir d(nullptr);
    EXPECT_EQ(d.YeniBakiye(), 1);
    d.adet->stepBy(-3);
    EXPECT_EQ(d.YeniBakiye(), 1);
    d.adet->setValue(999);
    d.adet->stepBy(5);
    EXPECT_EQ(d.YeniBakiye(), 1000);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Bakiye Değiştir"));
}

class FiyatDiyalogu : public ::testing::Test
{
protected:
    FiyatDiyalogu() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    ~FiyatDiyalogu() override { QLocale::setDefault(QLocale::c()); }

    // Types into a field as a user does (each key released), after clearing it.
    static void yaz(TParaKutusu *kutu, const QString &metin)
    {
        kutu->setFocus();
        kutu->selectAll();
        QTest::keyClick(kutu, Qt::Key_Delete);
        QTest::keyClicks(kutu, metin);
    }
};

TEST_F(FiyatDiyalogu, WorksOutTheNetAndTheVatIncludedPriceAtEveryKeyRelease)
{
    struct Durum
    {
        const char *ad;
        const char *fiyat, *iskonto;
        const char *net, *kdvli;
    };
    const Durum durumlar[] = {
        {"ten percent off", "100", "10", "90,00", "108,00"},
        {"a discount above 100 reads as 100", "100", "150", "00,00", "00,00"},
        {"no discount", "1250,5", "0", "1.250,50", "1.500,60"},
        {"below ten keeps two integer digits", "7", "0", "07,00", "08,40"},
        {"an empty price reads as 0", "", "10", "00,00", "00,00"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Tfiyatdegistir f(nullptr);
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(f.LBLNET->text(), QStringLiteral("Net Fiyat:"));
        yaz(f._fiyat, QString::fromLatin1(d.fiyat));
        yaz(f._iskonto, QString::fromLatin1(d.iskonto));
        EXPECT_EQ(f.LBLNET->text(), QString::fromUtf8(d.net));
        EXPECT_EQ(f.LABELKDV->text(), QString::fromUtf8(d.kdvli));
    }
}

TEST_F(FiyatDiyalogu, ShowsMoneyInItsFormatAndGivesAnUntouchedValueBackUnrounded)
{
    TParaKutusu kutu;
    kutu.DegerYaz(1234.5);
    EXPECT_EQ(kutu.text(), QStringLiteral("1.234,50 TL"));
    kutu.DegerYaz(-5);
    EXPECT_EQ(kutu.text(), QStringLiteral("-5,00 TL"));
    // A price of four decimals shows two; sent back untouched, the server's price does not change by itself.
    kutu.DegerYaz(12.3456);
    EXPECT_EQ(kutu.text(), QStringLiteral("12,35 TL"));
    EXPECT_EQ(kutu.Deger(), 12.3456);
    kutu.setText(QStringLiteral("1.000,25 TL"));
    EXPECT_EQ(kutu.Deger(), 1000.25);
    kutu.setText(QStringLiteral("TL"));
    EXPECT_FALSE(kutu.Deger());
}

TEST_F(FiyatDiyalogu, RefusesToCloseWithAFieldThatIsNoNumber)
{
    zi::test::IstemKaydi istemler;
    Tfiyatdegistir f(nullptr);
    f._fiyat->DegerYaz(100);
    f._iskonto->setText(QString());
    f.show();
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(istemler.mesajlar(), QStringList{QStringLiteral("Fiyat ve indirim oranı sayı olmalıdır !")});
    f._iskonto->setText(QStringLiteral("15"));
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f._iskonto->Deger(), 15);
}

} // namespace
