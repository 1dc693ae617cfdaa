// The login window against the stand-in, in-process: every way out, the remembered login, Enter rules.
#include "platform/transport/connection.h"
#include "server/data/baglantiu.h"
#include "server/shared/baglantiac.h"
#include "server/shared/bitir.h"
#include "server/shared/kimlik.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"
#include "ui/common/mesaj.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/salvine.h"
#include "ui/config/uclar.h"
#include "ui/customers/seccari.h"
#include "ui/login/ayardosyasi.h"
#include "ui/login/formistekyeni.h"
#include "ui/login/girisform.h"
#include "ui/update/dosyaindir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace zi::ui;

using namespace standin::demo;

namespace {

const QString kHatali = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");

std::unique_ptr<zi::test::StandinProcess> g_standin;

class GirisFormu : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g_standin = std::make_unique<zi::test::StandinProcess>(
            QStringList{QStringLiteral("--demo"), QStringLiteral("--stock-count"), QStringLiteral("50")});
        ASSERT_TRUE(g_standin->start()) << g_standin->errorString().toStdString();
    }
    static void TearDownTestSuite() { g_standin.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_ev.isValid());
        // The settings file goes to the configuration folder: a fresh one for every test.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ev.path()));
        zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
        u.saticiHost = g_standin->host();
        u.saticiPort = g_standin->port();
        u.webPort = g_standin->httpPort();
        u.indirmeHost = g_standin->host();
        u.indirmePort = g_standin->httpPort();
        zi::config::UclariDegistir(u);
        ASSERT_TRUE(m_oturum.baslat());
        // The login itself points the connection at the seller's host.
        m_oturum.bagc.setParam(QStringLiteral("HostName"), QStringLiteral("buraya.yazilmamali"));
    }
    void TearDown() override { zi::config::UclariSifirla(); }

    std::unique_ptr<Tgirisform> yeniForm(const char *makine)
    {
        auto form = std::make_unique<Tgirisform>(nullptr, m_oturum.baglam());
        form->idsi = QString::fromLatin1(makine);
        form->show();
        m_kabul = std::make_unique<QSignalSpy>(form.get(), &QDialog::accepted);
        return form;
    }

    // Types into the boxes as a user would and presses "Giriş"; returns once the login has come to rest:
    // accepted, a message shown, or the program ended.
    void girisYap(Tgirisform &form, const QString &ad, const QString &sifre)
    {
        form.adi->clear();
        form.sifre->clear();
        QTest::keyClicks(form.adi, ad);
        QTest::keyClicks(form.sifre, sifre);
        isaretle();
        form.Button1->click();
        EXPECT_FALSE(form.Button1->isEnabled());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_kabul->count() > 0 || m_bitis || !mesajlar().isEmpty(); }, 30000));
    }

    // From here on `kutular` and `mesajlar` start.
    void isaretle() { m_isaret = m_istemler.istemler.size(); }
    // Every prompt forgotten, the dialogs' names too.
    void temizle()
    {
        m_istemler.temizle();
        m_isaret = 0;
    }
    // The message boxes since the mark, the plain ones (a connection try's failure) included.
    QList<Istem> kutular(bool duzlerle = true) const
    {
        QList<Istem> l;
        for (const Istem &i : m_istemler.istemler.mid(m_isaret)) {
            if (i.tur == Istem::Tur::Mesaj || (duzlerle && i.tur == Istem::Tur::DuzMesaj))
                l << i;
        }
        return l;
    }
    // The dialog's own messages since the mark (not the per-try connection failures).
    QList<Istem> mesajlar() const { return kutular(false); }

    QString ayarYolu() const { return m_ev.filePath(QStringLiteral("ziruririzo/ayar.ini")); }

    QTemporaryDir m_ev;
    zi::test::StandinOturumu m_oturum{*g_standin};
    zi::test::IstemKaydi m_istemler;
    qsizetype m_isaret = 0;
    std::optional<int> m_bitis;
    std::unique_ptr<QSignalSpy> m_kabul;
    ProgramBitirmeKancasi m_kanca{[this](int kod) { m_bitis = kod; }};
};

} // namespace

TEST_F(GirisFormu, TheContactLinesFitTheWindowWhateverFaceStandsInForArial)
{
    auto form = yeniForm(kMachineDealer);
    const QLabel *iletisim = form->RxLabel1;
    const QRect gereken = QFontMetrics(iletisim->font()).boundingRect(QRect(), 0, iletisim->text());
    EXPECT_LE(gereken.width(), iletisim->width());
    EXPECT_LE(gereken.height(), iletisim->height());
    EXPECT_GE(iletisim->font().pixelSize(), 10);
    // And no smaller than the band asks: one pixel more would not fit, across or down (15 px is the most
    // it takes).
    QFont buyuk = iletisim->font();
    if (buyuk.pixelSize() < 15) {
        buyuk.setPixelSize(buyuk.pixelSize() + 1);
        const QRect fazla = QFontMetrics(buyuk).boundingRect(QRect(), 0, iletisim->text());
        EXPECT_TRUE(fazla.width() > iletisim->width() || fazla.height() > iletisim->height());
    }
}

TEST_F(GirisFormu, OutcomesOfTheChecks)
{
    struct Durum
    {
        const char *ad;
        const char *makine;
        QString kullanici; // typed; the box makes it upper case
        QString sifre;
        bool kabul;
        QString mesaj; // the one message shown, if any
        bool ayarYazildi;
        int tip;
    };
    const Durum durumlar[] = {
        {"dealer typed in small letters",
         kMachineDealer,
         QStringLiteral("bayi"),
         QStringLiteral("1234"),
         true,
         {},
         true,
         3},
        {"dealer without campaigns",
         kMachineDealer4,
         QStringLiteral("BAYI4"),
         QStringLiteral("1234"),
         true,
         {},
         true,
         4},
        {"wrong password", kMachineDealer, QStringLiteral("BAYI"), QStringLiteral("4321"), false, kHatali,
         false, 3},
        {"another user's name", kMachineDealer, QStringLiteral("BAYI4"), QStringLiteral("1234"), false,
         kHatali, false, 3},
        {"inactive account writes the file first", kMachineInactive, QStringLiteral("PASIF"),
         QStringLiteral("1234"), false, kHatali, true, 3},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(ayarYolu());
        auto form = yeniForm(d.makine);
        girisYap(*form, d.kullanici, d.sifre);
        EXPECT_EQ(m_kabul->count() > 0, d.kabul);
        EXPECT_FALSE(m_bitis.has_value());
        EXPECT_EQ(QFile::exists(ayarYolu()), d.ayarYazildi);
        EXPECT_EQ(m_oturum.sbilgi.MusteriTipi(), d.tip);
        if (d.mesaj.isEmpty()) {
            EXPECT_TRUE(mesajlar().isEmpty());
            continue;
        }
        ASSERT_EQ(mesajlar().size(), 1);
        EXPECT_EQ(mesajlar()[0].metin, d.mesaj);
        EXPECT_EQ(mesajlar()[0].tip, TMsgDlgType::mtWarning);
        // The user may try again at once, from the name box.
        EXPECT_TRUE(form->Button1->isEnabled());
        EXPECT_EQ(form->Button1->text(), QStringLiteral("Giriş!"));
        EXPECT_TRUE(form->focusWidget() == form->adi);
        EXPECT_EQ(form->adi->selectedText(), form->adi->text());
        EXPECT_FALSE(form->RxGIFAnimator1->isVisible());
    }
    EXPECT_TRUE(m_istemler.diyaloglar().isEmpty());
}

TEST_F(GirisFormu, ASuccessfulLoginLeavesTheServerRecordAndThisMachine)
{
    auto form = yeniForm(kMachineDealer);
    girisYap(*form, QStringLiteral("BAYI"), QStringLiteral("1234"));
    ASSERT_EQ(m_kabul->count(), 1);
    EXPECT_EQ(m_oturum.sbilgi.ADI(), QStringLiteral("BAYI"));
    EXPECT_EQ(m_oturum.sbilgi.CARINO(), kDealerAccount);
    EXPECT_FALSE(m_oturum.sbilgi.CariAdi().isEmpty());
    EXPECT_EQ(m_oturum.sbilgi.Disip(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(m_oturum.sbilgi.BILGISAYARID(), BilgisayarIdAl());
    EXPECT_EQ(m_oturum.sbilgi.Icip(), YerelIpAl());
    EXPECT_EQ(m_oturum.sbilgi.BilgisayarKullanici(), KullaniciAdiAl());
    // Start-up fixed the port; the login points the connection at the seller's host.
    EXPECT_EQ(m_oturum.bagc.param(QStringLiteral("HostName")), g_standin->host());
    EXPECT_FALSE(m_oturum.bagc.isOpen());
}

TEST_F(GirisFormu, RemembersTheLoginInTheSettingsFile)
{
    {
        auto form = yeniForm(kMachineDealer);
        EXPECT_TRUE(form->benihatirla->isChecked());
        EXPECT_TRUE(form->adi->text().isEmpty());
        EXPECT_TRUE(form->sifre->text().isEmpty());
        EXPECT_FALSE(QFile::exists(ayarYolu()));
        girisYap(*form, QStringLiteral("bayi"), QStringLiteral("1234"));
        ASSERT_EQ(m_kabul->count(), 1);
    }
    QFile dosya(ayarYolu());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(dosya.readAll(), QByteArray("[kullanici]\r\nisim=BAYI\r\nsifre=1234\r\nhat\xC4\xB1rla=1\r\n"));
    dosya.close();

    {
        auto form = yeniForm(kMachineDealer);
        EXPECT_TRUE(form->benihatirla->isChecked());
        EXPECT_EQ(form->adi->text(), QStringLiteral("BAYI"));
        EXPECT_EQ(form->sifre->text(), QStringLiteral("1234"));
        // Unticked, the user asks not to be remembered: the password is not kept, the name is but is not
        // filled in next time.
        form->benihatirla->setChecked(false);
        girisYap(*form, QStringLiteral("BAYI"), QStringLiteral("1234"));
        ASSERT_EQ(m_kabul->count(), 1);
    }
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(dosya.readAll(), QByteArray("[kullanici]\r\nisim=BAYI\r\nsifre=\r\nhat\xC4\xB1rla=0\r\n"));
    dosya.close();
    auto form = yeniForm(kMachineDealer);
    EXPECT_FALSE(form->benihatirla->isChecked());
    EXPECT_TRUE(form->adi->text().isEmpty());
    EXPECT_TRUE(form->sifre->text().isEmpty());
    EXPECT_EQ(KullaniciAyariOku(ayarYolu()).isim, QStringLiteral("BAYI"));
}

TEST_F(GirisFormu, AnUnwritableSettingsFileStopsTheLogin)
{
    ASSERT_TRUE(QDir().mkpath(ayarYolu())); // a folder where the file should be
    auto form = yeniForm(kMachineDealer);
    girisYap(*form, QStringLiteral("BAYI"), QStringLiteral("1234"));
    EXPECT_EQ(m_kabul->count(), 0);
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_EQ(mesajlar()[0].tip, TMsgDlgType::mtError);
    EXPECT_TRUE(mesajlar()[0].metin.contains(ayarYolu())) << mesajlar()[0].metin.toStdString();
    EXPECT_FALSE(form->Button1->isEnabled());
    form->Button2->click();
    EXPECT_EQ(m_bitis, 0);
}

TEST_F(GirisFormu, AnUnreachableServerIsReportedAndTheUserMayTryAgain)
{
    m_oturum.erisilemez();
    const BaglantiBeklemesiKapsami kisaBekleme(5); // the real pause between the tries is tested on its own
    auto form = yeniForm(kMachineDealer);
    girisYap(*form, QStringLiteral("BAYI"), QStringLiteral("1234"));
    EXPECT_EQ(m_kabul->count(), 0);
    // Every try shows its own failure, then the login's message.
    const QList<Istem> k = kutular();
    ASSERT_EQ(k.size(), 12);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(k[i].tur, Istem::Tur::DuzMesaj);
    EXPECT_EQ(k[11].metin, QStringLiteral("Bağlantı Kurulamadı !"));
    EXPECT_EQ(k[11].tip, TMsgDlgType::mtError);
    EXPECT_TRUE(form->Button1->isEnabled());
    EXPECT_TRUE(form->focusWidget() == form->adi);

    ASSERT_TRUE(m_oturum.baslat());
    girisYap(*form, QStringLiteral("BAYI"), QStringLiteral("1234"));
    EXPECT_EQ(m_kabul->count(), 1);
}

TEST_F(GirisFormu, AnUnknownMachineGetsTheRequestFormAndEnds)
{
    QUrl adres;
    QString baslik;
    m_istemler.diyalogYaniti = [&](QDialog &d) {
        if (auto *form = qobject_cast<Tformistekyeni *>(&d)) {
            adres = form->Adres();
            baslik = form->windowTitle();
        }
        return int(QDialog::Rejected);
    };
    auto form = yeniForm("ZI-BILINMEYEN-42");
    girisYap(*form, QStringLiteral("BAYI"), QStringLiteral("1234"));
    EXPECT_EQ(m_bitis, 0);
    EXPECT_EQ(m_kabul->count(), 0);
    EXPECT_EQ(m_istemler.diyaloglar(), QList<QString>{QStringLiteral("formistekyeni")});
    EXPECT_EQ(baslik, QStringLiteral("ZirurIrizo B2B İstek Formu"));
    EXPECT_EQ(QUrl::fromPercentEncoding(adres.toEncoded()),
              g_standin->httpBase() +
                  QStringLiteral("/formmailgonder.aspx?carino=0&kullanici= &id=ZI-BILINMEYEN-42"));
    EXPECT_TRUE(mesajlar().isEmpty());
    EXPECT_FALSE(QFile::exists(ayarYolu()));
}

TEST_F(GirisFormu, AnotherVersionOpensTheSelfUpdateBeforeTheOtherChecks)
{
    QString etiket;
    m_istemler.diyalogYaniti = [&](QDialog &d) {
        if (auto *p = qobject_cast<Tdosyaindir *>(&d))
            etiket = p->sLabel1->text();
        // Back from the window only when the setup file could not be written: the login goes on.
        return int(QDialog::Rejected);
    };
    auto form = yeniForm(kMachineOldClient);
    girisYap(*form, QStringLiteral("ESKI"), QStringLiteral("1234"));
    EXPECT_EQ(m_istemler.diyaloglar(), QList<QString>{QStringLiteral("dosyaindir")});
    EXPECT_TRUE(etiket.endsWith(QStringLiteral("\nVersion: 4-3"))) << etiket.toStdString();
    EXPECT_EQ(m_kabul->count(), 1);
}

TEST_F(GirisFormu, SellerStaffChooseTheirAccountFirst)
{
    int yapilan = 0;
    const CariSecimYapici onceki =
        CariSecimPenceresiAyarla([&](QWidget *sahip, const Baglam &baglam) -> std::unique_ptr<QDialog> {
            ++yapilan;
            EXPECT_EQ(baglam.bag, &m_oturum.bagc);
            EXPECT_EQ(baglam.bilgi, &m_oturum.sbilgi);
            auto secim = std::make_unique<QDialog>(sahip);
            secim->setObjectName(QStringLiteral("seccari"));
            return secim;
        });
    struct Durum
    {
        const char *makine;
        QString kullanici;
        int yanit;
        bool kabul;
    };
    for (const Durum &d : {Durum{kMachineRep, QStringLiteral("TEMSILCI"), QDialog::Rejected, false},
                           Durum{kMachineRep, QStringLiteral("TEMSILCI"), QDialog::Accepted, true},
                           Durum{kMachineManager, QStringLiteral("YONETICI"), QDialog::Accepted, true}}) {
        SCOPED_TRACE(d.kullanici.toStdString() + (d.kabul ? " chooses" : " closes"));
        m_bitis.reset();
        temizle();
        m_istemler.diyalogYaniti = [&](QDialog &) { return d.yanit; };
        auto form = yeniForm(d.makine);
        girisYap(*form, d.kullanici, QStringLiteral("1234"));
        EXPECT_EQ(m_istemler.diyaloglar(), QList<QString>{QStringLiteral("seccari")});
        EXPECT_EQ(m_kabul->count() > 0, d.kabul);
        EXPECT_EQ(m_bitis.has_value(), !d.kabul);
        if (m_bitis) {
            EXPECT_EQ(*m_bitis, 0);
        }
    }
    EXPECT_EQ(yapilan, 3);
    CariSecimPenceresiAyarla(onceki);

    // The program registers nothing: the real selection window comes, given the same connection and record.
    {
        const CariSecimYapici kayitli = CariSecimPenceresiAyarla({});
        Tseccari *gelen = nullptr;
        temizle();
        m_istemler.diyalogYaniti = [&](QDialog &d) {
            gelen = qobject_cast<Tseccari *>(&d);
            return int(QDialog::Accepted);
        };
        auto form = yeniForm(kMachineManager);
        girisYap(*form, QStringLiteral("YONETICI"), QStringLiteral("1234"));
        ASSERT_NE(gelen, nullptr);
        EXPECT_EQ(m_istemler.diyaloglar(), QList<QString>{QStringLiteral("seccari")});
        EXPECT_EQ(m_kabul->count(), 1);
        CariSecimPenceresiAyarla(kayitli);
    }

    // A dealer never sees it.
    temizle();
    auto form = yeniForm(kMachineDealer);
    girisYap(*form, QStringLiteral("BAYI"), QStringLiteral("1234"));
    EXPECT_TRUE(m_istemler.diyaloglar().isEmpty());
}

// The password box shows a star for every character, in the program's look as well as without it.
TEST_F(GirisFormu, PasswordBoxEchoesStars)
{
    const auto geriAl = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    for (const QString &gorunum : {QString(), SalvineStilSayfasi()}) {
        SCOPED_TRACE(gorunum.isEmpty() ? "plain" : "program's look");
        qApp->setStyleSheet(gorunum);
        auto form = yeniForm(kMachineDealer);
        QTest::keyClicks(form->sifre, QStringLiteral("ab1"));
        EXPECT_EQ(form->sifre->text(), QStringLiteral("AB1"));
        EXPECT_EQ(form->sifre->displayText(), QStringLiteral("***"));
    }
}

TEST_F(GirisFormu, EnterInTheBoxes)
{
    auto form = yeniForm(kMachineDealer);
    EXPECT_TRUE(form->focusWidget() == form->adi);
    // Typing turns into capitals, the password is shown as stars.
    QTest::keyClicks(form->adi, QStringLiteral("ba"));
    EXPECT_EQ(form->adi->text(), QStringLiteral("BA"));
    EXPECT_EQ(form->sifre->echoMode(), QLineEdit::Password);

    struct Durum
    {
        const char *ad;
        QString isim;
        QString sifre;
        bool sifreKutusunda; // Enter pressed in the password box
        QString mesaj;       // the warning, if any
        bool sifreOdakta;    // the password box has the focus afterwards
        bool girisBasladi;
    };
    const Durum durumlar[] = {
        {"empty name", QStringLiteral("  "), QStringLiteral("1234"), false,
         QStringLiteral("Lütfen kullanıcı adını giriniz !"), false, false},
        {"name given", QStringLiteral("BAYI"), QString(), false, {}, true, false},
        {"empty password", QStringLiteral("BAYI"), QStringLiteral(" "), true,
         QStringLiteral("Lütfen kullanıcı şifresini giriniz !"), true, false},
        {"password given, name not looked at", QString(), QStringLiteral("1234"), true, {}, true, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        isaretle();
        form->adi->setText(d.isim);
        form->sifre->setText(d.sifre);
        QLineEdit *kutu = d.sifreKutusunda ? form->sifre : form->adi;
        kutu->setFocus();
        QTest::keyClick(kutu, Qt::Key_Return);
        if (d.mesaj.isEmpty()) {
            EXPECT_TRUE(kutular().isEmpty());
        } else {
            ASSERT_EQ(kutular().size(), 1);
            EXPECT_EQ(kutular()[0].metin, d.mesaj);
            EXPECT_EQ(kutular()[0].tip, TMsgDlgType::mtWarning);
            EXPECT_EQ(kutu->selectedText(), kutu->text());
        }
        EXPECT_EQ(form->focusWidget() == form->sifre, d.sifreOdakta);
        EXPECT_EQ(form->Button1->isEnabled(), !d.girisBasladi);
        EXPECT_FALSE(form->isHidden());
    }
    // While that login runs, Enter does not start a second one; it ends with the wrong-name message.
    QTest::keyClick(form->sifre, Qt::Key_Enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mesajlar().isEmpty(); }, 30000));
    EXPECT_EQ(mesajlar().size(), 1);
    EXPECT_EQ(mesajlar()[0].metin, kHatali);
    EXPECT_EQ(m_kabul->count(), 0);
}

TEST_F(GirisFormu, WaysOut)
{
    auto form = yeniForm(kMachineDealer);
    QSignalSpy vazgecildi(form.get(), &QDialog::rejected);
    // Escape is no way out: it would end the program by accident.
    QTest::keyClick(form->adi, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(vazgecildi.count(), 0);
    // The close box rejects the dialog, which start-up turns into the end.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(vazgecildi.count(), 1);
    EXPECT_FALSE(m_bitis.has_value());
    // "Vazgeç" ends the program itself.
    form->show();
    form->Button2->click();
    EXPECT_EQ(m_bitis, 0);
    EXPECT_EQ(m_kabul->count(), 0);
}
