// Both users' days on a slow line: the stand-in answers every call after 150 ms, and each day runs in its
// own process with a fresh home (the day host, tests/day/gunkonak.h). Around each step a probe watches the
// GUI thread for the program's own time only: the step's checks (reading the stand-in's database, the saved
// files) run between the probe's stops and starts, so they are not counted as the program's stalls. The
// ticker must keep moving through every step that lasts longer than a glance.
//
//   GOAL day_<user>_<step>_stall_ms      the longest the window could not paint in that step
//   GOAL day_<user>_longest_stall_ms     the same over the whole day
//   GOAL day_<user>_ticker_still_steps   steps over 200 ms in which the ticker did not move
#include "bench/support/guistallprobe.h"
#include "bench/support/rounds.h"
#include "tests/day/gun.h"
#include "tests/day/gunkonak.h"
#include "tests/support/programortami.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/shell/anapencere.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>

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
    QElapsedTimer saat;
    QImage ticker;
    return zi::gun::GunuCalistir(
        argc, argv, [&](zi::gun::Gun &g, const QString &adim, zi::gun::AdimOlayi olay) {
            switch (olay) {
            case zi::gun::AdimOlayi::Basladi:
                adimdaEnUzun = 0;
                probe.setObjectName(g.kullanici().toLower() + QLatin1Char(' ') + adim);
                saat.start();
                ticker = tickerResmi();
                probe.start();
                break;
            case zi::gun::AdimOlayi::Cagriliyor:
                if (probe.isRunning()) {
                    probe.stop();
                    adimdaEnUzun = std::max(adimdaEnUzun, probe.longestGapMs());
                }
                break;
            case zi::gun::AdimOlayi::Cagrildi:
                probe.start();
                break;
            case zi::gun::AdimOlayi::Bitti: {
                const QByteArray ad =
                    QStringLiteral("day_%1_%2_stall_ms").arg(g.kullanici().toLower(), adim).toUtf8();
                zi::bench::printGoal(ad.constData(), adimdaEnUzun, kDuraklamaHedefiMs);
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

// The parent: runs each day in a child and sums it up.
int gunCalistir(const QString &gun, const QString &kullanici, const QString &klasor)
{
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
    static const QRegularExpression hedef(QStringLiteral("^GOAL day_\\S+_stall_ms: (\\S+) <="),
                                          QRegularExpression::MultilineOption);
    double enUzun = 0;
    int adimlar = 0;
    for (auto it = hedef.globalMatch(cikti); it.hasNext(); ++adimlar)
        enUzun = std::max(enUzun, it.next().captured(1).toDouble());
    for (const QString &satir : cikti.split(QLatin1Char('\n'))) {
        if (satir.startsWith(QLatin1String("GOAL ")) || satir.startsWith(QLatin1String("TICKER ")) ||
            satir.startsWith(QLatin1String("day")))
            std::printf("%s\n", satir.toUtf8().constData());
    }
    const int duran = int(cikti.count(QStringLiteral(" STILL")));
    const QByteArray k = kullanici.toUtf8();
    zi::bench::printGoal(QByteArray("day_" + k + "_longest_stall_ms").constData(), enUzun,
                         kDuraklamaHedefiMs);
    zi::bench::printGoal(QByteArray("day_" + k + "_ticker_still_steps").constData(), duran, 0);
    std::fflush(stdout);
    if (!bitti || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || adimlar == 0) {
        std::fprintf(stderr, "bench_day: the %s day did not pass:\n%s\n", gun.toUtf8().constData(),
                     cikti.toUtf8().constData());
        return 1;
    }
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
    QTemporaryDir dir;
    int sonuc = 0;
    sonuc |=
        gunCalistir(QStringLiteral("bayi"), QStringLiteral("bayi"), dir.filePath(QStringLiteral("bayi")));
    sonuc |= gunCalistir(QStringLiteral("yonetici"), QStringLiteral("yonetici"),
                         dir.filePath(QStringLiteral("yonetici")));
    return sonuc;
}
