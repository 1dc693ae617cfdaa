// The main window's account switch "Başka Cari Seç" against the stand-in: who sees the button, the
// selection it opens, and what it refreshes afterwards, whether an account was chosen or not.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/shared/arkaplan.h"
#include "server/shared/bitir.h"
#include "server/shared/kimlik.h"
#include "tests/support/anapencereoturumu.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/paylasilanstandin.h"
#include "tests/support/thrown.h"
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
#include <optional>

using namespace zi::ui;

using namespace standin::demo;

namespace {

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

class HesapDegistirme : public zi::test::PaylasilanStandin<HesapDegistirme>
{
protected:
    void SetUp() override
    {
        PaylasilanStandin::SetUp();
        o.girisYap(kMachineManager);
        m_denetci = std::make_unique<CariSecimDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &m_pencere, .baglam = o.baglam()},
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

    TSonucBilgisi &m_bilgi = o.sbilgi;
    zi::test::IstemKaydi istemler;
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
        CariSecimDenetcisi d(zi::ui::AnaPencereOrtami{.pencere = &m_pencere, .baglam = o.baglam()},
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
    istemler.diyalogYaniti = hesapSec(1007);
    m_musteritus.click();
    EXPECT_EQ(istemler.diyaloglar(), QStringList{QStringLiteral("seccari")});
    EXPECT_EQ(m_bilgi.CARINO(), 1007);
    EXPECT_EQ(m_kullanici.text(), QStringLiteral("YONETICI"));
    EXPECT_EQ(m_cari.text(), QStringLiteral("Ağaoğlu Oto Elektrik"));
    EXPECT_EQ(m_satici.text(), m_bilgi.SaticiAdi() + QStringLiteral(" Telefonu: ") + m_bilgi.SaticiTelefon() +
                                   QStringLiteral(" email: ") + m_bilgi.SaticiMail());
    EXPECT_FALSE(m_bilgi.SaticiAdi().isEmpty());
    EXPECT_EQ(m_cagrilar, (QStringList{QStringLiteral("SepetAl Ağaoğlu Oto Elektrik"),
                                       QStringLiteral("StokHesapDegisti Ağaoğlu Oto Elektrik")}));
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST_F(HesapDegistirme, ClosingWithoutAChoiceRefreshesWithTheSameAccount)
{
    m_cari.setText(QStringLiteral("eski yazı"));
    m_denetci->CariSecimAc(); // the dialog is closed unanswered
    EXPECT_EQ(m_bilgi.CARINO(), kDealerAccount);
    EXPECT_EQ(m_cari.text(), m_bilgi.CariAdi());
    EXPECT_EQ(m_cagrilar.size(), 2);
}

// The counters open the connection once each: an unreachable server is one error message for each, with
// the opening's own text, and the window still opens with its captions blank rather than claiming zeros.
TEST_F(HesapDegistirme, AnUnreachableServerStillOpensTheWindowWithBlankCounters)
{
    o.erisilemez();
    const auto acilis = zi::test::thrown<zi::rpc::Error>([&] { o.bagc.clone()->open(); });
    ASSERT_TRUE(acilis);
    const QString hata = HataMetni(std::make_exception_ptr(*acilis));
    QString sepet = QStringLiteral("?"), alindi = QStringLiteral("?");
    istemler.diyalogYaniti = [&](QDialog &d) {
        if (auto *w = qobject_cast<Tseccari *>(&d)) {
            sepet = w->sepettus->text();
            alindi = w->alinditus->text();
        }
        return int(QDialog::Rejected);
    };
    m_denetci->CariSecimAc();
    EXPECT_EQ(istemler.diyaloglar(), QStringList{QStringLiteral("seccari")});
    EXPECT_TRUE(sepet.isEmpty());
    EXPECT_TRUE(alindi.isEmpty());
    // Each counter told the user once, before the window showed.
    EXPECT_TRUE(istemler.duzMesajlar().isEmpty());
    EXPECT_EQ(istemler.mesajlar(), (QStringList{hata, hata}));
    EXPECT_EQ(m_cagrilar.size(), 2);
}

// The real main window: its button reaches the selection, and the shared record acts for the account chosen.
TEST_F(HesapDegistirme, TheMainWindowsButtonSwitchesTheSharedRecord)
{
    istemler.diyalogYaniti = hesapSec(1010);
    {
        zi::test::AnaPencereOturumu::Secenekler secenekler;
        secenekler.makine = kMachineManager;
        zi::test::AnaPencereOturumu ana(standin(), secenekler);
        ASSERT_TRUE(ana.hazir()) << ana.hata().toStdString();
        ASSERT_FALSE(ana.y().musteritus->isHidden());
        ana.y().musteritus->click();
        EXPECT_EQ(ana.bilgi().CARINO(), 1010);
        EXPECT_EQ(ana.bilgi().ADI(), QStringLiteral("YONETICI"));
        EXPECT_EQ(ana.y().cariadilbl->text(), QStringLiteral("Erdoğan Motor"));
    }
    EXPECT_EQ(istemler.diyaloglar(),
              (QStringList{QString::fromLatin1(zi::test::kGirisDiyalogu), QStringLiteral("seccari")}));
}

// "Vazgeç" ends the program also when the selection was opened by the main window's button.
TEST_F(HesapDegistirme, VazgecInTheSelectionTheMainWindowOpensEndsTheProgram)
{
    std::optional<int> bitis;
    ProgramBitirmeKancasi kanca([&](int kod) { bitis = kod; });
    istemler.diyalogYaniti = [&](QDialog &d) {
        auto *w = qobject_cast<Tseccari *>(&d);
        if (!w)
            return int(QDialog::Rejected);
        w->show();
        w->Button2->click();
        EXPECT_EQ(bitis, 0) << "at once, before the window is left";
        return w->result();
    };
    zi::test::AnaPencereOturumu::Secenekler secenekler;
    secenekler.makine = kMachineManager;
    zi::test::AnaPencereOturumu ana(standin(), secenekler);
    ASSERT_TRUE(ana.hazir()) << ana.hata().toStdString();
    ana.y().musteritus->click();
    EXPECT_EQ(istemler.diyaloglar().last(), QStringLiteral("seccari"));
    EXPECT_EQ(bitis, 0);
}

// A sales representative logs in through the real login window, chooses an account in the selection it
// opens, and the main window comes up acting for that account.
TEST_F(HesapDegistirme, ALoginOfASalesRepresentativeGoesThroughTheSelection)
{
    QTemporaryDir ev;
    ASSERT_TRUE(ev.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ev.path())); // the remembered login
    zi::test::StandinOturumu temsilci(QStringList{
        QStringLiteral("--demo"), QStringLiteral("--stock-count"), QStringLiteral("50"),
        QStringLiteral("--machine"), BilgisayarIdAl() + QLatin1Char('=') + QString::fromLatin1(kRepUser)});
    ASSERT_TRUE(temsilci.baslat()) << temsilci.hata().toStdString();
    zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
    u.saticiHost = u.indirmeHost = temsilci.standin().host();
    u.saticiPort = temsilci.standin().port();
    u.webPort = u.indirmePort = temsilci.standin().httpPort();
    zi::config::UclariDegistir(u);
    istemler.diyalogYaniti = [](QDialog &d) {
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
        EXPECT_EQ(istemler.diyaloglar(), (QStringList{QStringLiteral("girisform"), QStringLiteral("seccari"),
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
        int balon = -1, sepet = -2;
        temsilci.sor([&](TServerMethods1Client &c) {
            zi::rpc::Reader *r = c.BalonGetir(Kopya(kopya));
            ASSERT_TRUE(r->next());
            balon = r->getInt32(r->columnIndex(u"SEPET"));
            sepet = c.SepetVer2(kopya.CARINO()).rowCount();
        });
        EXPECT_GT(sepet, 0);
        EXPECT_EQ(balon, sepet);
    }
    zi::config::UclariSifirla();
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

} // namespace
