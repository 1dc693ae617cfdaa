// The basket tab with 1,000 lines against the stand-in, in the real main window:
//  - the tab shown until its rows are in, totalled and painted, beside the same member (SepetVer2) called
//    on one connection opened before the rounds and its answer loaded into a dataset, while another thread
//    asks for the overdue-balance warning as the tab does: the stand-in's queries and answers are in both
//    sides, so the ratio is the client's own work (its connection, the hand-over from the pool thread, the
//    totals, the attach and the first paint) over the baseline. The two run in
//    turn, after a warm-up of each. The tab's end is seen when it happens (a paint of the grid that shows
//    the rows, and the event loop back), never by polling with sleeps, which would add their own wait;
//  - "Hepsini Seç" with the stand-in answering after 20 ms, beside 1,000 calls of SepetSecimGuncelle one
//    after another on one open connection; a stall probe watches the GUI thread meanwhile, and the grid's
//    paints during the run are counted (the ticks appear line by line).
//
//   bench_basket [--lines N] [--latency MS] [--rounds N]      (1000 lines, 20 ms, 15 rounds of the tab)
//
// The basket is filled once into a database file, which two stand-ins then serve: one answering at once,
// one answering after the latency. Without a display the rounds run on the offscreen platform.
#include "bench/support/guistallprobe.h"
#include "bench/support/paired.h"
#include "bench/support/rounds.h"
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "server/conversation/konusma.h"
#include "server/shared/istem.h"
#include "tests/support/anapencereoturumu.h"
#include "tests/support/standinoturumu.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace zi::ui;

namespace {

void bitir(const char *neden)
{
    std::fprintf(stderr, "bench_basket: %s\n", neden);
    std::exit(1);
}

// Counts the paints of a widget and the longest time without one.
struct BoyamaSayaci : QObject
{
    explicit BoyamaSayaci(const QElapsedTimer &saat)
        : m_saat(saat)
    {}
    int sayi = 0;
    double enUzunMs = 0;
    double sonMs = 0;
    void bitti() { enUzunMs = std::max(enUzunMs, double(m_saat.nsecsElapsed()) / 1e6 - sonMs); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++sayi;
            bitti();
            sonMs = double(m_saat.nsecsElapsed()) / 1e6;
        }
        return false;
    }

private:
    const QElapsedTimer &m_saat;
};

// The real main window, logged in as the demo dealer at the stand-in `s`, with its basket tab on show.
struct Ekran
{
    explicit Ekran(zi::test::StandinProcess &s)
        : oturum(s, {.makine = standin::demo::kMachineDealer, .boyut = {1350, 700}})
        , f(&oturum.pencere())
    {
        if (!oturum.hazir())
            bitir(qPrintable(oturum.hata()));
    }

    // Shows the basket tab and waits until its rows are in.
    void sepetiGoster()
    {
        f->Yerlesim().sPageControl1->setCurrentWidget(f->Yerlesim().sstoklistesi);
        f->Yerlesim().sPageControl1->setCurrentWidget(f->Yerlesim().ssepet);
        if (!QTest::qWaitFor([&] { return yuklendi(); }, 120000))
            bitir("the basket did not load");
    }
    bool yuklendi() const
    {
        return f->Yerlesim().cxGrid2->isEnabled() && f->Yerlesim().cxGrid2->isAttached() &&
               !f->Yerlesim().gifsepet->isVisible();
    }
    QString genelToplam() const
    {
        return f->Yerlesim().ssepet->findChild<QLabel *>(QStringLiteral("geneltoplaml"))->text();
    }

    zi::test::AnaPencereOturumu oturum;
    zi::ui::TForm1 *f;
};

// The end of a showing: the first paint of the grid's viewport made once `yuklendi` holds (the rows in,
// totalled, the grid attached), and the event loop back after it. Times in ms after `basla`; the rows'
// arrival is marked by `satirlarGeldi` (the dataset's new content).
class IlkBoyama : public QObject
{
public:
    explicit IlkBoyama(std::function<bool()> yuklendi)
        : m_yuklendi(std::move(yuklendi))
    {}
    void basla() { m_saat.start(); }
    void satirlarGeldi()
    {
        if (m_yuklendiMs < 0)
            m_yuklendiMs = simdi();
    }
    bool bekle(int zamanAsimiMs)
    {
        QTimer::singleShot(zamanAsimiMs, &m_dongu, &QEventLoop::quit);
        if (m_bittiMs < 0)
            m_dongu.exec();
        return m_bittiMs >= 0;
    }
    double yuklendiMs() const { return m_yuklendiMs; }
    double boyamaMs() const { return m_boyamaMs; }
    double bittiMs() const { return m_bittiMs; }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && m_boyamaMs < 0 && m_yuklendi()) {
            m_boyamaMs = simdi();
            QTimer::singleShot(0, this, [this] {
                m_bittiMs = simdi();
                m_dongu.quit();
            });
        }
        return false;
    }

private:
    double simdi() const { return double(m_saat.nsecsElapsed()) / 1e6; }

    QElapsedTimer m_saat;
    std::function<bool()> m_yuklendi;
    QEventLoop m_dongu;
    double m_yuklendiMs = -1;
    double m_boyamaMs = -1;
    double m_bittiMs = -1;
};

} // namespace

int main(int argc, char **argv)
{
    zi::bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    // The login's dialog is accepted; a message box would be a failure of the run, and is printed.
    IstemYanitlayiciKapsami istemler([](const Istem &i) {
        if (i.tur == Istem::Tur::Diyalog)
            return int(QDialog::Accepted);
        std::fprintf(stderr, "bench_basket: message: %s\n", qPrintable(i.metin));
        return int(TModalResult::mrOk);
    });
    const zi::bench::Options secenekler(app.arguments(),
                                        "bench_basket [--lines N] [--latency MS] [--rounds N]");
    const int satirlar = secenekler.number("--lines", 1000);
    const int turlar = secenekler.number("--rounds", 15);
    const QString gecikme = secenekler.text("--latency", QStringLiteral("20"));
    QTemporaryDir klasor;
    const QString vt = klasor.filePath(QStringLiteral("sepet.db"));
    TSonucBilgisi sbilgi;

    // The basket of the demo dealer, filled to the number of lines asked for.
    {
        zi::test::StandinOturumu hazirlik({QStringLiteral("--demo"), QStringLiteral("--db"), vt});
        if (!hazirlik.baslat(120000))
            bitir(qPrintable(hazirlik.hata()));
        sbilgi.Kopyala(hazirlik.Giris(standin::demo::kMachineDealer));
        hazirlik.sor([&](TServerMethods1Client &istemci) {
            const zi::dataset::Table stok = istemci.StokAraGetir(QString(), Kopya(sbilgi));
            const int no = stok.columnIndex(u"STOK_STOKNO");
            const int mevcut = istemci.SepetVer2(sbilgi.CARINO()).rowCount();
            for (int i = mevcut; i < satirlar; ++i) {
                if (istemci.SepetEkle2(Kopya(sbilgi), sbilgi.CARINO(), stok.int32(i % stok.rowCount(), no),
                                       QString(), QString(), 1 + i % 7, 20, 10.0 + i % 300, 5,
                                       sbilgi.Sirano(), 0, 0, 0, 0) != 1)
                    bitir("a line was not added");
            }
        });
    }

    // The tab shown, against loading the same answer into a dataset.
    zi::bench::PairedRatio sekmeOrani;
    double acilisMs = 0;
    {
        zi::test::StandinOturumu hizli({QStringLiteral("--demo"), QStringLiteral("--db"), vt});
        if (!hizli.baslat(120000))
            bitir(qPrintable(hizli.hata()));
        const zi::rpc::Connection &bagc = hizli.bagc;
        auto ekran = std::make_unique<Ekran>(hizli.standin());
        int tur = 0;
        // Where a round's time goes, in the rounds that count: until the rows are in (the call and the
        // dataset, as the baseline does them, on the tab's own connection), then until the painting that
        // shows them (the totals, the grid's attach, the layout), then the painting itself.
        std::vector<double> gelis, boyamaya, boyamaSuresi;
        // One connection, opened once: each round is the call and the dataset, as the tab's own work is.
        auto acik = bagc.clone();
        acik->open();
        TServerMethods1Client acikIstemci(*acik);
        const auto veriyeYukle = [&] {
            QElapsedTimer saat;
            saat.start();
            // The tab asks for the overdue-balance warning at the same time, on a thread and a connection of
            // its own: the stand-in serves that query beside the basket's, so the baseline has it served too
            // (the same conversation, left out of the time once the basket's rows are in, as the tab's is).
            std::thread uyari([&] {
                // Whatever fails, the tab shows nothing either.
                static_cast<void>(Konus(bagc, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
                    c.CariVadeGunGecmismiBul(sbilgi.CARINO());
                }));
            });
            zi::dataset::Dataset veri;
            veri.setData(acikIstemci.SepetVer2(sbilgi.CARINO()));
            veri.formatFloatFields();
            const double taban = double(saat.nsecsElapsed()) / 1e6;
            uyari.join();
            std::printf("  SepetVer2 on the open connection into a dataset %.1f ms\n", taban);
            return taban;
        };
        const auto sekmeyiGoster = [&] {
            QWidget *alan = ekran->f->Yerlesim().cxGrid2->tableView()->viewport();
            IlkBoyama boyama([&] { return ekran->yuklendi(); });
            alan->installEventFilter(&boyama);
            const QMetaObject::Connection geldi =
                QObject::connect(ekran->f->Yerlesim().sepet, &zi::dataset::Dataset::contentReset, &boyama,
                                 [&] { boyama.satirlarGeldi(); });
            zi::bench::GuiStallProbe prob;
            prob.start();
            boyama.basla();
            ekran->f->Yerlesim().sPageControl1->setCurrentWidget(ekran->f->Yerlesim().ssepet);
            if (!boyama.bekle(60000))
                bitir("the basket did not load or was not painted");
            prob.stop();
            alan->removeEventFilter(&boyama);
            QObject::disconnect(geldi);
            const double sekme = boyama.bittiMs();
            if (tur) {
                gelis.push_back(boyama.yuklendiMs());
                boyamaya.push_back(boyama.boyamaMs() - boyama.yuklendiMs());
                boyamaSuresi.push_back(sekme - boyama.boyamaMs());
            }
            std::printf("  rows in after %.1f ms, the painting that shows them began at %.1f ms\n",
                        boyama.yuklendiMs(), boyama.boyamaMs());
            // The first round warms both sides up and is left out of the verdict.
            std::printf("%s %d: %d lines, tab shown, totalled (%s) and painted %.1f ms (longest GUI gap "
                        "%.1f ms)\n",
                        tur ? "round" : "warm-up", tur, ekran->f->Yerlesim().sepet->recordCount(),
                        qPrintable(ekran->genelToplam()), sekme, prob.longestGapMs());
            std::fflush(stdout);
            ++tur;
            ekran->f->Yerlesim().sPageControl1->setCurrentWidget(ekran->f->Yerlesim().sstoklistesi);
            // The stock list's own paint, away from the next round's clock.
            QTest::qWait(50);
            return sekme;
        };
        sekmeOrani = zi::bench::pairedMeasured(sekmeyiGoster, veriyeYukle, turlar);
        std::printf(
            "median of the tab's parts: rows in %.1f ms, then %.1f ms to the painting that shows them, "
            "which takes %.1f ms\n",
            zi::bench::middle(gelis), zi::bench::middle(boyamaya), zi::bench::middle(boyamaSuresi));
        acik->close();
        // What the tab does that the baseline does not: its own connection, opened for each load.
        std::vector<double> acilislar;
        for (int i = 0; i < turlar; ++i) {
            QElapsedTimer saat;
            saat.start();
            auto c = bagc.clone();
            c->open();
            acilislar.push_back(double(saat.nsecsElapsed()) / 1e6);
        }
        acilisMs = zi::bench::middle(acilislar);
        ekran.reset();
    }

    // "Hepsini Seç" on a slow line, against the same calls on one open connection.
    double hepsi = 0, tekBaglanti = 0, hepsiBosluk = 0, hepsiBoslukIslemci = 0, boyamasiz = 0;
    int boyamalar = 0, secili = 0;
    {
        zi::test::StandinOturumu yavas(
            {QStringLiteral("--demo"), QStringLiteral("--db"), vt, QStringLiteral("--latency"), gecikme});
        if (!yavas.baslat(120000))
            bitir(qPrintable(yavas.hata()));
        const zi::rpc::Connection &bagc = yavas.bagc;
        Ekran e(yavas.standin());
        e.sepetiGoster();
        const zi::dataset::Dataset &sepet = *e.f->Yerlesim().sepet;
        std::vector<int> siranolar;
        for (int s = 0; s < sepet.recordCount(); ++s)
            siranolar.push_back(sepet.value(s, sepet.fieldIndex(u"SIRANO")).toInt());

        QElapsedTimer saat;
        saat.start();
        {
            auto c = bagc.clone();
            c->open();
            TServerMethods1Client istemci(*c);
            for (int sirano : siranolar)
                istemci.SepetSecimGuncelle(sirano, 0);
        }
        tekBaglanti = double(saat.nsecsElapsed()) / 1e6;

        zi::bench::GuiStallProbe prob;
        prob.start();
        saat.restart();
        BoyamaSayaci sayac(saat);
        e.f->Yerlesim().cxGrid2->tableView()->viewport()->installEventFilter(&sayac);
        e.f->Yerlesim().ssepet->findChild<QPushButton *>(QStringLiteral("Button4"))->click();
        hepsi = double(saat.nsecsElapsed()) / 1e6;
        prob.stop();
        sayac.bitti();
        hepsiBosluk = prob.longestGapMs();
        hepsiBoslukIslemci = prob.longestGapCpuMs();
        boyamalar = sayac.sayi;
        boyamasiz = sayac.enUzunMs;
        for (int s = 0; s < sepet.recordCount(); ++s)
            secili += sepet.value(s, sepet.fieldIndex(u"SEC")).toInt() == 1;
        std::printf(
            "\"Hepsini Seç\" on %zu lines at %s ms an answer: %.1f ms, %d ticked, %d paints of the grid "
            "meanwhile, at most %.1f ms apart (longest GUI gap %.1f ms, the GUI thread's CPU time in it "
            "%.1f ms); the same calls on one connection %.1f ms\n",
            siranolar.size(), qPrintable(gecikme), hepsi, secili, boyamalar, boyamasiz, hepsiBosluk,
            hepsiBoslukIslemci, tekBaglanti);
    }

    std::printf("median: tab %.1f ms, SepetVer2 on the open connection into a dataset %.1f ms; a connection "
                "opened %.1f ms\n",
                sekmeOrani.oursSeconds, sekmeOrani.baselineSeconds, acilisMs);
    zi::bench::printGoal("basket_tab_vs_dataset_load", sekmeOrani, 1.3);
    const double secimOrani = hepsi / tekBaglanti;
    std::printf("GOAL select_all_vs_one_connection: %.2f <= 2.50 %s\n", secimOrani,
                secimOrani <= 2.5 ? "ok" : "MISSED");
    zi::bench::printGoal("select_all_gui_stall_ms", hepsiBosluk, 50);
    // Progress the dealer sees: the ticks come line by line, never half a second apart.
    zi::bench::printGoal("select_all_longest_without_a_paint_ms", boyamasiz, 500);
    return 0;
}
