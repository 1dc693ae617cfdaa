// Enter in the stock search box on a search that answers 100,000 rows, until the first screen of rows is
// painted, against the stand-in (--stock-count 100000 --search-limit 0): the real controller on its own
// controls. Beside it, in the same run, the bare cost of the same answer: a socket that sends the same
// request and reads the answer's bytes, simdjson parsing them, and the grid's own first paint of the same
// rows. A stall probe watches the GUI thread from the key press to the paint.
//
//   bench_stocksearch [--rounds N] [--stock-count N]      (3 rounds, 100000 items)
//
// The goals are read on the medians. Without a display the rounds run on the offscreen platform.
#include "bench/support/guistallprobe.h"
#include "bench/support/paired.h"
#include "bench/support/rounds.h"
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/protocol/answer.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"
#include "platform/transport/connection.h"
#include "platform/transport/socket.h"
#include "server/client/servermethods.h"
#include "server/data/wireform.h"
#include "tests/support/standinoturumu.h"
#include "ui/common/izgara.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/stock/stokdenetcisi.h"
#include "ui/stock/stokkolonlari.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <simdjson.h>
#include <vector>

using namespace zi::ui;

namespace {

// Waits for the next paint of `widget` to have ended; returns the time then, on `clock`.
double sonrakiBoyama(QWidget *widget, const QElapsedTimer &clock)
{
    struct Gozcu : QObject
    {
        bool boyandi = false;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && !boyandi)
                QTimer::singleShot(0, this, [this] { boyandi = true; }); // runs once the paint is done
            return false;
        }
    } gozcu;
    widget->installEventFilter(&gozcu);
    widget->update();
    if (!QTest::qWaitFor([&] { return gozcu.boyandi; }, 60000))
        std::fprintf(stderr, "bench_stocksearch: no paint came\n");
    widget->removeEventFilter(&gozcu);
    return double(clock.nsecsElapsed()) / 1e6;
}

// The stock tab's controls on a window of their own, wide enough for the wide column set.
struct Ekran
{
    Ekran(zi::rpc::Connection &bagc, TSonucBilgisi &sbilgi)
    {
        pencere.resize(1350, 700);
        auto *dikey = new QVBoxLayout(&pencere);
        araedit = new QLineEdit(&pencere);
        auto *ara = new QToolButton(&pencere);
        auto *temizle = new QToolButton(&pencere);
        auto *animasyon = new TMesgulGosterge(&pencere);
        sekmeler = new QTabWidget(&pencere);
        auto *sayfa = new QWidget;
        sekmeler->addTab(sayfa, QStringLiteral("Stok Listesi"));
        izgara = new zi::grid::GridView(sayfa);
        (new QVBoxLayout(sayfa))->addWidget(izgara);
        stok = new zi::dataset::Dataset(&pencere);
        dikey->addWidget(araedit);
        dikey->addWidget(animasyon);
        dikey->addWidget(sekmeler, 1);
        denetci = std::make_unique<StokDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = {.bag = &bagc, .bilgi = &sbilgi}},
            StokDenetcisi::Kontroller{.araedit = araedit,
                                      .SpeedButton2 = ara,
                                      .SpeedButton1 = temizle,
                                      .gifstokara = animasyon,
                                      .sPageControl1 = sekmeler,
                                      .sstoklistesi = sayfa,
                                      .cxGrid1 = izgara,
                                      .stok = stok},
            nullptr);
        denetci->MusteriTipiUygula(sbilgi.MusteriTipi());
        pencere.show();
        if (!QTest::qWaitForWindowExposed(&pencere))
            std::fprintf(stderr, "bench_stocksearch: the window was not shown\n");
    }
    QWidget pencere;
    QLineEdit *araedit;
    QTabWidget *sekmeler;
    zi::grid::GridView *izgara;
    zi::dataset::Dataset *stok;
    std::unique_ptr<StokDenetcisi> denetci;
};

struct Tur
{
    double ekranMs = 0, bosluk = 0, boslukAni = 0;
    double okumaMs = 0, cozumMs = 0, boyamaMs = 0;
    int satir = 0;
};

// The same request on a bare socket: greeting, request, the answer's bytes, simdjson over them.
QByteArray cipladakOku(quint16 port, const TSonucBilgisi &bilgi, Tur &tur)
{
    using zi::rpc::Socket;
    QElapsedTimer saat;
    saat.start();
    zi::rpc::TransferDeadline acilis(60000);
    Socket soket = Socket::connectTo(QStringLiteral("127.0.0.1"), port, acilis);
    const QByteArray merhaba = zi::rpc::encodeFrame(zi::rpc::encodeGreeting({QStringLiteral("tcp/ip"), {}}));
    soket.sendAll(merhaba.constData(), size_t(merhaba.size()), acilis);
    char baslik[4];
    soket.readExact(baslik, 4, acilis);
    std::vector<char> cevap(zi::rpc::readFrameHeader(baslik));
    soket.readExact(cevap.data(), cevap.size(), acilis);
    const QByteArray istekMetni =
        QByteArrayLiteral(R"({"method":"TServerMethods1.StokAraGetir","args":["",)") + Marshal(bilgi) + "]}";
    const QByteArray istek = zi::rpc::encodeFrame(istekMetni);
    zi::rpc::TransferDeadline cagri(600000);
    soket.sendAll(istek.constData(), size_t(istek.size()), cagri);
    soket.readExact(baslik, 4, cagri);
    const std::uint32_t uzunluk = zi::rpc::readFrameHeader(baslik);
    QByteArray govde(qsizetype(uzunluk + simdjson::SIMDJSON_PADDING), Qt::Uninitialized);
    soket.readExact(govde.data(), uzunluk, cagri);
    tur.okumaMs = double(saat.nsecsElapsed()) / 1e6;
    saat.restart();
    simdjson::dom::parser ayristirici;
    simdjson::dom::element kok;
    if (ayristirici.parse(govde.constData(), uzunluk, false).get(kok))
        std::fprintf(stderr, "bench_stocksearch: the answer is not JSON\n");
    tur.cozumMs = double(saat.nsecsElapsed()) / 1e6;
    govde.truncate(uzunluk);
    return govde;
}

// The grid's own first paint of the rows: attached to a filled dataset, until the paint has ended.
double izgaraBoyamasi(zi::dataset::Table &&tablo)
{
    QWidget pencere;
    pencere.resize(1350, 700);
    auto *izgara = new zi::grid::GridView(&pencere);
    (new QVBoxLayout(&pencere))->addWidget(izgara);
    izgara->setColumns(zi::ui::StokKolonlari());
    zi::ui::SaltOkunurListe(*izgara, 60, false);
    zi::dataset::Dataset veri;
    izgara->setDataset(&veri);
    izgara->detach();
    pencere.show();
    if (!QTest::qWaitForWindowExposed(&pencere))
        std::fprintf(stderr, "bench_stocksearch: the grid was not shown\n");
    veri.setData(std::move(tablo));
    veri.formatFloatFields();
    QElapsedTimer saat;
    saat.start();
    izgara->attach();
    return sonrakiBoyama(izgara->tableView()->viewport(), saat);
}

} // namespace

int main(int argc, char **argv)
{
    zi::bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    const zi::bench::Options secenekler(app.arguments(), "bench_stocksearch [--rounds N] [--stock-count N]");
    const int turlar = secenekler.number("--rounds", 3);
    const QString stokSayisi = secenekler.text("--stock-count", QStringLiteral("100000"));

    zi::test::StandinOturumu oturum({QStringLiteral("--demo"), QStringLiteral("--stock-count"), stokSayisi,
                                     QStringLiteral("--search-limit"), QStringLiteral("0")});
    if (!oturum.baslat(600000)) {
        std::fprintf(stderr, "bench_stocksearch: %s\n", qPrintable(oturum.hata()));
        return 1;
    }
    oturum.girisYap(standin::demo::kMachineDealer);
    zi::rpc::Connection &bagc = oturum.bagc;
    TSonucBilgisi &sbilgi = oturum.sbilgi;

    std::vector<double> oran, bosluk, ekran, ciplak;
    for (int t = 0; t < turlar; ++t) {
        Tur tur;
        {
            Ekran e(bagc, sbilgi);
            zi::bench::GuiStallProbe prob;
            QElapsedTimer saat;
            bool bitti = false;
            QObject::connect(e.denetci.get(), &StokDenetcisi::aramaBitti, [&] { bitti = true; });
            prob.start();
            saat.start();
            QTest::keyClick(e.araedit, Qt::Key_Return);
            if (!QTest::qWaitFor([&] { return bitti; }, 600000)) {
                std::fprintf(stderr, "bench_stocksearch: the search did not end\n");
                return 1;
            }
            tur.ekranMs = sonrakiBoyama(e.izgara->tableView()->viewport(), saat);
            prob.stop();
            tur.bosluk = prob.longestGapMs();
            tur.boslukAni = prob.longestGapAtMs();
            tur.satir = e.stok->recordCount();
        }
        const QByteArray cevap = cipladakOku(oturum.standin().port(), sbilgi, tur);
        const zi::rpc::Expect beklenen[] = {zi::rpc::Expect::Table};
        std::vector<zi::rpc::Value> degerler = zi::rpc::decodeAnswer(cevap, beklenen);
        tur.boyamaMs = izgaraBoyamasi(std::move(*degerler.front().tableData()));
        const double taban = tur.okumaMs + tur.cozumMs + tur.boyamaMs;
        std::printf("round %d: %d rows, Enter to painted %.1f ms (longest GUI gap %.1f ms at %.1f ms); bare "
                    "read %.1f ms + "
                    "parse %.1f ms + grid paint %.1f ms = %.1f ms\n",
                    t + 1, tur.satir, tur.ekranMs, tur.bosluk, tur.boslukAni, tur.okumaMs, tur.cozumMs,
                    tur.boyamaMs, taban);
        std::fflush(stdout);
        oran.push_back(tur.ekranMs / taban);
        bosluk.push_back(tur.bosluk);
        ekran.push_back(tur.ekranMs);
        ciplak.push_back(taban);
    }
    std::printf("median: Enter to painted %.1f ms, bare read + parse + grid paint %.1f ms\n",
                zi::bench::median(ekran), zi::bench::median(ciplak));
    std::printf("GOAL stock_search_vs_bare: %.2f <= 2.00 %s\n", zi::bench::median(oran),
                zi::bench::median(oran) <= 2.0 ? "ok" : "MISSED");
    zi::bench::printGoal("stock_search_gui_stall_ms", zi::bench::median(bosluk), 50);
    return 0;
}
