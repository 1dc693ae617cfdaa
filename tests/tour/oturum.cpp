#include "tests/tour/oturum.h"

#include "tests/tour/tur.h"
#include "ui/config/uclar.h"
#include "ui/shell/baslangic.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

using namespace zi::ui;

namespace zi::tur {

void Yaz(const QString &satir)
{
    std::fputs(satir.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Hata(const QString &satir)
{
    std::fputs((QStringLiteral("tour: ") + satir + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

namespace {

constexpr int kAdimSuresiMs = 60000;
constexpr int kMesajSuresiMs = 3000;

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
            Yaz(QStringLiteral("skipped %1: %2").arg(adim.ad, m_tur.atlamaNedeni()));
            return sonraki();
        }
        if (w) {
            // Taken on the next tick, once the layout and the paint it asked for have run.
            m_cekilecek = w;
            m_cekilecekVar = true;
            return;
        }
        QString mesaj;
        if (Tur::mesajVar(&mesaj)) {
            if (m_mesajSuresi.isForever())
                m_mesajSuresi.setRemainingTime(kMesajSuresiMs);
            if (m_mesajSuresi.hasExpired())
                return basarisiz(adim, QStringLiteral("a message box stands: ") + mesaj);
        } else {
            m_mesajSuresi = QDeadlineTimer(QDeadlineTimer::Forever);
        }
        if (m_sure.hasExpired()) {
            QWidget *m = Tur::modal();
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
        Yaz(satir);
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
        Hata(QStringLiteral("step %1 failed: %2").arg(adim.ad, neden));
        bitir(1);
    }

    void bitir(int kod)
    {
        m_zaman.stop();
        if (Tur::anaPencere() && !Tur::modal()) {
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
    Tur m_tur;
    QString m_klasor;
    QTimer m_zaman;
    size_t m_sira = 0;
    QDeadlineTimer m_sure;
    QDeadlineTimer m_mesajSuresi;
    QPointer<QWidget> m_cekilecek;
    bool m_cekilecekVar = false;
    int m_sonuc = 0;
};

} // namespace

int OturumuCalistir(int argc, char *argv[])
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

} // namespace zi::tur
