// The tab badge painter: caption parsing, and the badge painted where it belongs (and nowhere else).
#include "ui/common/salvine.h"
#include "ui/common/sekmeboyaci.h"
#include "ui/common/simgeler.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

struct AyirDurumu
{
    const char *baslik;
    qint32 sayi;
    const char *beklenenBaslik;
};

TEST(BaslikAyir, SplitsAtTheFirstEqualsSign)
{
    const AyirDurumu durumlar[] = {
        {"Sepet", 0, "Sepet"},
        {"0=Sepet", 0, "Sepet"},
        {"7=Sepet", 7, "Sepet"},
        {"3=A=B", 3, "A=B"},
        {"-4=Sepet", -4, "Sepet"},
        {"=Sepet", 0, "Sepet"},            // an empty count is no count
        {"2,5=Bakiyeler", 0, "Bakiyeler"}, // a fractional balance count paints no badge
        {"99999999999=Sepet", 0, "Sepet"}, // beyond 32 bits
        {"12=", 12, ""},
    };
    for (const AyirDurumu &d : durumlar) {
        const TSonuc s = BaslikAyir(QString::fromUtf8(d.baslik));
        EXPECT_EQ(s.sayi, d.sayi) << d.baslik;
        EXPECT_EQ(s.baslik, QString::fromUtf8(d.beklenenBaslik)) << d.baslik;
    }
}

TEST(BaslikAyir, CutsOnlyTitlesAfterACount)
{
    const QString uzun(150, QLatin1Char('x'));
    EXPECT_EQ(BaslikAyir(QStringLiteral("5=") + uzun).baslik.size(), 100);
    EXPECT_EQ(BaslikAyir(uzun).baslik, uzun);
}

bool kirmizi(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
}

// Paints one top tab's label at (20, 10) in a white 160 × 65 image.
class SekmeBoyama : public ::testing::Test
{
protected:
    static constexpr QRect kSekme{20, 10, 120, 45};

    QImage boya(const QString &baslik, bool simgeli = false, bool secili = false)
    {
        QImage img(160, 65, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QStyleOptionTab tab;
        tab.rect = kSekme;
        tab.text = baslik;
        tab.shape = QTabBar::RoundedNorth;
        tab.state = QStyle::State_Enabled | (secili ? QStyle::State_Selected : QStyle::State_None);
        tab.palette = SalvinePaleti();
        if (simgeli) {
            tab.icon = zi::ui::SekmeSimgesi(8);
            tab.iconSize = QSize(32, 32);
        }
        QPainter p(&img);
        m_stil.drawControl(QStyle::CE_TabBarTabLabel, &tab, &p, nullptr);
        return img;
    }

    static int say(const QImage &img, const QRect &alan, bool (*kosul)(QRgb))
    {
        int n = 0;
        for (int y = alan.top(); y <= alan.bottom(); ++y)
            for (int x = alan.left(); x <= alan.right(); ++x)
                n += kosul(img.pixel(x, y)) ? 1 : 0;
        return n;
    }
    static bool boyali(QRgb p) { return p != qRgb(255, 255, 255); }

    TTabColorControlStyleHook m_stil{QStyleFactory::create(QStringLiteral("Fusion"))};
};

TEST_F(SekmeBoyama, RedBadgeOnlyForACountAboveZeroAtTheTopRight)
{
    const struct
    {
        const char *baslik;
        bool rozet;
    } durumlar[] = {
        {"Sepet", false}, {"0=Sepet", false},  {"1=Sepet", true},           {"7=Sepet", true},
        {"3=A=B", true},  {"-2=Sepet", false}, {"1234=Stok Listesi", true},
    };
    const QRect ustSag(kSekme.center().x() + 10, kSekme.top(), kSekme.right() - kSekme.center().x() - 9, 20);
    const QRect geriKalan = kSekme.adjusted(0, 20, 0, 0);
    for (const auto &d : durumlar) {
        const QImage img = boya(QString::fromUtf8(d.baslik));
        const int kirmiziUstSag = say(img, ustSag, kirmizi);
        EXPECT_EQ(kirmiziUstSag > 0, d.rozet) << d.baslik;
        // The title itself is never red, and nothing red lies outside the top right corner.
        EXPECT_EQ(say(img, img.rect(), kirmizi), kirmiziUstSag) << d.baslik;
        EXPECT_EQ(say(img, geriKalan, kirmizi), 0) << d.baslik;
        EXPECT_GT(say(img, geriKalan, boyali), 0) << d.baslik << ": no title painted";
    }
}

TEST_F(SekmeBoyama, LongTitlesWrapInsideTheTab)
{
    // A short title keeps to one line in the middle; a long one of words fills further lines, and not a
    // pixel leaves the tab however long it is.
    const QImage kisa = boya(QStringLiteral("2=Sepet"));
    const QImage uzun = boya(QStringLiteral("2=Önceki Siparişler ve Bakiyeler"));
    auto satirlar = [&](const QImage &img) {
        int dolu = 0;
        for (int y = kSekme.top(); y <= kSekme.bottom(); ++y) {
            const QRect satir(kSekme.left(), y, kSekme.width(), 1);
            dolu += say(img, satir, [](QRgb p) { return boyali(p) && !kirmizi(p); }) > 0 ? 1 : 0;
        }
        return dolu;
    };
    EXPECT_GT(satirlar(uzun), satirlar(kisa) + 5);

    const QStringList uzunlar{QString(QStringLiteral("9=") + QString(150, QLatin1Char('W'))),
                              QString(150, QLatin1Char('W')),
                              QString(QStringLiteral("9=") + QStringLiteral("Uzun ").repeated(30))};
    for (const QString &baslik : uzunlar) {
        const QImage img = boya(baslik, true);
        QImage disari = img.copy();
        QPainter p(&disari);
        p.fillRect(kSekme, Qt::white);
        p.end();
        EXPECT_EQ(say(disari, disari.rect(), boyali), 0) << baslik.left(12).toStdString();
    }
}

TEST_F(SekmeBoyama, IconSitsLeftAndTheTitleBesideIt)
{
    const QImage img = boya(QStringLiteral("7=Sepet"), true);
    // The icon occupies 3..35 px from the tab's left edge, vertically centred.
    const QRect simge(kSekme.left() + 3, kSekme.top() + (45 - 32) / 2, 32, 32);
    EXPECT_GT(say(img, simge, boyali), 32 * 32 / 2);
    EXPECT_GT(say(img, QRect(kSekme.left() + 85, kSekme.top(), 35, 20), kirmizi), 0);
}

// The program's set-up: the painter over "Salvine" as the application's style, with the style sheet on
// top (a style sheet can take a tab bar's painting over; it must not here).
TEST(SekmeCubugu, PaintsBadgesInARealTabWidgetUnderTheProgramsStyle)
{
    const QString oncekiStil = QApplication::style()->name();
    QApplication::setStyle(SalvineStiliOlustur());
    qApp->setStyleSheet(SalvineStilSayfasi());
    {
        QTabWidget sekmeler;
        sekmeler.tabBar()->setProperty(TTabColorControlStyleHook::SabitBoyutOzelligi, QSize(120, 45));
        sekmeler.setIconSize(QSize(32, 32));
        sekmeler.addTab(new QWidget, zi::ui::SekmeSimgesi(0), QStringLiteral("Stok Listesi"));
        sekmeler.addTab(new QWidget, zi::ui::SekmeSimgesi(8), QStringLiteral("12=Sepet"));
        sekmeler.resize(400, 200);
        sekmeler.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sekmeler));

        QTabBar *cubuk = sekmeler.tabBar();
        EXPECT_EQ(cubuk->tabRect(0).size(), QSize(120, 45));
        EXPECT_EQ(cubuk->tabRect(1).size(), QSize(120, 45));
        const QImage img = cubuk->grab().toImage();
        auto kirmiziVar = [&](const QRect &r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (kirmizi(img.pixel(x, y)))
                        return true;
            return false;
        };
        const QRect r0 = cubuk->tabRect(0), r1 = cubuk->tabRect(1);
        EXPECT_FALSE(kirmiziVar(r0));
        EXPECT_TRUE(kirmiziVar(QRect(r1.center().x(), r1.top(), r1.width() / 2, r1.height() / 2)));
        EXPECT_FALSE(kirmiziVar(QRect(r1.left(), r1.center().y() + 4, r1.width(), r1.height() / 2 - 4)));
    }
    qApp->setStyleSheet(QString());
    QApplication::setStyle(oncekiStil);
}

} // namespace
