// The badge counts of the start-up: five captions per row, the last row standing, odd counts as they
// came (the tab painter shows no badge for a negative or fractional one).
#include "ui/startup/balonlar.h"

#include <QLocale>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

class Balonlar : public ::testing::Test
{
protected:
    Balonlar()
    {
        for (const char *b :
             {"Stok Listesi", "Sepet", "Yeni Stoklar", "Kampanyalı Stoklar", "Duyurular", "Bakiyeler"}) {
            auto *w = new QWidget;
            sekmeler.addTab(w, QString::fromUtf8(b));
        }
        s = {&sekmeler,          sekmeler.widget(1), sekmeler.widget(2),
             sekmeler.widget(3), sekmeler.widget(4), sekmeler.widget(5)};
    }

    QStringList basliklar() const
    {
        QStringList l;
        for (int i = 1; i < sekmeler.count(); ++i)
            l << sekmeler.tabText(i);
        return l;
    }

    QTabWidget sekmeler;
    BalonSekmeleri s;
};

TEST_F(Balonlar, WritesFiveCaptionsPerRowAndTheLastRowStands)
{
    const struct
    {
        const char *ad;
        std::vector<BalonSatiri> satirlar;
        QStringList basliklar;
    } durumlar[] = {
        {"no row changes no caption",
         {},
         {"Sepet", "Yeni Stoklar", "Kampanyalı Stoklar", "Duyurular", "Bakiyeler"}},
        {"one row",
         {{12, 183, 240, 5, 2.0}},
         {"12=Sepet", "183=Yeni Stoklar", "240=Kampanyalı", "5=Duyurular", "2=Bakiyeler"}},
        {"two rows: the second stands",
         {{1, 2, 3, 4, 5}, {0, 7, 0, 3, 0}},
         {"0=Sepet", "7=Yeni Stoklar", "0=Kampanyalı", "3=Duyurular", "0=Bakiyeler"}},
        {"negative counts and a fractional balance",
         {{-3, -1, 0, -7, 2.5}},
         {"-3=Sepet", "-1=Yeni Stoklar", "0=Kampanyalı", "-7=Duyurular", "2.5=Bakiyeler"}},
    };
    for (const auto &d : durumlar) {
        BalonlariYaz(s, d.satirlar);
        EXPECT_EQ(basliklar(), d.basliklar) << d.ad;
    }
}

TEST(BakiyeSayisi, IsTheShortestTextWithTheUsersDecimalSeparator)
{
    const struct
    {
        double deger;
        const char *c;
        const char *tr;
    } durumlar[] = {
        {2.0, "2", "2"},           {2.5, "2.5", "2,5"},       {0, "0", "0"}, {1234567, "1234567", "1234567"},
        {0.1 + 0.2, "0.3", "0,3"}, {-4.25, "-4.25", "-4,25"},
    };
    for (const auto &d : durumlar) {
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(BakiyeSayisi(d.deger), QString::fromLatin1(d.c)) << d.deger;
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        EXPECT_EQ(BakiyeSayisi(d.deger), QString::fromLatin1(d.tr)) << d.deger;
    }
    QLocale::setDefault(QLocale::c());
}

} // namespace
