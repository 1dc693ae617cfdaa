// The screen tour: runs the registered steps (tests/tour/tour_*.cpp) and writes one PNG per screen.
//
//   zi_tur [DIR]                      pictures into DIR (default ./tour), one line per picture
//
// For each session (the steps of one demo user) it starts the stand-in with demo data on free ports, this
// machine registered for that user, and runs itself once more as that session:
//
//   zi_tur --oturum USER --port N --http-port M --klasor DIR
//
// which starts the real program in-process, pointed at the stand-in, and drives it through the session's
// steps. A session gets a fresh home, so that no remembered login fills the login window. The exit code is
// 0 when every step gave its picture or was skipped with a reason, 1 otherwise.
#include "server/shared/kimlik.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/tour/tur.h"
#include "ui/config/uclar.h"
#include "ui/shell/baslangic.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace {

using zi::tur::Adim;

constexpr int kAdimSuresiMs = 60000;
constexpr int kMesajSuresiMs = 3000;

void yaz(const QString &satir)
{
    std::fputs(satir.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void hata(const QString &satir)
{
    std::fputs(("tour: " + satir + '\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// Names are file names and orders decide the sequence: both must be unique.
bool adimlarGecerli(const std::vector<Adim> &adimlar)
{
    static const QRegularExpression adBicimi(QStringLiteral("^[a-z0-9_]+$"));
    QSet<QString> adlar;
    QSet<int> siralar;
    bool gecerli = true;
    for (const Adim &a : adimlar) {
        if (!adBicimi.match(a.ad).hasMatch() || a.kullanici.isEmpty() || !a.getir) {
            hata(QStringLiteral("step \"%1\" needs a name of a-z, 0-9 and _, a user and a function")
                     .arg(a.ad));
            gecerli = false;
        }
        if (adlar.contains(a.ad) || siralar.contains(a.sira)) {
            hata(QStringLiteral("step \"%1\" (%2): its name or order is taken").arg(a.ad).arg(a.sira));
            gecerli = false;
        }
        adlar.insert(a.ad);
        siralar.insert(a.sira);
    }
    return gecerli;
}

// ---- One session, in the program's process --------------------------------------------------------------

class Oturum : public QObject
{
public:
    Oturum(std::vector<Adim> adimlar, const QString &kullanici, QString klasor)
        : m_adimlar(std::move(adimlar))
        , m_tur(kullanici)
        , m_klasor(std::move(klasor))
    {
        m_zaman.setInterval(20);
        connect(&m_zaman, &QTimer::timeout, this, &Oturum::tik);
        m_zaman.start();
        adimaBasla();
    }

    int sonuc() const { return m_sonuc; }

private:
    void adimaBasla()
    {
        if (m_sira < m_adimlar.size())
            m_tur.adimaBasla(m_adimlar[m_sira].ad);
        m_sure.setRemainingTime(kAdimSuresiMs);
        m_mesajSuresi = QDeadlineTimer(QDeadlineTimer::Forever);
        m_cekilecek.clear();
        m_cekilecekVar = false;
    }

    void tik()
    {
        if (m_sira >= m_adimlar.size())
            return bitir(m_sonuc);
        const Adim &adim = m_adimlar[m_sira];
        if (m_cekilecekVar)
            return cek(adim);
        QWidget *w = adim.getir(m_tur);
        m_tur.sonrakiCagri();
        if (m_tur.atlandi()) {
            yaz(QStringLiteral("skipped %1: %2").arg(adim.ad, m_tur.atlamaNedeni()));
            return sonraki();
        }
        if (w) {
            // Taken on the next tick, once the layout and the paint it asked for have run.
            m_cekilecek = w;
            m_cekilecekVar = true;
            return;
        }
        QString mesaj;
        if (zi::tur::Tur::mesajVar(&mesaj)) {
            if (m_mesajSuresi.isForever())
                m_mesajSuresi.setRemainingTime(kMesajSuresiMs);
            if (m_mesajSuresi.hasExpired())
                return basarisiz(adim, QStringLiteral("a message box stands: ") + mesaj);
        } else {
            m_mesajSuresi = QDeadlineTimer(QDeadlineTimer::Forever);
        }
        if (m_sure.hasExpired()) {
            QWidget *m = zi::tur::Tur::modal();
            basarisiz(adim, QStringLiteral("not there after %1 s; active modal window: %2")
                                .arg(kAdimSuresiMs / 1000)
                                .arg(m ? m->objectName() + QLatin1Char(' ') + m->windowTitle()
                                       : QStringLiteral("none")));
        }
    }

    void cek(const Adim &adim)
    {
        if (!m_cekilecek)
            return basarisiz(adim, QStringLiteral("the window went away before its picture"));
        const QImage resim = m_cekilecek->grab().toImage();
        const QString yol = QDir(m_klasor).filePath(adim.ad + QStringLiteral(".png"));
        if (resim.isNull() || !resim.save(yol, "PNG"))
            return basarisiz(adim, QStringLiteral("could not write ") + yol);
        QString satir = QStringLiteral("%1 %2x%3").arg(yol).arg(resim.width()).arg(resim.height());
        // Said, not failed: the picture shows what does not fit, and the tour goes on to the next screens.
        if (m_cekilecek->isWindow() && (resim.width() > 1024 || resim.height() > 768))
            satir += QStringLiteral(" (larger than 1024x768: it cannot shrink to fit the screen)");
        yaz(satir);
        if (adim.sonra)
            adim.sonra(m_tur);
        sonraki();
    }

    void sonraki()
    {
        ++m_sira;
        adimaBasla();
    }

    void basarisiz(const Adim &adim, const QString &neden)
    {
        hata(QStringLiteral("step %1 failed: %2").arg(adim.ad, neden));
        bitir(1);
    }

    void bitir(int kod)
    {
        m_zaman.stop();
        if (zi::tur::Tur::anaPencere() && !zi::tur::Tur::modal()) {
            m_sonuc = kod;
            QCoreApplication::exit(kod);
            return;
        }
        // Leaving a modal loop would reject its window and let the program end itself in the middle.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(kod);
    }

    std::vector<Adim> m_adimlar;
    zi::tur::Tur m_tur;
    QString m_klasor;
    QTimer m_zaman;
    size_t m_sira = 0;
    QDeadlineTimer m_sure;
    QDeadlineTimer m_mesajSuresi;
    QPointer<QWidget> m_cekilecek;
    bool m_cekilecekVar = false;
    int m_sonuc = 0;
};

int oturumuCalistir(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the web views share OpenGL contexts
    QApplication uygulama(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    QString kullanici, klasor;
    zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
    u.saticiHost = u.indirmeHost = u.partnerHost = QStringLiteral("127.0.0.1");
    for (qsizetype i = 1; i + 1 < a.size(); i += 2) {
        if (a[i] == QLatin1String("--oturum"))
            kullanici = a[i + 1];
        else if (a[i] == QLatin1String("--port"))
            u.saticiPort = a[i + 1].toUShort();
        else if (a[i] == QLatin1String("--http-port"))
            u.webPort = u.indirmePort = a[i + 1].toUShort();
        else if (a[i] == QLatin1String("--klasor"))
            klasor = a[i + 1];
    }
    std::vector<Adim> adimlar;
    for (Adim &adim : zi::tur::Adimlar()) {
        if (adim.kullanici == kullanici)
            adimlar.push_back(std::move(adim));
    }
    zi::config::UclariDegistir(u);
    Oturum oturum(std::move(adimlar), kullanici, klasor);
    ProgramiCalistir(uygulama);
    return oturum.sonuc();
}

// ---- The tour: one session after another ---------------------------------------------------------------

bool oturumAc(const QString &kullanici, const QString &klasor)
{
    zi::test::StandinProcess standin({QStringLiteral("--demo"), QStringLiteral("--machine"),
                                      BilgisayarIdAl() + QLatin1Char('=') + kullanici});
    if (!standin.start()) {
        hata(standin.errorString());
        return false;
    }
    QTemporaryDir ev;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), ev.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ev.path());
    if (!env.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")))
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    yaz(QStringLiteral("session %1 (stand-in on ports %2 and %3)")
            .arg(kullanici)
            .arg(standin.port())
            .arg(standin.httpPort()));
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--oturum"), kullanici, QStringLiteral("--port"), QString::number(standin.port()),
             QStringLiteral("--http-port"), QString::number(standin.httpPort()), QStringLiteral("--klasor"),
             klasor});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        hata(QStringLiteral("session %1 ended abnormally").arg(kullanici));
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
        hata(QStringLiteral("cannot create ") + klasor);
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
            return oturumuCalistir(argc, argv);
    }
    return turuCalistir(argc, argv);
}
