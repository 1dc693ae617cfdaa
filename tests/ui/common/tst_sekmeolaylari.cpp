// A controller's own tab's show and hide: the tab left is hidden before the tab shown is shown, whoever
// listens first, and a listener whose context is gone hears nothing more.
#include "ui/common/sekmeolaylari.h"

#include <QStringList>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace zi::ui;

namespace {

class SekmeOlaylari : public ::testing::Test
{
protected:
    SekmeOlaylari()
    {
        for (QWidget *s : {&a, &b, &c})
            sekmeler.addTab(s, QString());
    }

    // Listens to `sekme` under the name `ad`, in the context `baglam`.
    void dinle(QWidget &sekme, const QString &ad, QObject &baglam)
    {
        SekmeOlaylariniDinle(
            sekmeler, sekme, baglam, [this, ad] { olaylar << ad + QStringLiteral("+"); },
            [this, ad] { olaylar << ad + QStringLiteral("-"); });
    }

    QTabWidget sekmeler;
    QWidget a, b, c;
    QObject baglam;
    QStringList olaylar;
};

TEST_F(SekmeOlaylari, TheTabLeftIsHiddenBeforeTheTabShownIsShownWhoeverListensFirst)
{
    // Registered in the opposite order of the events.
    dinle(c, QStringLiteral("c"), baglam);
    dinle(b, QStringLiteral("b"), baglam);
    dinle(a, QStringLiteral("a"), baglam);
    const struct
    {
        QWidget *sekme;
        QStringList olaylar;
    } adimlar[] = {
        {&b, {"a-", "b+"}}, {&c, {"b-", "c+"}}, {&a, {"c-", "a+"}}, {&a, {}}, // already shown: nothing
    };
    for (const auto &adim : adimlar) {
        olaylar.clear();
        sekmeler.setCurrentWidget(adim.sekme);
        EXPECT_EQ(olaylar, adim.olaylar) << sekmeler.currentIndex();
    }
}

TEST_F(SekmeOlaylari, AListenerWhoseContextIsGoneHearsNothingMoreTheOthersGoOn)
{
    auto gecici = std::make_unique<QObject>();
    dinle(a, QStringLiteral("gecici"), *gecici);
    dinle(a, QStringLiteral("a"), baglam);
    dinle(b, QStringLiteral("b"), baglam);
    sekmeler.setCurrentWidget(&b);
    EXPECT_EQ(olaylar, (QStringList{"gecici-", "a-", "b+"}));

    gecici.reset();
    olaylar.clear();
    sekmeler.setCurrentWidget(&a);
    sekmeler.setCurrentWidget(&b);
    EXPECT_EQ(olaylar, (QStringList{"b-", "a+", "a-", "b+"}));
}

TEST_F(SekmeOlaylari, AListenerMayAddListenersWhichHearFromTheNextChangeOn)
{
    dinle(b, QStringLiteral("b"), baglam);
    SekmeOlaylariniDinle(sekmeler, b, baglam, [this] {
        olaylar << QStringLiteral("ilk");
        dinle(b, QStringLiteral("yeni"), baglam);
    });
    sekmeler.setCurrentWidget(&b);
    EXPECT_EQ(olaylar, (QStringList{"b+", "ilk"}));
    olaylar.clear();
    sekmeler.setCurrentWidget(&c);
    EXPECT_EQ(olaylar, (QStringList{"b-", "yeni-"}));
}

} // namespace
