// The column sizing of the lists on the two sides of 1152 pixels of screen width. The test program runs on
// two offscreen screens side by side, 1152 and 1153 pixels wide, and puts each window on one of them: the
// basket, new items, campaign items and balances lists fit their columns to their content on the first and
// share the list's width by the columns' weights on the second; the order details share it on both.
#include "platform/grid/gridview.h"
#include "server/client/servermethods.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/anapencereoturumu.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/orders/ayrinti_siparis.h"
#include "ui/shell/yerlesim.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

using namespace zi::ui;

namespace {

// The screens of the QApplication that the test's entry makes: set before it is made.
[[maybe_unused]] const bool kEkranlar = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZI_IKI_EKRAN);
    return true;
}();

QScreen *Ekran(int genislik)
{
    for (QScreen *e : QGuiApplication::screens()) {
        if (e->geometry().width() == genislik)
            return e;
    }
    return nullptr;
}

enum class Boyut { Icerige, Agirliga };

void PrintTo(Boyut b, std::ostream *os)
{
    *os << (b == Boyut::Agirliga ? "by weight" : "to content");
}

QList<int> Genislikler(const zi::grid::GridView &izgara)
{
    QList<int> l;
    for (const zi::grid::GridColumn &k : izgara.columns()) {
        if (izgara.isColumnVisible(k.field))
            l << izgara.columnWidth(k.field);
    }
    return l;
}

// How the list's visible columns are sized now: by their weights' shares of its width, or to their content
// (as its best fit leaves them); none when it is both or neither, and so shows nothing.
std::optional<Boyut> Boyutlama(zi::grid::GridView &izgara)
{
    const QList<int> simdi = Genislikler(izgara);
    izgara.sizeColumnsByWeight();
    const bool agirliga = simdi == Genislikler(izgara);
    izgara.bestFit();
    const bool icerige = simdi == Genislikler(izgara);
    if (agirliga == icerige)
        return std::nullopt;
    return agirliga ? Boyut::Agirliga : Boyut::Icerige;
}

// The window put on the screen `genislik` pixels wide and widened a little, so that the list is resized
// there and its sizing runs.
void EkranaKoy(QWidget &pencere, int genislik, const zi::grid::GridView &izgara)
{
    pencere.setScreen(Ekran(genislik));
    const int once = izgara.width();
    pencere.resize(pencere.width() + 7, pencere.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return izgara.width() != once; }, 5000));
}

TEST(KolonBoyutu, TheMainWindowsListsFitTheirContentUpTo1152PixelsAndShareTheWidthByWeightBeyond)
{
    ASSERT_TRUE(Ekran(1152) && Ekran(1153)) << "the two screens of the configuration";
    zi::test::StandinProcess standin(
        {QStringLiteral("--demo"), QStringLiteral("--stock-count"), QStringLiteral("50")});
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    zi::test::IstemKaydi istemler;
    zi::test::AnaPencereOturumu ana(standin);
    ASSERT_TRUE(ana.hazir()) << ana.hata().toStdString();
    const AnaPencereYerlesimi &y = ana.y();
    const struct
    {
        const char *ad;
        QWidget *sekme;
        zi::grid::GridView *izgara;
    } listeler[] = {
        {"basket", y.ssepet, y.cxGrid2},
        {"new items", y.syeniler, y.cxGrid6},
        {"campaign items", y.skampanyali, y.cxkampanyali},
    };
    for (const auto &l : listeler) {
        y.sPageControl1->setCurrentWidget(l.sekme);
        ASSERT_TRUE(QTest::qWaitFor([&] { return l.izgara->isEnabled() && l.izgara->isAttached(); }, 30000));
        ASSERT_GT(l.izgara->dataset()->recordCount(), 0) << l.ad;
        for (const int genislik : {1153, 1152}) {
            EkranaKoy(ana.pencere(), genislik, *l.izgara);
            EXPECT_EQ(Boyutlama(*l.izgara), genislik > 1152 ? Boyut::Agirliga : Boyut::Icerige)
                << l.ad << " on " << genislik;
        }
    }
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST(KolonBoyutu, TheBalancesFitTheirContentUpTo1152PixelsAndTheOrderDetailsShareByWeightOnBoth)
{
    ASSERT_TRUE(Ekran(1152) && Ekran(1153)) << "the two screens of the configuration";
    zi::test::StandinOturumu o(
        {QStringLiteral("--demo"), QStringLiteral("--stock-count"), QStringLiteral("50")});
    ASSERT_TRUE(o.baslat()) << o.hata().toStdString();
    o.girisYap(standin::demo::kMachineDealer);
    const int carino = o.sbilgi.CARINO();
    int idno = 0;
    o.sor([&](TServerMethods1Client &c) {
        zi::rpc::Reader *r = c.OncekiSiparisler(carino);
        if (r->next())
            idno = r->getInt32(r->columnIndex(u"IDNO"));
    });
    ASSERT_GT(idno, 0);
    zi::test::IstemKaydi istemler;
    for (const int genislik : {1153, 1152}) {
        Tbakiyesiparisler bakiyeler(nullptr, o.baglam());
        bakiyeler.setScreen(Ekran(genislik));
        bakiyeler.BakiyeAlalim();
        bakiyeler.show();
        ASSERT_GT(bakiyeler.bakiyesepet->recordCount(), 0);
        EkranaKoy(bakiyeler, genislik, *bakiyeler.cxGrid2);
        EXPECT_EQ(Boyutlama(*bakiyeler.cxGrid2), genislik > 1152 ? Boyut::Agirliga : Boyut::Icerige)
            << "balances on " << genislik;

        Tayrinti_siparis ayrinti(nullptr, o.baglam());
        ayrinti.setScreen(Ekran(genislik));
        ASSERT_TRUE(ayrinti.Yukle(idno));
        ayrinti.show();
        EkranaKoy(ayrinti, genislik, *ayrinti.cxGrid2);
        EXPECT_EQ(Boyutlama(*ayrinti.cxGrid2), Boyut::Agirliga) << "order details on " << genislik;
    }
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

} // namespace
