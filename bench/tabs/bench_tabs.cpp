// The main window's tabs against a stand-in whose catalogue holds 20,000 new and 20,000 campaign items.
//
// 1. How long the GUI thread stands still while the start-up steps (header, ticker, banners, count,
//    badges) and the loads of "Yeni Stoklar", "Kampanyalı Stoklar" and "Duyurular" run against a stand-in
//    that waits 150 ms before every answer. Each round is a fresh main window in this process, logged in
//    as the demo dealer; the first round warms the process up and is not counted.
// 2. "Yeni Stoklar" and "Kampanyalı Stoklar": the time from the rows reaching the GUI thread to the first
//    screen of them painted (the dataset filled and formatted, the caption written, the grid attached,
//    unlocked, enabled and sized, then painted), beside the grid on its own showing the same rows the way
//    bench_grid measures it (the rows assigned and formatted, the first screen painted), in the same run.
//
//   bench_tabs [--latency MS] [--rounds N]      (150 ms, 5 rounds)
#include "bench/support/guistallprobe.h"
#include "bench/support/rounds.h"
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/shared/bitir.h"
#include "server/shared/istem.h"
#include "tests/support/anapencereoturumu.h"
#include "tests/support/standinoturumu.h"
#include "ui/common/izgara.h"
#include "ui/common/mesaj.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/sekmeyukleyici.h"
#include "ui/newitems/yenikolonlari.h"
#include "ui/newitems/yenistokdenetcisi.h"
#include "ui/shell/anapencere.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace zi::ui;

namespace {

constexpr int kRows = 20000;
constexpr double kStallTargetMs = 50;
constexpr double kFirstScreenTarget = 1.5;
const QSize kGridSize(1000, 420); // the lists' share of a 1024x768 window

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "bench_tabs: %s\n", qPrintable(why));
    std::exit(1);
}

// A demo database whose whole catalogue of 20,000 items is new and on campaign.
QString makeDatabase(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("tabs.sqlite"));
    {
        zi::test::StandinProcess seed({QStringLiteral("--demo"), QStringLiteral("--stock-count"),
                                       QString::number(kRows), QStringLiteral("--db"), path});
        if (!seed.start(120000))
            fail(seed.errorString());
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "UPDATE stok SET yeni = 1, kampanya = 1", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("the demo database could not be changed"));
    sqlite3_close(db);
    return path;
}

// ---- 1. The GUI thread during the start-up and the tab loads ----------------------------------------------

struct StallRound
{
    double elapsedMs = 0;
    double gapMs = 0;
    double gapAtMs = 0;
};

StallRound stallRound(zi::test::StandinProcess &standin)
{
    zi::bench::GuiStallProbe probe;
    // The login fills the demo dealer's record; the opening announcements are left out (a modal dialog's
    // own loop is no stall, and nobody would close it). The start-up work starts.
    zi::test::AnaPencereOturumu session(standin, {.boyut = {1024, 768}, .baslangiciBekle = false});
    if (!session.hazir())
        fail(session.hata());
    zi::ui::TForm1 &window = session.pencere();
    probe.start();
    // The tabs are shown one after another while the start-up work still runs.
    QWidget *const tabs[] = {window.Yerlesim().syeniler, window.Yerlesim().skampanyali,
                             window.Yerlesim().sTabSheetduyuru};
    const auto loading = [&] {
        return !window.Yerlesim().cxGrid6->isEnabled() || !window.Yerlesim().cxkampanyali->isEnabled() ||
               !window.Yerlesim().cxGridduyuru->isEnabled();
    };
    int next = 0;
    QElapsedTimer clock;
    clock.start();
    while (!(window.BaslangicBitti() && next == 3 && !loading())) {
        if (clock.elapsed() > 120000)
            fail(QStringLiteral("the start-up and the loads did not end"));
        if (next < 3 && !loading())
            window.Yerlesim().sPageControl1->setCurrentWidget(tabs[next++]);
        QTest::qWait(2);
    }
    probe.stop();
    if (window.Yerlesim().YENILER->recordCount() != kRows ||
        window.Yerlesim().kampstok->recordCount() != kRows)
        fail(QStringLiteral("the lists did not come whole"));
    return {probe.elapsedMs(), probe.longestGapMs(), probe.longestGapAtMs()};
}

double measureStalls(const QString &database, const QString &latency, int rounds)
{
    zi::test::StandinProcess standin(
        {QStringLiteral("--db"), database, QStringLiteral("--latency"), latency});
    if (!standin.start())
        fail(standin.errorString());
    std::vector<double> gaps;
    for (int r = 0; r <= rounds; ++r) {
        const StallRound s = stallRound(standin);
        std::printf(
            "%s %d: start-up and three tab loads %.0f ms, longest GUI gap %.1f ms (from %.0f ms on)\n",
            r == 0 ? "warm-up" : "round", r, s.elapsedMs, s.gapMs, s.gapAtMs);
        std::fflush(stdout);
        if (r > 0)
            gaps.push_back(s.gapMs);
    }
    std::printf("longest GUI gap: median %.1f ms, worst round %.1f ms\n", zi::bench::middle(gaps),
                *std::max_element(gaps.begin(), gaps.end()));
    return zi::bench::middle(gaps);
}

// ---- 2. The first screen of 20,000 rows ---------------------------------------------------------------

struct Lists
{
    QWidget window;
    QTabWidget tabs{&window};
    TMesgulGosterge busyNew{&window}, busyCampaign{&window};
    QWidget *newTab = new QWidget, *campaignTab = new QWidget;
    zi::grid::GridView *newGrid = new zi::grid::GridView(newTab);
    zi::grid::GridView *campaignGrid = new zi::grid::GridView(campaignTab);
    zi::dataset::Dataset YENILER, kampstok;
    std::unique_ptr<YeniStokDenetcisi> controller;

    explicit Lists(const zi::ui::Baglam &baglam)
    {
        auto *l = new QVBoxLayout(&window);
        l->addWidget(&busyNew);
        l->addWidget(&busyCampaign);
        l->addWidget(&tabs);
        (new QVBoxLayout(newTab))->addWidget(newGrid);
        (new QVBoxLayout(campaignTab))->addWidget(campaignGrid);
        tabs.addTab(newTab, QStringLiteral("Yeni Stoklar"));
        tabs.addTab(campaignTab, QStringLiteral("Kampanyalı Stoklar"));
        controller = std::make_unique<YeniStokDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &window, .baglam = baglam},
            YeniStokDenetcisi::Kontroller{.sPageControl1 = &tabs,
                                          .syeniler = newTab,
                                          .skampanyali = campaignTab,
                                          .gifyeniler = &busyNew,
                                          .gifkampanyali = &busyCampaign,
                                          .cxGrid6 = newGrid,
                                          .cxkampanyali = campaignGrid,
                                          .YENILER = &YENILER,
                                          .kampstok = &kampstok},
            nullptr);
        window.show();
        newGrid->resize(kGridSize);
        campaignGrid->resize(kGridSize);
    }
};

// From the rows reaching the GUI thread (the dataset's reset) to the first screen painted.
double tabFirstScreen(Lists &lists, bool campaign)
{
    lists.tabs.setCurrentIndex(campaign ? 1 : 0);
    zi::dataset::Dataset &data = campaign ? lists.kampstok : lists.YENILER;
    zi::grid::GridView *grid = campaign ? lists.campaignGrid : lists.newGrid;
    zi::ui::SekmeYukleyici &loader =
        campaign ? lists.controller->KampanyalilarYukleyicisi() : lists.controller->YenilerYukleyicisi();
    QElapsedTimer clock;
    double ms = -1;
    const auto reset = QObject::connect(&data, &zi::dataset::Dataset::contentReset, [&] { clock.start(); });
    // Connected after the controller's own handler, so the columns are sized before the paint.
    const auto done = QObject::connect(&loader, &zi::ui::SekmeYukleyici::bitti, [&] {
        grid->tableView()->viewport()->repaint();
        ms = clock.nsecsElapsed() / 1e6;
    });
    campaign ? lists.controller->skampanyaliShow() : lists.controller->syenilerShow();
    if (!QTest::qWaitFor([&] { return ms >= 0; }, 60000))
        fail(QStringLiteral("a list did not load"));
    QObject::disconnect(reset);
    QObject::disconnect(done);
    if (data.recordCount() != kRows)
        fail(QStringLiteral("a list did not come whole"));
    return ms;
}

// bench_grid's measure on the same rows: assign, format, paint the first screen.
double gridFirstScreen(const zi::dataset::Table &rows, bool campaign)
{
    zi::grid::GridView grid;
    grid.setColumns(campaign ? zi::ui::KampanyaliKolonlari() : zi::ui::YenilerKolonlari());
    zi::ui::SaltOkunurListe(grid, 40, true);
    zi::dataset::Dataset data;
    grid.setDataset(&data);
    grid.resize(kGridSize);
    grid.show();
    QApplication::processEvents();
    zi::dataset::Table copy = rows.clone();
    QElapsedTimer clock;
    clock.start();
    data.setData(std::move(copy));
    data.formatFloatFields();
    grid.tableView()->viewport()->repaint();
    return clock.nsecsElapsed() / 1e6;
}

void measureFirstScreens(const QString &database)
{
    zi::test::StandinOturumu session({QStringLiteral("--db"), database});
    if (!session.baslat())
        fail(session.hata());
    session.sbilgi.setCARINO(standin::demo::kDealerAccount);
    session.sbilgi.setMusteriTipi(3);
    Lists lists(session.baglam());
    for (const bool campaign : {false, true}) {
        zi::dataset::Table rows;
        session.sor([&](TServerMethods1Client &c) {
            rows = campaign ? c.KampanyaliVer2(standin::demo::kDealerAccount, 3)
                            : c.YenilerVer2(standin::demo::kDealerAccount);
        });
        double tab = 1e9, grid = 1e9;
        for (int i = 0; i < 5; ++i) {
            tab = std::min(tab, tabFirstScreen(lists, campaign));
            grid = std::min(grid, gridFirstScreen(rows, campaign));
        }
        const char *name = campaign ? "Kampanyalı Stoklar" : "Yeni Stoklar";
        std::printf("%s, %d rows x %d columns: first screen %.1f ms in the tab, %.1f ms in the grid alone "
                    "(best of 5)\n",
                    name, rows.rowCount(), rows.columnCount(), tab, grid);
        const double ratio = tab / grid;
        std::printf("GOAL %s: %.2f <= %.1f %s\n",
                    campaign ? "campaign_first_screen_vs_grid" : "new_items_first_screen_vs_grid", ratio,
                    kFirstScreenTarget, ratio <= kFirstScreenTarget ? "ok" : "MISSED");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    zi::bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    const zi::bench::Options options(app.arguments(), "bench_tabs [--latency MS] [--rounds N]");
    const QString latency = options.text("--latency", QStringLiteral("150"));
    const int rounds = options.number("--rounds", 5);

    MesajPencereleriniKur();
    QStringList unexpected;
    IstemYanitlayiciKapsami answers([&](const Istem &i) {
        if (i.tur == Istem::Tur::Diyalog)
            return int(QDialog::Accepted);
        unexpected << i.metin;
        return int(TModalResult::mrOk);
    });
    ProgramBitirmeKancasi noEnd([](int) {});

    QTemporaryDir dir;
    const QString database = makeDatabase(dir);
    std::printf("stand-in: demo data, %d items all new and on campaign; %s ms before every answer for the "
                "start-up rounds\n",
                kRows, qPrintable(latency));
    const double stall = measureStalls(database, latency, rounds);
    measureFirstScreens(database);
    if (!unexpected.isEmpty())
        fail(QStringLiteral("unexpected messages: ") + unexpected.join(QStringLiteral(" | ")));
    zi::bench::printGoal("gui_stall_startup_and_tabs_ms", stall, kStallTargetMs);
    return 0;
}
