// The seller's people's screens against the stand-in: how long ten thousand accounts take to stand painted
// in the customer selection, beside loading the same answer into a dataset; and how long the GUI thread
// stands still while each call of the customer selection, the reports window and the requests waits on a
// slow server.
//
//   bench_customers [--latency MS] [--rounds N]      (150 ms, 5 rounds)
//
// The stand-in's database is the demo data set with accounts added up to 10,000. The listing is timed
// from Enter in the search box until the grid has painted its rows, on a fast stand-in; its baseline is
// the same search through the typed client with its reader copied into a dataset. The stall rounds run on
// a stand-in that waits MS before every answer, with a probe ticking on the GUI thread every 5 ms; every
// prompt (dates, messages) is answered at once. Goals are read on the median round.
#include "bench/support/guistallprobe.h"
#include "bench/support/rounds.h"
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/baglantiac.h"
#include "server/shared/istem.h"
#include "server/shared/kimlik.h"
#include "standin/core/database.h"
#include "standin/core/seed.h"
#include "tests/support/standinoturumu.h"
#include "ui/customers/raporindir.h"
#include "ui/customers/seccari.h"
#include "ui/reports/raporform.h"
#include "ui/requests/kullanicikayit.h"
#include "ui/requests/mailform.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zi::ui;

namespace {

constexpr int kHesapSayisi = 10000;
constexpr double kOranHedefi = 2.0;
constexpr double kDurmaHedefiMs = 50;

// The demo data set, then accounts of the three sellers up to kHesapSayisi.
bool veritabaniHazirla(const QString &yol)
{
    try {
        standin::Database db(yol);
        standin::createSchema(db);
        standin::seedDemo(db, standin::SeedOptions{50});
        const int eksik = kHesapSayisi - db.scalar(QStringLiteral("SELECT COUNT(*) FROM cari")).toInt();
        db.run(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO cari(carino, carikod, cariadi, arama, saticino, yetkili, adres1, adres2, "
                   "ilce, il, "
                   "ulke, tel1, fax1, gsm, email, vergidairesi, vergino, anagrup, altgrup, ozelkod, kod1, "
                   "indirim, vade) SELECT 20000 + i, printf('120.09.%05d', i), 'Bayi ' || i || ' Otomotiv', "
                   "'120.09.' || i || ' BAYI ' || i || ' OTOMOTIV', 1 + i % 3, 'Yetkili ' || i, "
                   "'Sanayi Sitesi ' || (i % 40) || '. Blok', 'Kat 1', 'Merkez', 'Ankara', 'Türkiye', "
                   "'0312 555 00 00', '0312 555 00 01', '0532 100 00 00', 'info@bayi' || i || '.com.tr', "
                   "'Ankara V.D.', printf('%010d', 2000000000 + i), 'Bayi', 'Bölge ' || (1 + i % 4), 'B', "
                   "'K' || i, (i % 3) * 5.0, 30 FROM n"),
               {eksik});
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM cari")).toInt() == kHesapSayisi;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_customers: %s\n", e.what());
        return false;
    }
}

// Counts the paintings of a widget.
class BoyaSayaci : public QObject
{
public:
    explicit BoyaSayaci(QWidget *w) { w->installEventFilter(this); }
    int sayi = 0;

protected:
    bool eventFilter(QObject *, QEvent *olay) override
    {
        if (olay->type() == QEvent::Paint)
            ++sayi;
        return false;
    }
};

struct Liste
{
    std::vector<double> yukleme, boyali;
};

// Ten thousand accounts: the dataset load of the answer, and the window's listing until painted.
bool listeOlc(zi::rpc::Connection &bag, const TSonucBilgisi &bilgi, int turlar, Liste &l)
{
    for (int t = 0; t < turlar; ++t) {
        QElapsedTimer saat;
        saat.start();
        zi::dataset::Dataset veri;
        const KonusmaSonucu sonuc = Konus(bag, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
            veri.copyFrom(*c.CariAra(Kopya(bilgi), QString()));
        });
        l.yukleme.push_back(double(saat.nsecsElapsed()) / 1e6);
        if (!sonuc || veri.recordCount() != kHesapSayisi) {
            std::fprintf(stderr, "bench_customers: %d accounts loaded %s\n", veri.recordCount(),
                         qPrintable(sonuc.HataMetni()));
            return false;
        }

        TSonucBilgisi kayit;
        kayit.Kopyala(bilgi);
        Tseccari w(nullptr, Baglam{&bag, &kayit});
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) {
            std::fprintf(stderr, "bench_customers: the window did not come up\n");
            return false;
        }
        BoyaSayaci boya(w.cxGrid1->tableView()->viewport());
        saat.restart();
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        const int once = boya.sayi;
        if (!QTest::qWaitFor([&] { return boya.sayi > once; }, 10000) ||
            w.CARILER->recordCount() != kHesapSayisi) {
            std::fprintf(stderr, "bench_customers: the list did not come\n");
            return false;
        }
        l.boyali.push_back(double(saat.nsecsElapsed()) / 1e6);
        std::printf("round %d: answer into a dataset %.1f ms; Enter to the rows painted %.1f ms\n", t + 1,
                    l.yukleme.back(), l.boyali.back());
    }
    return true;
}

// The longest stand-still of the GUI thread during `is`, which returns once its work has ended.
double durma(const std::function<void()> &is)
{
    zi::bench::GuiStallProbe sonda;
    sonda.start();
    is();
    sonda.stop();
    return sonda.longestGapMs();
}

} // namespace

int main(int argc, char *argv[])
{
    zi::bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    const zi::bench::Options secenekler(app.arguments(), "bench_customers [--latency MS] [--rounds N]");
    const QString gecikme = secenekler.text("--latency", QStringLiteral("150"));
    const int turlar = secenekler.number("--rounds", 5);

    QTemporaryDir klasor;
    const QString db = klasor.filePath(QStringLiteral("cariler.db"));
    // The reports go to a documents folder of the run's own.
    qputenv("HOME", QFile::encodeName(klasor.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(klasor.filePath(QStringLiteral("config"))));
    if (!klasor.isValid() || !veritabaniHazirla(db))
        return 1;
    const QString makine = BilgisayarIdAl() + QLatin1Char('=') + QLatin1String(standin::demo::kDealerUser);
    zi::test::StandinOturumu hizli({QStringLiteral("--db"), db});
    zi::test::StandinOturumu yavas({QStringLiteral("--db"), db, QStringLiteral("--latency"), gecikme,
                                    QStringLiteral("--machine"), makine});
    if (!hizli.baslat() || !yavas.baslat()) {
        std::fprintf(stderr, "bench_customers: %s%s\n", qPrintable(hizli.hata()), qPrintable(yavas.hata()));
        return 1;
    }

    // Every prompt answered at once: the dates with today, messages with OK.
    IstemYanitlayiciKapsami yanitlar([](const Istem &i) {
        return i.tur == Istem::Tur::Diyalog ? int(QDialog::Accepted) : int(TModalResult::mrOk);
    });
    PdfAciciKapsami pdf([](const QString &) { return true; });

    const TSonucBilgisi yonetici = hizli.Giris(standin::demo::kMachineManager);
    std::printf("%d accounts; %d rounds\n", kHesapSayisi, turlar);
    Liste liste;
    if (!listeOlc(hizli.bagc, yonetici, turlar, liste))
        return 1;
    const double oran = zi::bench::middle(liste.boyali) / zi::bench::middle(liste.yukleme);
    std::printf("listing: answer into a dataset median %.1f ms; Enter to the rows painted median %.1f ms\n",
                zi::bench::middle(liste.yukleme), zi::bench::middle(liste.boyali));

    zi::rpc::Connection &bag = yavas.bagc;
    std::printf("stand-in: %s ms before every answer; the probe ticks every 5 ms\n", qPrintable(gecikme));
    struct Eylem
    {
        const char *ad;
        std::function<void()> is;
        std::vector<double> durmalar;
    };
    TSonucBilgisi kayit;
    kayit.Kopyala(yonetici);
    Tseccari secim(nullptr, Baglam{&bag, &kayit});
    secim.show();
    Traporform raporlar(nullptr, Baglam{&bag, &kayit});
    raporlar.tarih1->setDate(QDate::currentDate().addDays(-120));
    std::vector<Eylem> eylemler = {
        {"gui_stall_counters_ms",
         [&] {
             secim.SepetSayisiYaz();
             secim.TusSonuclari();
         },
         {}},
        {"gui_stall_account_list_ms", [&] { QTest::keyClick(secim.Edit1, Qt::Key_Return); }, {}},
        {"gui_stall_status_list_ms", [&] { secim.alinditus->click(); }, {}},
        {"gui_stall_report_pdf_ms", [&] { secim.CariTopluAlacak1->trigger(); }, {}},
        {"gui_stall_reports_window_ms",
         [&] {
             raporlar.SiparisRaporuGetir();
             raporlar.StokRaporuGetir();
         },
         {}},
        {"gui_stall_password_request_ms",
         [&] {
             auto d = Tkullanicikayit::Ac(nullptr, Baglam{&bag, &kayit});
             if (!d)
                 return;
             for (QLineEdit *k : d->findChildren<QLineEdit *>())
                 if (k->text().isEmpty())
                     k->setText(QStringLiteral("bench"));
             d->Button1Click();
         },
         {}},
        {"gui_stall_mail_ms",
         [&] {
             auto d = std::make_unique<Tmailform>(nullptr, Baglam{&bag, &kayit});
             d->baslik->setText(QStringLiteral("bench"));
             d->konu->setPlainText(QStringLiteral("bench"));
             QSignalSpy bitti(d.get(), &Tmailform::gonderimBitti);
             d->Button1Click();
             if (!QTest::qWaitFor([&] { return bitti.count() > 0; }, 30000))
                 std::fprintf(stderr, "bench_customers: the mail's send did not end\n");
         },
         {}},
    };
    for (int t = 0; t < turlar; ++t) {
        for (Eylem &e : eylemler)
            e.durmalar.push_back(durma(e.is));
    }
    for (const Eylem &e : eylemler)
        std::printf("%s: longest GUI gap median %.1f ms, worst round %.1f ms\n", e.ad,
                    zi::bench::middle(e.durmalar), *std::max_element(e.durmalar.begin(), e.durmalar.end()));

    zi::bench::printGoal("accounts_10000_painted_vs_dataset_load", oran, kOranHedefi);
    for (const Eylem &e : eylemler)
        zi::bench::printGoal(e.ad, zi::bench::middle(e.durmalar), kDurmaHedefiMs);
    return 0;
}
