#include "tests/support/anapencereoturumu.h"

#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "tests/standin/fixture/standinprocess.h"
#include "ui/config/uclar.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

using namespace zi::ui;

namespace zi::test {

namespace {

// The login's place: accepted as soon as it shows, when no test answers it first.
class KabulEdenGiris final : public QDialog
{
protected:
    void showEvent(QShowEvent *olay) override
    {
        QDialog::showEvent(olay);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

} // namespace

AnaPencereOturumu::AnaPencereOturumu(StandinProcess &standin)
    : AnaPencereOturumu(standin, Secenekler{})
{}

AnaPencereOturumu::AnaPencereOturumu(StandinProcess &standin, Secenekler s)
{
    zi::config::UclariDegistir({standin.host(), standin.port(), standin.httpPort(), standin.host(),
                                standin.httpPort(), QStringLiteral("ortak.example")});
    const QString makine = s.makine ? QString::fromLatin1(s.makine) : QString();
    zi::ui::TForm1::GirisFormuAyarla([makine, giris = s.giris](QWidget *, const zi::ui::Baglam &baglam) {
        if (!makine.isEmpty()) {
            std::unique_ptr<zi::rpc::Connection> klon = baglam.bag->clone();
            klon->open();
            {
                TServerMethods1Client c(*klon);
                baglam.bilgi->Kopyala(*c.BuyukGetir(makine));
            }
            klon->close();
        }
        baglam.bilgi->setDisip(QStringLiteral("127.0.0.1"));
        if (giris)
            giris(*baglam.bilgi);
        auto d = std::make_unique<KabulEdenGiris>();
        d->setObjectName(QString::fromLatin1(kGirisDiyalogu));
        return d;
    });
    if (s.gercekAcilisReklami)
        zi::ui::TForm1::AcilisReklamAyarla({});
    else
        zi::ui::TForm1::AcilisReklamAyarla(
            s.acilisReklam ? s.acilisReklam : [](QWidget *, const zi::ui::Baglam &) {
                return zi::ui::TForm1::AcilisReklamPenceresi{};
            });
    m_pencere = std::make_unique<zi::ui::TForm1>();
    try {
        m_pencere->FormCreate();
    } catch (const std::exception &e) {
        m_hata = QStringLiteral("the login failed: ") + QString::fromUtf8(e.what());
        return;
    }
    if (!s.baslangiciBekle) {
        m_pencere->resize(s.boyut);
        if (s.goster)
            m_pencere->show();
        return;
    }
    if (!QTest::qWaitFor([this] { return m_pencere->BaslangicBitti(); }, s.beklemeMs)) {
        m_hata = QStringLiteral("the start-up did not end");
        return;
    }
    m_pencere->resize(s.boyut);
    if (s.goster) {
        m_pencere->show();
        if (!QTest::qWaitForWindowExposed(m_pencere.get()))
            m_hata = QStringLiteral("the main window was not shown");
    }
}

AnaPencereOturumu::~AnaPencereOturumu()
{
    m_pencere.reset();
    zi::ui::TForm1::GirisFormuAyarla({});
    zi::ui::TForm1::AcilisReklamAyarla({});
    zi::config::UclariSifirla();
}

} // namespace zi::test
