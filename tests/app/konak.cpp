// The whole program for process-level tests: the same start-up as `ziruririzo`, pointed at a stand-in's
// ports and driven like a user from the command line. The program itself reads no argument; only this
// test host does.
//
//   zi_uygulama_konak --port N --http-port M [steps...] [--goruntu DIR]
//
// Steps, done in order as the windows come:
//   --giris AD SIFRE   type into the login window and press "Giriş"
//   --vazgec           press "Vazgeç" in the login window
//   --mesaj            answer the next message box with its first button, printing "MESAJ <text>"
//   --mesajlar N       the same for N message boxes
//   --istek-kapat      close the request form, printing "ISTEK_FORMU <address>"
// Settings:
//   --bekleme MS       the pause between connection tries (the real 500 ms is tested on its own)
// The login window, when first seen, prints "GIRIS_FORMU ad=<name> sifre=<password> hatirla=<0|1>".
// When the main window shows it prints "ANA_PENCERE tip=<customer type>" and, once its start-up work
// has ended, leaves the message loop with exit code 3 (the program would go on running). The opening
// announcements, when the start-up brings them up, are closed first, printing "ACILIS_REKLAM".
#include "server/shared/baglantiac.h"
#include "tests/support/modalsurucu.h"
#include "ui/config/uclar.h"
#include "ui/login/formistekyeni.h"
#include "ui/login/girisform.h"
#include "ui/shell/anapencere.h"
#include "ui/shell/baslangic.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <optional>

using namespace zi::ui;

namespace {

void yaz(const QString &satir)
{
    std::fputs(satir.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

struct Adim
{
    enum Tur { Giris, Vazgec, Mesaj, IstekKapat } tur;
    QString ad, sifre;
};

class Surucu : public QObject
{
public:
    std::deque<Adim> adimlar;
    QString goruntuKlasoru;

    Surucu()
    {
        m_zaman.setInterval(20);
        connect(&m_zaman, &QTimer::timeout, this, &Surucu::bak);
        m_zaman.start();
    }

private:
    void bak()
    {
        if (auto *ana = anaPencere(); ana && ana->isVisible()) {
            if (!m_anaGoruldu) {
                m_anaGoruldu = true;
                const int kamp = ana->Yerlesim().sPageControl1->indexOf(ana->Yerlesim().skampanyali);
                yaz(QStringLiteral("ANA_PENCERE tip=%1 kampanya=%2")
                        .arg(ana->sbilgi->MusteriTipi())
                        .arg(ana->Yerlesim().sPageControl1->isTabVisible(kamp) ? 1 : 0));
            }
            // The opening announcements the start-up brings up are closed, as the user would.
            if (auto *m = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                m && ana->BaslangicBitti() && m->objectName() == QLatin1String("acilisreklam")) {
                yaz(QStringLiteral("ACILIS_REKLAM"));
                m->reject();
                return;
            }
            if (ana->BaslangicBitti() && !QApplication::activeModalWidget()) {
                m_zaman.stop();
                if (!goruntuKlasoru.isEmpty())
                    ana->grab().save(goruntuKlasoru + QStringLiteral("/ana.png"));
                QCoreApplication::exit(3);
            }
            return;
        }
        QWidget *modal = AcikModal();
        if (!modal || adimlar.empty())
            return;
        const Adim adim = adimlar.front();
        if (auto *giris = qobject_cast<Tgirisform *>(modal)) {
            if (!m_girisGoruldu) {
                m_girisGoruldu = true;
                yaz(QStringLiteral("GIRIS_FORMU ad=%1 sifre=%2 hatirla=%3")
                        .arg(giris->adi->text(), giris->sifre->text())
                        .arg(giris->benihatirla->isChecked() ? 1 : 0));
            }
            if ((adim.tur != Adim::Giris && adim.tur != Adim::Vazgec) || !giris->Button1->isEnabled())
                return;
            if (!goruntuKlasoru.isEmpty() && !m_girisCekildi) {
                m_girisCekildi = true;
                giris->grab().save(goruntuKlasoru + QStringLiteral("/giris.png"));
            }
            adimlar.pop_front();
            if (adim.tur == Adim::Vazgec) {
                giris->Button2->click();
                return;
            }
            giris->adi->setText(adim.ad);
            giris->sifre->setText(adim.sifre);
            yaz(QStringLiteral("GIRIS %1 hatirla=%2")
                    .arg(adim.ad)
                    .arg(giris->benihatirla->isChecked() ? 1 : 0));
            giris->Button1->click();
            return;
        }
        if (auto *istek = qobject_cast<Tformistekyeni *>(modal); istek && adim.tur == Adim::IstekKapat) {
            adimlar.pop_front();
            yaz(QStringLiteral("ISTEK_FORMU ") + istek->Adres().toString());
            istek->Kapat->click();
            return;
        }
        if (const auto metin = MesajMetni(modal); metin && adim.tur == Adim::Mesaj) {
            adimlar.pop_front();
            yaz(QStringLiteral("MESAJ ") + *metin);
            const auto dugmeler = modal->findChildren<QPushButton *>();
            if (!dugmeler.isEmpty())
                dugmeler.first()->click();
        }
    }

    static zi::ui::TForm1 *anaPencere()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *f = qobject_cast<zi::ui::TForm1 *>(w))
                return f;
        }
        return nullptr;
    }

    QTimer m_zaman;
    bool m_anaGoruldu = false;
    bool m_girisCekildi = false;
    bool m_girisGoruldu = false;
};

} // namespace

int main(int argc, char *argv[])
{
    // The request form and the contact page embed a web view, which shares OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication uygulama(argc, argv);
    zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
    u.saticiHost = u.indirmeHost = u.partnerHost = QStringLiteral("127.0.0.1");
    Surucu surucu;
    std::optional<BaglantiBeklemesiKapsami> bekleme;
    const QStringList a = QCoreApplication::arguments();
    for (int i = 1; i < a.size(); ++i) {
        const QString &s = a[i];
        if (s == QLatin1String("--port") && i + 1 < a.size()) {
            u.saticiPort = a[++i].toUShort();
        } else if (s == QLatin1String("--http-port") && i + 1 < a.size()) {
            u.webPort = u.indirmePort = a[++i].toUShort();
        } else if (s == QLatin1String("--giris") && i + 2 < a.size()) {
            surucu.adimlar.push_back({Adim::Giris, a[i + 1], a[i + 2]});
            i += 2;
        } else if (s == QLatin1String("--vazgec")) {
            surucu.adimlar.push_back({Adim::Vazgec, {}, {}});
        } else if (s == QLatin1String("--istek-kapat")) {
            surucu.adimlar.push_back({Adim::IstekKapat, {}, {}});
        } else if (s == QLatin1String("--mesaj")) {
            surucu.adimlar.push_back({Adim::Mesaj, {}, {}});
        } else if (s == QLatin1String("--mesajlar") && i + 1 < a.size()) {
            for (int n = a[++i].toInt(); n > 0; --n)
                surucu.adimlar.push_back({Adim::Mesaj, {}, {}});
        } else if (s == QLatin1String("--bekleme") && i + 1 < a.size()) {
            bekleme.emplace(a[++i].toInt());
        } else if (s == QLatin1String("--goruntu") && i + 1 < a.size()) {
            surucu.goruntuKlasoru = a[++i];
            QDir().mkpath(surucu.goruntuKlasoru);
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", qPrintable(s));
            return 2;
        }
    }
    zi::config::UclariDegistir(u);
    return ProgramiCalistir(uygulama);
}
