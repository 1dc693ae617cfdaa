// The account statement of a large account: its tab shown with 50,000 rows (the answer fetched and copied,
// the running balance written, the rows in the grid and its first screen painted), beside loading the
// same answer into a dataset, the least any screen does with it. A stall probe watches the GUI thread
// while the tab loads: waiting on the server is no stall; the GUI thread being busy is.
//
//   bench_statement [--rows N] [--rounds N]      (50,000 rows, 5 rounds)
//
// The stand-in's demo database gets a statement of N rows for an account of its own. The goals are read
// on the median round; the worst round is printed beside it.
#include "bench/support/guistallprobe.h"
#include "bench/support/rounds.h"
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "standin/core/database.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/standinoturumu.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/statement/ekstrebakiye.h"
#include "ui/statement/ekstredenetcisi.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace zi::ui;

namespace {

constexpr int kHesap = 9001;
constexpr double kOranHedefi = 2;
constexpr double kDurmaHedefiMs = 50;

// A statement of `satir` rows for the account: invoices and collections with amounts in kuruş.
bool ekstreYaz(const QString &yol, int satir)
{
    try {
        standin::Database db(yol);
        standin::Database::Transaction tx(db);
        standin::Database::Statement ekle(
            db, QStringLiteral(
                    "INSERT INTO ekstre(carino, tarih, turadi, evrak, borc, alacak, kur, idno, aciklama) "
                    "VALUES (?,?,?,?,?,?,'TL',?,?)"));
        for (int i = 0; i < satir; ++i) {
            const bool tahsilat = i % 3 == 2;
            const double tutar = (1000 + (i * 7919) % 250000) / 100.0;
            ekle.bind({kHesap, 40000.0 + i / 40,
                       tahsilat ? QStringLiteral("Tahsilat") : QStringLiteral("Satış Faturası"),
                       QStringLiteral("EVR%1").arg(i), tahsilat ? 0.0 : tutar,
                       tahsilat ? std::round(tutar * 190) / 100 : 0.0, i,
                       tahsilat ? QStringLiteral("Havale") : QStringLiteral("Yedek parça satışı")});
            ekle.step();
        }
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_statement: %s\n", e.what());
        return false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    zi::bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    const zi::bench::Options secenekler(app.arguments(), "bench_statement [--rows N] [--rounds N]");
    const int satir = secenekler.number("--rows", 50000);
    const int tur = secenekler.number("--rounds", 5);

    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("standin.db"));
    {
        zi::test::StandinProcess tohum({QStringLiteral("--demo"), QStringLiteral("--db"), yol});
        if (!tohum.start()) {
            std::fprintf(stderr, "bench_statement: %s\n", qPrintable(tohum.errorString()));
            return 1;
        }
    }
    if (!ekstreYaz(yol, satir))
        return 1;
    zi::test::StandinOturumu oturum({QStringLiteral("--db"), yol});
    if (!oturum.baslat()) {
        std::fprintf(stderr, "bench_statement: %s\n", qPrintable(oturum.hata()));
        return 1;
    }
    zi::rpc::Connection &bagc = oturum.bagc;
    oturum.sbilgi.setCARINO(kHesap);

    QTabWidget pencere;
    auto *sekme = new QWidget;
    pencere.addTab(sekme, QStringLiteral("Cari Ekstre"));
    auto *izgara = new zi::grid::GridView(sekme);
    (new QVBoxLayout(sekme))->addWidget(izgara);
    TMesgulGosterge gif;
    zi::dataset::Dataset EKSTRE;
    QAction H1;
    EkstreDenetcisi denetci(zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = oturum.baglam()},
                            EkstreDenetcisi::Kontroller{.sPageControl1 = &pencere,
                                                        .sccariekstre = sekme,
                                                        .gifekstre = &gif,
                                                        .cxGrid5 = izgara,
                                                        .EKSTRE = &EKSTRE,
                                                        .H1 = &H1},
                            nullptr);
    pencere.resize(1024, 768);
    pencere.show();

    // The least a screen does with the answer: fetch it and copy it into a dataset.
    auto taban = [&] {
        QElapsedTimer saat;
        saat.start();
        zi::dataset::Dataset veri;
        const KonusmaSonucu sonuc = Konus(bagc, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
            if (TDBXReader *r = c.CariEkstreVer(kHesap))
                veri.copyFrom(*r);
        });
        if (!sonuc)
            std::fprintf(stderr, "bench_statement: the baseline failed: %s\n", qPrintable(sonuc.HataMetni()));
        else if (veri.recordCount() != satir)
            std::fprintf(stderr, "bench_statement: the baseline read %d rows\n", veri.recordCount());
        return saat.nsecsElapsed() / 1e6;
    };
    // The tab: shown, loaded, balanced, the grid usable again and its first screen painted.
    zi::bench::GuiStallProbe sonda;
    auto ekstre = [&] {
        QElapsedTimer saat;
        saat.start();
        sonda.start();
        denetci.sccariekstreShow();
        QEventLoop dongu;
        QTimer bak;
        QObject::connect(&bak, &QTimer::timeout, &dongu, [&] {
            if (izgara->isEnabled() && izgara->isAttached() && !gif.isVisible())
                dongu.quit();
        });
        bak.start(1);
        dongu.exec();
        izgara->tableView()->viewport()->repaint();
        sonda.stop();
        if (EKSTRE.recordCount() != satir)
            std::fprintf(stderr, "bench_statement: the statement holds %d rows\n", EKSTRE.recordCount());
        return saat.nsecsElapsed() / 1e6;
    };

    taban();
    ekstre(); // warm-up: first connections, first paint
    std::vector<double> oranlar, durmalar;
    for (int i = 0; i < tur; ++i) {
        const double t = taban();
        const double e = ekstre();
        oranlar.push_back(e / t);
        durmalar.push_back(sonda.longestGapMs());
        std::printf(
            "round %d: dataset %.1f ms, statement tab %.1f ms (ratio %.2f), longest GUI stall %.1f ms at "
            "%.1f ms\n",
            i + 1, t, e, e / t, sonda.longestGapMs(), sonda.longestGapAtMs());
    }
    // The balance alone, on a copy of the rows the tab holds: the part of the work that is ours.
    zi::dataset::Table kopya = EKSTRE.table().clone();
    QElapsedTimer bakiyeSaati;
    bakiyeSaati.start();
    EkstreBakiyeHesapla(kopya);
    std::printf("running balance of %d rows alone: %.1f ms\n", satir, bakiyeSaati.nsecsElapsed() / 1e6);
    const zi::dataset::Table &son = EKSTRE.table();
    std::printf("%d rows; last balance %s %s; worst round: ratio %.2f, stall %.1f ms\n", satir,
                qPrintable(EKSTRE.displayText(son.rowCount() - 1, son.columnIndex(u"BAKIYE"))),
                qPrintable(son.string(son.rowCount() - 1, son.columnIndex(u"D"))),
                *std::max_element(oranlar.begin(), oranlar.end()),
                *std::max_element(durmalar.begin(), durmalar.end()));
    zi::bench::printGoal("statement_tab_vs_dataset_load", zi::bench::middle(oranlar), kOranHedefi);
    zi::bench::printGoal("gui_stall_statement_ms", zi::bench::middle(durmalar), kDurmaHedefiMs);
    return 0;
}
