// The screen tour: runs the registered steps (tests/tour/tour_*.cpp) and writes one PNG per screen.
//
//   zi_tur [DIR]                      pictures into DIR (default ./tour), one line per picture
//
// For each session (the steps of one demo user) it starts the stand-in with demo data on free ports, this
// machine registered for that user (or set up as tur.h says for the sessions of no demo user), and runs
// itself once more as that session:
//
//   zi_tur --oturum USER --port N --http-port M --klasor DIR
//
// which starts the real program in-process, pointed at the stand-in, and drives it through the session's
// steps. A session gets a fresh home, so that no remembered login fills the login window. The exit code is
// 0 when every step gave its picture or was skipped with a reason, 1 otherwise.
#include "server/shared/kimlik.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/programortami.h"
#include "tests/tour/oturum.h"
#include "tests/tour/tur.h"
#include "ui/config/uclar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace zi::ui;

namespace {

using zi::tur::Adim;
using zi::tur::Hata;
using zi::tur::Yaz;

// Names are file names and orders decide the sequence: both must be unique.
bool adimlarGecerli(const std::vector<Adim> &adimlar)
{
    static const QRegularExpression adBicimi(QStringLiteral("^[a-z0-9_]+$"));
    QSet<QString> adlar;
    QSet<int> siralar;
    bool gecerli = true;
    for (const Adim &a : adimlar) {
        if (!adBicimi.match(a.ad).hasMatch() || a.kullanici.isEmpty() || !a.getir) {
            Hata(QStringLiteral("step \"%1\" needs a name of a-z, 0-9 and _, a user and a function")
                     .arg(a.ad));
            gecerli = false;
        }
        if (adlar.contains(a.ad) || siralar.contains(a.sira)) {
            Hata(QStringLiteral("step \"%1\" (%2): its name or order is taken").arg(a.ad).arg(a.sira));
            gecerli = false;
        }
        adlar.insert(a.ad);
        siralar.insert(a.sira);
    }
    return gecerli;
}

// This machine registered for the session's user, unless the session is one of the set-ups of tur.h.
QStringList standinSecenekleri(const QString &kullanici)
{
    QStringList a{QStringLiteral("--demo")};
    if (kullanici == zi::tur::kKayitsiz)
        return a;
    if (kullanici == zi::tur::kGuncelleme) {
        a << QStringLiteral("--client-version") << QString::number(zi::config::ProgramSurumu() + 1)
          << QStringLiteral("--latency") << QStringLiteral("2000") << QStringLiteral("--machine")
          << BilgisayarIdAl() + QLatin1Char('=') + zi::tur::kBayi;
        return a;
    }
    return a << QStringLiteral("--machine") << BilgisayarIdAl() + QLatin1Char('=') + kullanici;
}

bool oturumAc(const QString &kullanici, const QString &klasor)
{
    zi::test::StandinProcess standin(standinSecenekleri(kullanici));
    if (!standin.start()) {
        Hata(standin.errorString());
        return false;
    }
    QTemporaryDir ev;
    QProcessEnvironment env = zi::test::ProgramOrtami(ev.path());
    // A dealer's machine: numbers and dates in the Turkish form.
    env.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("tr_TR.UTF-8"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    Yaz(QStringLiteral("session %1 (stand-in on ports %2 and %3)")
            .arg(kullanici)
            .arg(standin.port())
            .arg(standin.httpPort()));
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--oturum"), kullanici, QStringLiteral("--port"), QString::number(standin.port()),
             QStringLiteral("--http-port"), QString::number(standin.httpPort()), QStringLiteral("--klasor"),
             klasor});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        Hata(QStringLiteral("session %1 ended abnormally").arg(kullanici));
        return false;
    }
    return p.exitCode() == 0;
}

int turuCalistir(int argc, char *argv[])
{
    QCoreApplication uygulama(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() > 2 || (a.size() == 2 && a[1].startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "usage: zi_tur [DIR]   (default ./tour)\n");
        return 2;
    }
    const QString klasor = QFileInfo(a.size() == 2 ? a[1] : QStringLiteral("tour")).absoluteFilePath();
    if (!QDir().mkpath(klasor)) {
        Hata(QStringLiteral("cannot create ") + klasor);
        return 1;
    }
    const std::vector<Adim> adimlar = zi::tur::Adimlar();
    if (!adimlarGecerli(adimlar))
        return 1;
    // Sessions in the order of their first steps.
    std::vector<QString> oturumlar;
    for (const Adim &adim : adimlar) {
        if (std::find(oturumlar.begin(), oturumlar.end(), adim.kullanici) == oturumlar.end())
            oturumlar.push_back(adim.kullanici);
    }
    bool hepsi = true;
    for (const QString &kullanici : oturumlar)
        hepsi = oturumAc(kullanici, klasor) && hepsi;
    return hepsi ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--oturum")
            return zi::tur::OturumuCalistir(argc, argv);
    }
    return turuCalistir(argc, argv);
}
