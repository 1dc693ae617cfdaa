#include "tests/day/gunkonak.h"

#include "server/shared/bitir.h"
#include "server/shared/kimlik.h"
#include "tests/day/gun.h"
#include "tests/day/gunler.h"
#include "tests/standin/fixture/standinprocess.h"
#include "ui/config/uclar.h"
#include "ui/customers/raporindir.h"
#include "ui/shell/baslangic.h"
#include "ui/statement/makbuz.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

using namespace zi::ui;

namespace zi::gun {
namespace {

// A loaded two-core machine under AddressSanitizer is many times slower than a desk: a step's time is a
// guard against a hang, not a speed goal (the benchmark measures).
constexpr int kAdimSuresiMs = 90000;
// A message box no step answers: the day has met something it did not expect.
constexpr int kMesajSuresiMs = 10000;

void Hata(const QString &satir)
{
    std::fputs((QStringLiteral("day: ") + satir + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

class Surucu : public QObject
{
public:
    Surucu(std::vector<Adim> adimlar, Gun &gun, AdimGozlemcisi gozlemci)
        : m_adimlar(std::move(adimlar))
        , m_gun(gun)
        , m_gozlemci(std::move(gozlemci))
    {
        m_zaman.setInterval(20);
        connect(&m_zaman, &QTimer::timeout, this, &Surucu::tik);
        m_zaman.start();
        adimaBasla();
    }

    int sonuc() const { return m_sonuc; }
    bool bitti() const { return m_sira >= m_adimlar.size(); }

private:
    void adimaBasla()
    {
        if (bitti())
            return;
        const QString &ad = m_adimlar[m_sira].ad;
        m_gun.adimaBasla(ad);
        Yaz(QStringLiteral("ADIM ") + ad);
        m_sure.setRemainingTime(kAdimSuresiMs);
        m_mesajSuresi = QDeadlineTimer(QDeadlineTimer::Forever);
        m_saat.start();
        gozlemle(ad, AdimOlayi::Basladi);
    }

    void tik()
    {
        // A step's action may run a nested event loop from inside this call (a wait that holds input back):
        // the step is not asked again until it returns.
        if (m_icinde)
            return;
        if (bitti())
            return bitir(m_sonuc);
        m_icinde = true;
        const Adim &adim = m_adimlar[m_sira];
        gozlemle(adim.ad, AdimOlayi::Cagriliyor);
        const bool tamam = adim.yap(m_gun);
        gozlemle(adim.ad, AdimOlayi::Cagrildi);
        m_gun.sonrakiCagri();
        m_icinde = false;
        if (m_gun.basarisiz())
            return basarisiz(m_gun.hataMetni());
        if (tamam) {
            Yaz(QStringLiteral("ADIM_BITTI %1 %2").arg(adim.ad).arg(m_saat.elapsed()));
            gozlemle(adim.ad, AdimOlayi::Bitti);
            ++m_sira;
            return adimaBasla();
        }
        if (const std::optional<QString> mesaj = Gun::mesaj()) {
            if (m_mesajSuresi.isForever())
                m_mesajSuresi.setRemainingTime(kMesajSuresiMs);
            if (m_mesajSuresi.hasExpired())
                return basarisiz(QStringLiteral("a message box no step answers: \"%1\"").arg(*mesaj));
        } else {
            m_mesajSuresi = QDeadlineTimer(QDeadlineTimer::Forever);
        }
        if (m_sure.hasExpired()) {
            QWidget *m = Gun::modal();
            basarisiz(QStringLiteral("not done after %1 s; in front: %2")
                          .arg(kAdimSuresiMs / 1000)
                          .arg(m ? m->objectName() + QLatin1Char(' ') + m->windowTitle()
                                 : QStringLiteral("the main window")));
        }
    }

    void gozlemle(const QString &ad, AdimOlayi olay)
    {
        if (m_gozlemci)
            m_gozlemci(m_gun, ad, olay);
    }

    void basarisiz(const QString &neden)
    {
        Hata(QStringLiteral("step %1 failed: %2").arg(m_adimlar[m_sira].ad, neden));
        bitir(1);
    }

    void bitir(int kod)
    {
        m_zaman.stop();
        m_sonuc = kod;
        // Leaving a modal loop would reject its window and let the program go on by itself: a day that
        // ends, ends here.
        std::fflush(stdout);
        std::fflush(stderr);
        m_gun.standin().stop();
        std::_Exit(kod);
    }

    std::vector<Adim> m_adimlar;
    Gun &m_gun;
    AdimGozlemcisi m_gozlemci;
    QTimer m_zaman;
    size_t m_sira = 0;
    QDeadlineTimer m_sure;
    QDeadlineTimer m_mesajSuresi;
    QElapsedTimer m_saat;
    bool m_icinde = false;
    int m_sonuc = 0;
};

} // namespace

QProcessEnvironment GunOrtami(const QString &ev)
{
    QDir().mkpath(ev);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), ev);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ev);
    if (!env.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")))
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return env;
}

int GunuCalistir(int argc, char *argv[], AdimGozlemcisi gozlemci)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the web views share OpenGL contexts
    QApplication uygulama(argc, argv);
    QString gunAdi, klasor, ariza, gecikme;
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
    }
    GunTanimi tanim = GunVer(gunAdi, ariza);
    if (tanim.adimlar.empty() || klasor.isEmpty() || !QDir().mkpath(klasor)) {
        Hata(QStringLiteral(
            "usage: --gun bayi|bayi_yeniden|yonetici --klasor DIR [--gecikme MS] [--ariza ara|cagri]"));
        return 2;
    }
    QStringList standinArgumanlari = {
        QStringLiteral("--demo"), QStringLiteral("--db"), QDir(klasor).filePath(QStringLiteral("standin.db")),
        QStringLiteral("--machine"), BilgisayarIdAl() + QLatin1Char('=') + tanim.kullanici};
    if (!gecikme.isEmpty())
        standinArgumanlari << QStringLiteral("--latency") << gecikme;
    zi::test::StandinProcess standin(standinArgumanlari);
    if (!standin.start(60000)) {
        Hata(standin.errorString());
        return 1;
    }
    Yaz(QStringLiteral("day %1 (stand-in on ports %2 and %3)")
            .arg(gunAdi)
            .arg(standin.port())
            .arg(standin.httpPort()));
    zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
    u.saticiHost = u.indirmeHost = u.partnerHost = QStringLiteral("127.0.0.1");
    u.saticiPort = standin.port();
    u.webPort = u.indirmePort = standin.httpPort();
    zi::config::UclariDegistir(u);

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
    Surucu surucu(std::move(tanim.adimlar), gun, std::move(gozlemci));
    ProgramiCalistir(uygulama);
    return surucu.sonuc();
}

} // namespace zi::gun
