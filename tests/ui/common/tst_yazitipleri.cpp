// The layout's faces on the fonts a test run has: the fixed-pitch face keeps the order summary's colons one
// under the other, and a text fitted to a band fits it, across and down, in the face actually used. The
// suite runs under both font sets of the tests (the setup's, and those with a common desktop's fonts).
#include "ui/common/yazitipleri.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

QSize Kaplanan(QFont yazi, int piksel, const QString &metin)
{
    yazi.setPixelSize(piksel);
    return QFontMetrics(yazi).boundingRect(QRect(), 0, metin).size();
}

bool Sigar(QSize kaplanan, QSize alan)
{
    return kaplanan.width() <= alan.width() && kaplanan.height() <= alan.height();
}

} // namespace

TEST(YaziTipleri, TheFixedPitchFaceLinesUpTheOrderSummary)
{
    for (const bool kalin : {true, false}) {
        SCOPED_TRACE(kalin ? "bold" : "regular");
        const QFont yazi = SabitAralikliYazi(kalin);
        const QFontInfo bilgi(yazi);
        EXPECT_TRUE(bilgi.fixedPitch()) << bilgi.family().toStdString();
        EXPECT_EQ(bilgi.bold(), kalin);
        EXPECT_TRUE(SabitAralikliMi(yazi));
        // The summary's three lines: their colons stand one under the other whatever the names and amounts.
        const QFontMetricsF olcu(yazi);
        const qreal kolon = olcu.horizontalAdvance(QStringLiteral("Kullanıcı"));
        EXPECT_EQ(olcu.horizontalAdvance(QStringLiteral("Cari     ")), kolon);
        EXPECT_EQ(olcu.horizontalAdvance(QStringLiteral("Tutar    ")), kolon);
        EXPECT_EQ(olcu.horizontalAdvance(QStringLiteral("ÖZTÜRK ŞAHİN")),
                  olcu.horizontalAdvance(QStringLiteral("1.234.567,8")) + olcu.horizontalAdvance(u'0'));
    }
}

TEST(YaziTipleri, AProportionalFaceIsNotTakenForFixedPitch)
{
    EXPECT_FALSE(SabitAralikliMi(YerlesimYazisi(QStringLiteral("Arial"), 15, true)));
    EXPECT_FALSE(SabitAralikliMi(YerlesimYazisi(QStringLiteral("Tahoma"), 13)));
}

TEST(YaziTipleri, TheNamedFaceIsAskedForFirst)
{
    const QFont yazi = YerlesimYazisi(QStringLiteral("Tahoma"), 13, true);
    EXPECT_EQ(yazi.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(yazi.pixelSize(), 13);
    EXPECT_TRUE(yazi.bold());
    EXPECT_EQ(QFontInfo(yazi).pixelSize(), 13);
    EXPECT_FALSE(QFontInfo(yazi).fixedPitch());
}

TEST(YaziTipleri, AFittedTextFitsItsBandAtTheLargestSizeThatDoes)
{
    const QFont arial = YerlesimYazisi(QStringLiteral("Arial"), 15, true);
    const QString bes = QStringLiteral("Ostim OSB Mah. 1234. Cad. No: 56\nYenimahalle / ANKARA\n"
                                       "info@ziruririzo.com.tr\nTel: 0312 444 12 00\nFaks: 0312 444 12 01");
    const int dogal = Kaplanan(arial, 15, bes).width();
    struct Durum
    {
        const char *ad;
        QSize alan;
        int beklenen; // 0: the largest that fits, below 15
    };
    const Durum durumlar[] = {
        {"room to spare: the largest size", QSize(1000, 1000), 15},
        {"too narrow", QSize(dogal * 3 / 4, 1000), 0},
        {"too low for five lines", QSize(1000, Kaplanan(arial, 15, bes).height() - 8), 0},
        {"fits nowhere: the smallest size", QSize(20, 10), 9},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int boyut = SigdiranBoyut(arial, bes, d.alan, 15, 9);
        if (d.beklenen != 0) {
            EXPECT_EQ(boyut, d.beklenen);
            continue;
        }
        EXPECT_LT(boyut, 15);
        EXPECT_GT(boyut, 9);
        EXPECT_TRUE(Sigar(Kaplanan(arial, boyut, bes), d.alan));
        EXPECT_FALSE(Sigar(Kaplanan(arial, boyut + 1, bes), d.alan));
    }
}
