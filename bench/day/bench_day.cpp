// Both users' days on a slow line: the stand-in answers every call after 150 ms, and each day runs in its
// own process with a fresh home (the day host, tests/day/gunkonak.h). Around each step a probe watches the
// GUI thread for the program's own time only: the step's checks (reading the stand-in's database, the saved
// files) run between the probe's stops and starts, so they are not counted as the program's stalls. The
// ticker must keep moving through every step that lasts longer than a glance. Each day runs a few times
// (--rounds, 3), each in a fresh process, and a step's figure is the median of its rounds: a stall the
// program makes comes back in every round, a moment the machine gave the thread no core does not.
//
//   GOAL day_<user>_<step>_stall_ms      the longest the window could not paint in that step (median)
//   GOAL day_<user>_longest_stall_ms     the longest of those over the whole day
//   GOAL day_<user>_ticker_still_steps   steps over 200 ms in which the ticker did not move, in any round
//
// After each step's goal: the spread of its rounds, and the GUI thread's own CPU time within the longest
// gap of each round (a gap far longer than its CPU time was a wait, not work).
#include "bench/support/guistallprobe.h"
#include "bench/support/rounds.h"
#include "tests/day/gun.h"
#include "tests/day/gunkonak.h"
#include "tests/support/programortami.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/shell/anapencere.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

using namespace zi::ui;

namespace {

// One frame at 60 Hz: no step may cost the window a frame.
constexpr double kDuraklamaHedefiMs = 16.7;
constexpr qint64 kKaymasiGerekenMs = 200;
constexpr const char *kGecikmeMs = "150";

QImage tickerResmi()
{
    zi::ui::TForm1 *ana = zi::gun::Gun::anaPencere();
    return ana && ana->Yerlesim().kayanyazi ? ana->Yerlesim().kayanyazi->Picture() : QImage();
}

// The child: one day, measured step by step.
int gunuOlc(int argc, char *argv[])
{
    zi::bench::GuiStallProbe probe;
    double adimdaEnUzun = 0;
    double enUzununIslemcisi = 0;
    QElapsedTimer saat;
    QImage ticker;
    return zi::gun::GunuCalistir(
        argc, argv, [&](zi::gun::Gun &g, const QString &adim, zi::gun::AdimOlayi olay) {
            switch (olay) {
            case zi::gun::AdimOlayi::Basladi:
                adimdaEnUzun = enUzununIslemcisi = 0;
                probe.setObjectName(g.kullanici().toLower() + QLatin1Char(' ') + adim);
                saat.start();
                ticker = tickerResmi();
                probe.start();
                break;
            case zi::gun::AdimOlayi::Cagriliyor:
                if (probe.isRunning()) {
                    probe.stop();
                    if (probe.longestGapMs() > adimdaEnUzun) {
                        adimdaEnUzun = probe.longestGapMs();
                        enUzununIslemcisi = probe.longestGapCpuMs();
                    }
                }
                break;
            case zi::gun::AdimOlayi::Cagrildi:
                probe.start();
                break;
            case zi::gun::AdimOlayi::Bitti: {
                zi::gun::Yaz(QStringLiteral("STEP %1 %2 %3")
                                 .arg(adim)
                                 .arg(adimdaEnUzun, 0, 'f', 1)
                                 .arg(enUzununIslemcisi, 0, 'f', 1));
                // A step that began before the main window stood has no ticker to watch.
                const qint64 sure = saat.elapsed();
                if (sure > kKaymasiGerekenMs && !ticker.isNull()) {
                    const QImage simdi = tickerResmi();
                    zi::gun::Yaz(
                        QStringLiteral("TICKER %1 %2 ms %3")
                            .arg(adim)
                            .arg(sure)
                            .arg(simdi != ticker ? QStringLiteral("moved") : QStringLiteral("STILL")));
                }
                break;
            }
            }
        });
}

// One step's rounds: the longest gap of each and the GUI thread's CPU time within it.
struct AdimTurlari
{
    std::vector<double> bosluk;
    std::vector<double> islemci;
};

// Runs one day in a child; adds each step's figures to `adimlar` (their order to `sira`) and counts the
// steps whose ticker stood still. False when the day did not pass.
bool gunuBirKezCalistir(const QString &gun, const QString &klasor, int tur, QStringList &sira,
                        std::map<QString, AdimTurlari> &adimlar, int &duran)
{
    QDir(klasor).removeRecursively();
    QProcess p;
    p.setProcessEnvironment(zi::test::ProgramOrtami(klasor + QStringLiteral("/ev")));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gun"), gun, QStringLiteral("--klasor"), klasor, QStringLiteral("--gecikme"),
             QString::fromLatin1(kGecikmeMs)});
    const bool bitti = p.waitForFinished(600000);
    if (!bitti) {
        p.kill();
        p.waitForFinished();
    }
    const QString cikti = QString::fromUtf8(p.readAll());
    static const QRegularExpression adim(QStringLiteral("^STEP (\\S+) (\\S+) (\\S+)$"),
                                         QRegularExpression::MultilineOption);
    int sayi = 0;
    for (auto it = adim.globalMatch(cikti); it.hasNext(); ++sayi) {
        const auto m = it.next();
        if (!sira.contains(m.captured(1)))
            sira << m.captured(1);
        adimlar[m.captured(1)].bosluk.push_back(m.captured(2).toDouble());
        adimlar[m.captured(1)].islemci.push_back(m.captured(3).toDouble());
    }
    for (const QString &satir : cikti.split(QLatin1Char('\n'))) {
        if (satir.startsWith(QLatin1String("TICKER ")) || satir.startsWith(QLatin1String("day")))
            std::printf("round %d: %s\n", tur, satir.toUtf8().constData());
    }
    duran += int(cikti.count(QStringLiteral(" STILL")));
    if (!bitti || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || sayi == 0) {
        std::fprintf(stderr, "bench_day: the %s day did not pass:\n%s\n", gun.toUtf8().constData(),
                     cikti.toUtf8().constData());
        return false;
    }
    return true;
}

// The parent: runs each day `turlar` times, each in a child, and sums it up.
int gunCalistir(const QString &gun, const QString &kullanici, const QString &klasor, int turlar)
{
    QStringList sira;
    std::map<QString, AdimTurlari> adimlar;
    int duran = 0;
    for (int tur = 1; tur <= turlar; ++tur) {
        if (!gunuBirKezCalistir(gun, klasor, tur, sira, adimlar, duran))
            return 1;
    }
    const QByteArray k = kullanici.toUtf8();
    double enUzun = 0;
    for (const QString &ad : sira) {
        const AdimTurlari &a = adimlar[ad];
        const double orta = zi::bench::middle(a.bosluk);
        enUzun = std::max(enUzun, orta);
        QStringList islemci;
        for (double ms : a.islemci)
            islemci << QString::number(ms, 'f', 1);
        std::printf("GOAL day_%s_%s_stall_ms: %.1f <= %g %s (spread %.1f-%.1f; cpu %s)\n", k.constData(),
                    ad.toUtf8().constData(), orta, kDuraklamaHedefiMs,
                    orta <= kDuraklamaHedefiMs ? "ok" : "MISSED",
                    *std::min_element(a.bosluk.begin(), a.bosluk.end()),
                    *std::max_element(a.bosluk.begin(), a.bosluk.end()), qPrintable(islemci.join(u'/')));
    }
    zi::bench::printGoal(QByteArray("day_" + k + "_longest_stall_ms").constData(), enUzun,
                         kDuraklamaHedefiMs);
    zi::bench::printGoal(QByteArray("day_" + k + "_ticker_still_steps").constData(), duran, 0);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Runs from a plain shell too: without a display the days (the children inherit this) go offscreen.
    zi::bench::offscreenWithoutDisplay();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gun") == 0)
            return gunuOlc(argc, argv);
    }
    QCoreApplication uygulama(argc, argv);
    const zi::bench::Options secenekler(uygulama.arguments(), "bench_day [--rounds N]");
    const int turlar = secenekler.number("--rounds", 3);
    QTemporaryDir dir;
    int sonuc = 0;
    sonuc |= gunCalistir(QStringLiteral("bayi"), QStringLiteral("bayi"), dir.filePath(QStringLiteral("bayi")),
                         turlar);
    sonuc |= gunCalistir(QStringLiteral("yonetici"), QStringLiteral("yonetici"),
                         dir.filePath(QStringLiteral("yonetici")), turlar);
    return sonuc;
}
