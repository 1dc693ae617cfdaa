// The main window's account switch "Başka Cari Seç" against the stand-in: who sees the button, the
// selection it opens, and what it refreshes afterwards, whether an account was chosen or not.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/conversation/konusma.h"
#include "server/shared/kimlik.h"
#include "tests/ui/customers/saticioturumu.h"
#include "ui/config/uclar.h"
#include "ui/customers/carisecimdenetcisi.h"
#include "ui/customers/seccari.h"
#include "ui/login/girisform.h"
#include "ui/shell/anapencere.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zi::ui;

using namespace standin::demo;
using zi::test::SaticiOturumu;

namespace {

std::unique_ptr<zi::test::StandinProcess> g_standin;

// Chooses the account `carino` in the selection window the way a user would, or closes it.
std::function<int(QDialog &)> hesapSec(int carino)
{
    return [carino](QDialog &d) {
        auto *w = qobject_cast<Tseccari *>(&d);
        if (!w)
            return int(QDialog::Rejected);
        w->show();
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        const int alan = w->CARILER->fieldIndex(u"CARINO");
        for (int r = 0; r < w->CARILER->recordCount(); ++r) {
            if (w->CARILER->value(r, alan).toInt() == carino)
                w->cxGrid1->focusRow(r);
        }
        w->Button1->click();
        return w->result();
    };
}

class HesapDegistirme : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { g_standin = zi::test::DemoStandin(); }
    static void TearDownTestSuite() { g_standin.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(g_standin);
        o.baglan(*g_standin);
        m_bilgi = o.giris(kMachineManager);
        m_denetci = std::make_unique<CariSecimDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &m_pencere, .baglam = {.bag = &o.bag, .bilgi = &m_bilgi}},
            CariSecimDenetcisi::Kontroller{.musteritus = &m_musteritus,
                                           .kullanicilbl = &m_kullanici,
                                           .cariadilbl = &m_cari,
                                           .saticilbl = &m_satici},
            nullptr);
        // The shell's callbacks: what each saw of the header when it ran.
        m_denetci->SepetAl = [this] { m_cagrilar << QStringLiteral("SepetAl ") + m_cari.text(); };
        m_denetci->StokHesapDegisti = [this] {
            m_cagrilar << QStringLiteral("StokHesapDegisti ") + m_cari.text();
        };
    }

    SaticiOturumu o;
    TSonucBilgisi m_bilgi;
    QWidget m_pencere;
    QPushButton m_musteritus{QStringLiteral("Başka Cari Seç")};
    QLabel m_kullanici, m_cari, m_satici;
    QStringList m_cagrilar;
    std::unique_ptr<CariSecimDenetcisi> m_denetci;
};

TEST_F(HesapDegistirme, OnlyTheSellersPeopleSeeTheButton)
{
    for (const int tip : {1, 2, 3, 4, 5}) {
        QPushButton dugme;
        dugme.hide();
        CariSecimDenetcisi d(
            zi::ui::AnaPencereOrtami{.pencere = &m_pencere, .baglam = {.bag = &o.bag, .bilgi = &m_bilgi}},
            CariSecimDenetcisi::Kontroller{.musteritus = &dugme,
                                           .kullanicilbl = &m_kullanici,
                                           .cariadilbl = &m_cari,
                                           .saticilbl = &m_satici},
            nullptr);
        d.MusteriTipiUygula(tip);
        EXPECT_EQ(!dugme.isHidden(), tip == 1 || tip == 2) << tip;
    }
}

TEST_F(HesapDegistirme, AChosenAccountRefreshesTheHeaderThenTheBasketAndTheStockList)
{
    o.diyalogYaniti = hesapSec(1007);
    m_musteritus.click();
    EXPECT_EQ(o.diyaloglar, QStringList{QStringLiteral("seccari")});
    EXPECT_EQ(m_bilgi.CARINO(), 1007);
    EXPECT_EQ(m_kullanici.text(), QStringLiteral("YONETICI"));
    EXPECT_EQ(m_cari.text(), QStringLiteral("Ağaoğlu Oto Elektrik"));
    EXPECT_EQ(m_satici.text(), m_bilgi.SaticiAdi() + QStringLiteral(" Telefonu: ") + m_bilgi.SaticiTelefon() +
                                   QStringLiteral(" email: ") + m_bilgi.SaticiMail());
    EXPECT_FALSE(m_bilgi.SaticiAdi().isEmpty());
    EXPECT_EQ(m_cagrilar, (QStringList{QStringLiteral("SepetAl Ağaoğlu Oto Elektrik"),
                                       QStringLiteral("StokHesapDegisti Ağaoğlu Oto Elektrik")}));
    EXPECT_TRUE(o.istemler.isEmpty());
}

TEST_F(HesapDegistirme, ClosingWithoutAChoiceRefreshesWithTheSameAccount)
{
    m_cari.setText(QStringLiteral("eski yazı"));
    m_denetci->CariSecimAc(); // the dialog is closed unanswered
    EXPECT_EQ(m_bilgi.CARINO(), kDealerAccount);
    EXPECT_EQ(m_cari.text(), m_bilgi.CariAdi());
    EXPECT_EQ(m_cagrilar.size(), 2);
}

TEST_F(HesapDegistirme, AnUnreachableServerStillOpensTheWindowWithBlankCounters)
{
    o.erisilemez();
    QString sepet = QStringLiteral("?"), alindi = QStringLiteral("?");
    o.diyalogYaniti = [&](QDialog &d) {
        if (auto *w = qobject_cast<Tseccari *>(&d)) {
            sepet = w->sepettus->text();
            alindi = w->alinditus->text();
        }
        return int(QDialog::Rejected);
    };
    m_denetci->CariSecimAc();
    EXPECT_EQ(o.diyaloglar, QStringList{QStringLiteral("seccari")});
    EXPECT_TRUE(sepet.isEmpty());
    EXPECT_TRUE(alindi.isEmpty());
    // Each counter told the user: every try, then the closing message.
    EXPECT_EQ(o.duzMesajlar().size(), 2 * kBaglantiDenemeSayisi);
    EXPECT_EQ(o.mesajlar().size(), 2);
    EXPECT_EQ(m_cagrilar.size(), 2);
}

// The real main window: its button reaches the selection, and the shared record acts for the account chosen.
TEST_F(HesapDegistirme, TheMainWindowsButtonSwitchesTheSharedRecord)
{
    zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
    u.saticiHost = u.indirmeHost = g_standin->host();
    u.saticiPort = g_standin->port();
    u.webPort = u.indirmePort = g_standin->httpPort();
    zi::config::UclariDegistir(u);
    const TSonucBilgisi kayit = o.giris(kMachineManager);
    zi::ui::TForm1::GirisFormuAyarla([&kayit](QWidget *, const zi::ui::Baglam &baglam) {
        baglam.bilgi->Kopyala(kayit);
        baglam.bilgi->setDisip(QStringLiteral("127.0.0.1"));
        auto d = std::make_unique<QDialog>();
        d->setObjectName(QStringLiteral("giris"));
        return d;
    });
    o.diyalogYaniti = [](QDialog &d) {
        return d.objectName() == QLatin1String("giris") ? int(QDialog::Accepted) : hesapSec(1010)(d);
    };
    {
        zi::ui::TForm1 f;
        f.FormCreate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.BaslangicBitti(); }, 20000));
        ASSERT_FALSE(f.Yerlesim().musteritus->isHidden());
        f.Yerlesim().musteritus->click();
        EXPECT_EQ(f.sbilgi->CARINO(), 1010);
        EXPECT_EQ(f.sbilgi->ADI(), QStringLiteral("YONETICI"));
        EXPECT_EQ(f.Yerlesim().cariadilbl->text(), QStringLiteral("Erdoğan Motor"));
    }
    zi::ui::TForm1::GirisFormuAyarla({});
    zi::config::UclariSifirla();
    // The start-up brings up the demo's opening announcements, which are closed unanswered.
    EXPECT_EQ(o.diyaloglar, (QStringList{QStringLiteral("giris"), QStringLiteral("acilisreklam"),
                                         QStringLiteral("seccari")}));
}

// A sales representative logs in through the real login window, chooses an account in the selection it
// opens, and the main window comes up acting for that account.
TEST_F(HesapDegistirme, ALoginOfASalesRepresentativeGoesThroughTheSelection)
{
    QTemporaryDir ev;
    ASSERT_TRUE(ev.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ev.path())); // the remembered login
    const auto standin = zi::test::DemoStandin(
        {QStringLiteral("--machine"), BilgisayarIdAl() + QLatin1Char('=') + QString::fromLatin1(kRepUser)});
    ASSERT_TRUE(standin);
    zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
    u.saticiHost = u.indirmeHost = standin->host();
    u.saticiPort = standin->port();
    u.webPort = u.indirmePort = standin->httpPort();
    zi::config::UclariDegistir(u);
    o.diyalogYaniti = [](QDialog &d) {
        auto *giris = qobject_cast<Tgirisform *>(&d);
        if (!giris)
            return hesapSec(1007)(d);
        giris->show();
        QTest::keyClicks(giris->adi, QString::fromLatin1(kRepUser));
        QTest::keyClicks(giris->sifre, QString::fromLatin1(kPassword));
        giris->Button1->click();
        // The login goes on in the background and opens the selection from its continuation.
        EXPECT_TRUE(QTest::qWaitFor([giris] { return giris->result() != 0; }, 30000));
        return giris->result();
    };
    {
        zi::ui::TForm1 f;
        f.FormCreate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.BaslangicBitti(); }, 30000));
        EXPECT_EQ(o.diyaloglar, (QStringList{QStringLiteral("girisform"), QStringLiteral("seccari"),
                                             QStringLiteral("acilisreklam")}));
        EXPECT_EQ(f.sbilgi->CARINO(), 1007);
        EXPECT_EQ(f.sbilgi->MusteriTipi(), 1);
        EXPECT_EQ(f.Yerlesim().cariadilbl->text(), QStringLiteral("Ağaoğlu Oto Elektrik"));
        EXPECT_FALSE(f.Yerlesim().musteritus->isHidden());
        // The calls that follow act for it: the basket badge counts its basket.
        const TSonucBilgisi kopya = [&] {
            TSonucBilgisi b;
            b.Kopyala(*f.sbilgi);
            return b;
        }();
        o.baglan(*standin);
        int balon = -1, sepet = -2;
        o.cagir([&](TServerMethods1Client &c) {
            zi::rpc::Reader *r = c.BalonGetir(Kopya(kopya));
            ASSERT_TRUE(r->next());
            balon = r->getInt32(r->columnIndex(u"SEPET"));
            sepet = c.SepetVer2(kopya.CARINO()).rowCount();
        });
        EXPECT_GT(sepet, 0);
        EXPECT_EQ(balon, sepet);
    }
    zi::config::UclariSifirla();
    EXPECT_TRUE(o.istemler.isEmpty());
}

} // namespace
