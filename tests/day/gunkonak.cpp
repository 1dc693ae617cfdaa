#include "tests/day/gunkonak.h"

#include "server/shared/bitir.h"
#include "server/shared/kimlik.h"
#include "tests/day/gun.h"
#include "tests/day/gunler.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/programortami.h"
#include "ui/customers/raporindir.h"
#include "ui/shell/baslangic.h"
#include "ui/statement/makbuz.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdlib>

using namespace zi::ui;

namespace zi::gun {
namespace {

// A loaded two-core machine under AddressSanitizer is many times slower than a desk: a step's time is a
// guard against a hang, not a speed goal (the benchmark measures).
constexpr int kAdimSuresiMs = 90000;
// A message box no step answers: the day has met something it did not expect.
constexpr int kMesajSuresiMs = 10000;

} // namespace

int GunuCalistir(int argc, char *argv[], AdimGozlemcisi gozlemci)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the web views share OpenGL contexts
    QApplication uygulama(argc, argv);
    QString gunAdi, klasor, ariza, gecikme;
    QStringList standinEki;
    const QStringList a = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < a.size(); i += 2) {
        if (a[i] == QLatin1String("--gun"))
            gunAdi = a[i + 1];
        else if (a[i] == QLatin1String("--klasor"))
            klasor = a[i + 1];
        else if (a[i] == QLatin1String("--ariza"))
            ariza = a[i + 1];
        else if (a[i] == QLatin1String("--gecikme"))
            gecikme = a[i + 1];
        else if (a[i] == QLatin1String("--standin"))
            standinEki << a[i + 1];
    }
    GunTanimi tanim = GunVer(gunAdi, ariza);
    if (tanim.adimlar.empty() || klasor.isEmpty() || !QDir().mkpath(klasor)) {
        zi::test::HataYaz(
            QStringLiteral("day"),
            QStringLiteral(
                "usage: --gun bayi|bayi_yeniden|yonetici --klasor DIR [--gecikme MS] [--ariza ara|cagri] "
                "[--standin ARG]..."));
        return 2;
    }
    QStringList standinArgumanlari = {
        QStringLiteral("--demo"), QStringLiteral("--db"), QDir(klasor).filePath(QStringLiteral("standin.db")),
        QStringLiteral("--machine"), BilgisayarIdAl() + QLatin1Char('=') + tanim.kullanici};
    if (!gecikme.isEmpty())
        standinArgumanlari << QStringLiteral("--latency") << gecikme;
    standinArgumanlari << standinEki;
    zi::test::StandinProcess standin(standinArgumanlari);
    if (!standin.start(60000)) {
        zi::test::HataYaz(QStringLiteral("day"), standin.errorString());
        return 1;
    }
    Yaz(QStringLiteral("day %1 (stand-in on ports %2 and %3)")
            .arg(gunAdi)
            .arg(standin.port())
            .arg(standin.httpPort()));
    zi::test::UclariStandineYonelt(standin.port(), standin.httpPort());

    Gun gun(tanim.kullanici, klasor, standin);
    // The program's own end (the close question, "Vazgeç") becomes a step's sign; the window stays where
    // the program would have ended.
    ProgramBitirmeKancasi kanca([&gun](int kod) { gun.gunVerisi(QStringLiteral("bitis_kodu")) = kod; });
    // The system's viewer is the seam: the day sees what it would have been handed.
    BelgeAciciKapsami belgeAcici([&gun](const QString &yol) {
        gun.gunVerisi(QStringLiteral("makbuz")) = yol;
        return true;
    });
    PdfAciciKapsami pdfAcici([&gun](const QString &yol) {
        QVariant &acilanlar = gun.gunVerisi(QStringLiteral("raporlar"));
        acilanlar = acilanlar.toStringList() << yol;
        return true;
    });
    std::vector<zi::test::KosuAdimi> adimlar;
    for (Adim &adim : tanim.adimlar)
        adimlar.push_back({adim.ad, [&gun, yap = std::move(adim.yap)] { return yap(gun); }});
    QElapsedTimer saat;
    zi::test::AdimSurucusu surucu(
        gun, std::move(adimlar),
        {.kaynak = QStringLiteral("day"),
         .adimSuresiMs = kAdimSuresiMs,
         .mesajSuresiMs = kMesajSuresiMs,
         .gozlemci =
             [&](const QString &adim, AdimOlayi olay) {
                 if (olay == AdimOlayi::Basladi) {
                     Yaz(QStringLiteral("ADIM ") + adim);
                     saat.start();
                 } else if (olay == AdimOlayi::Bitti) {
                     Yaz(QStringLiteral("ADIM_BITTI %1 %2").arg(adim).arg(saat.elapsed()));
                 }
                 if (gozlemci)
                     gozlemci(gun, adim, olay);
             },
         // Leaving a modal loop would reject its window and let the program go on by itself: a day that
         // ends, ends here.
         .bitir =
             [&gun](int kod) {
                 gun.standin().stop();
                 std::_Exit(kod);
             }});
    ProgramiCalistir(uygulama);
    // The driver ends the process once the day is over: a program that ended by itself cut the day short.
    zi::test::HataYaz(QStringLiteral("day"), QStringLiteral("the program ended in step ") + gun.adim());
    return 1;
}

} // namespace zi::gun
