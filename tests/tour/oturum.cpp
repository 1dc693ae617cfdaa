#include "tests/tour/oturum.h"

#include "tests/support/programortami.h"
#include "tests/tour/tur.h"
#include "ui/shell/baslangic.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace zi::ui;

namespace zi::tur {

void Yaz(const QString &satir)
{
    zi::test::Yaz(satir);
}

void Hata(const QString &satir)
{
    zi::test::HataYaz(QStringLiteral("tour"), satir);
}

namespace {

constexpr int kAdimSuresiMs = 60000;
constexpr int kMesajSuresiMs = 3000;

// One step as the driver calls it: the step's own function until it gives the widget, then on the next
// call (its layout and paint settled) the picture, and the step's `sonra`.
std::function<bool()> ResimAdimi(Tur &t, Adim adim, const QString &klasor)
{
    return [&t, adim = std::move(adim), klasor] {
        const QVariant cekilecek = t.adimVerisi(QStringLiteral("cekilecek"));
        if (!cekilecek.isValid()) {
            if (QWidget *w = adim.getir(t))
                t.adimVerisi(QStringLiteral("cekilecek")) = QVariant::fromValue(QPointer<QWidget>(w));
            return false;
        }
        const QPointer<QWidget> w = cekilecek.value<QPointer<QWidget>>();
        if (!w)
            return t.hata(QStringLiteral("the window went away before its picture"));
        const QImage resim = w->grab().toImage();
        const QString yol = QDir(klasor).filePath(adim.ad + QStringLiteral(".png"));
        if (resim.isNull() || !resim.save(yol, "PNG"))
            return t.hata(QStringLiteral("could not write ") + yol);
        QString satir = QStringLiteral("%1 %2x%3").arg(yol).arg(resim.width()).arg(resim.height());
        // Said, not failed: the picture shows what does not fit, and the tour goes on to the next screens.
        if (w->isWindow() && (resim.width() > 1024 || resim.height() > 768))
            satir += QStringLiteral(" (larger than 1024x768: it cannot shrink to fit the screen)");
        Yaz(satir);
        if (adim.sonra)
            adim.sonra(t);
        return true;
    };
}

} // namespace

int OturumuCalistir(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the web views share OpenGL contexts
    QApplication uygulama(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    QString kullanici, klasor;
    quint16 port = 0, httpPort = 0;
    for (qsizetype i = 1; i + 1 < a.size(); i += 2) {
        if (a[i] == QLatin1String("--oturum"))
            kullanici = a[i + 1];
        else if (a[i] == QLatin1String("--port"))
            port = a[i + 1].toUShort();
        else if (a[i] == QLatin1String("--http-port"))
            httpPort = a[i + 1].toUShort();
        else if (a[i] == QLatin1String("--klasor"))
            klasor = a[i + 1];
    }
    zi::test::UclariStandineYonelt(port, httpPort);
    Tur tur(kullanici);
    std::vector<zi::test::KosuAdimi> adimlar;
    for (Adim &adim : zi::tur::Adimlar()) {
        if (adim.kullanici == kullanici) {
            const QString ad = adim.ad;
            adimlar.push_back({ad, ResimAdimi(tur, std::move(adim), klasor)});
        }
    }
    std::optional<int> sonuc;
    zi::test::AdimSurucusu surucu(tur, std::move(adimlar),
                                  {.kaynak = QStringLiteral("tour"),
                                   .adimSuresiMs = kAdimSuresiMs,
                                   .mesajSuresiMs = kMesajSuresiMs,
                                   .gozlemci = {},
                                   .bitir = [&sonuc](int kod) {
                                       if (Tur::anaPencere() && !Tur::modal()) {
                                           sonuc = kod;
                                           QCoreApplication::exit(kod);
                                           return;
                                       }
                                       // Leaving a modal loop would reject its window and let the program end
                                       // itself in the middle.
                                       std::_Exit(kod);
                                   }});
    ProgramiCalistir(uygulama);
    if (sonuc)
        return *sonuc;
    // A program that ended by itself cut the session short.
    Hata(QStringLiteral("the program ended in step ") + tur.adim());
    return 1;
}

} // namespace zi::tur
