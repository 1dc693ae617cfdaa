// The requests to the seller: both arrive at the stand-in with their fields; their checks, an unreachable
// server, a card the server cannot give, and a mail dialog that stays while its send runs.
#include "platform/transport/connection.h"
#include "server/data/wireform.h"
#include "server/shared/kimlik.h"
#include "standin/core/database.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/paylasilanstandin.h"
#include "tests/support/sahtesunucu.h"
#include "ui/requests/istekdenetcisi.h"
#include "ui/requests/istekmetni.h"
#include "ui/requests/kullanicikayit.h"
#include "ui/requests/mailform.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

using namespace zi::ui;

using namespace standin::demo;
using zi::rpc::AnswerWriter;
using zi::rpc::Request;
using zi::test::Cevap;
using zi::test::kBaglantiKurulamiyor;

namespace {

const QString kMailHatasi = QStringLiteral("Mail Göndermede Hata\nLütfen Tekrar Deneyin !");

// The stand-in's database file, where the tests read what it stored.
std::unique_ptr<QTemporaryDir> g_klasor;

struct Mesaj
{
    QString tur, bilgisayarid, baslik;
    QStringList alanlar;
};

// What the stand-in stored of the requests, oldest first.
QList<Mesaj> gelenler()
{
    standin::Database db(g_klasor->filePath(QStringLiteral("veri.db")));
    QList<Mesaj> l;
    for (const auto &r :
         db.rows(QStringLiteral("SELECT tur, bilgisayarid, baslik, icerik FROM mesaj WHERE tur IN "
                                "('talep', 'mail') ORDER BY id")))
        l << Mesaj{r[0].toString(), r[1].toString(), r[2].toString(),
                   r[3].toString().split(QLatin1Char('\n'))};
    return l;
}

class Istekler : public zi::test::PaylasilanStandin<Istekler>
{
public:
    // The demo data in a file of the suite's own; this machine belongs to the dealer BAYI, so the server
    // has a card for it.
    static QStringList StandinArgumanlari()
    {
        g_klasor = std::make_unique<QTemporaryDir>();
        return PaylasilanStandin::StandinArgumanlari() +
               QStringList{QStringLiteral("--db"), g_klasor->filePath(QStringLiteral("veri.db")),
                           QStringLiteral("--machine"),
                           BilgisayarIdAl() + QLatin1Char('=') + QString::fromLatin1(kDealerUser)};
    }
    static void TearDownTestSuite()
    {
        PaylasilanStandin::TearDownTestSuite();
        g_klasor.reset();
    }

protected:
    void SetUp() override
    {
        PaylasilanStandin::SetUp();
        o.girisYap(kMachineDealer);
    }

    // The password request with every box filled, as a user would leave it; null when the card could not
    // be read.
    std::unique_ptr<Tkullanicikayit> doluIstek()
    {
        auto d = Tkullanicikayit::Ac(nullptr, o.baglam());
        if (!d)
            return d;
        d->show();
        d->yetkili->setText(QStringLiteral("Hakan Öztürk"));
        d->sifre->setText(QStringLiteral("YENI5678"));
        d->mail->setText(QStringLiteral("hakan@ozturk.com.tr"));
        return d;
    }

    std::unique_ptr<Tmailform> mailFormu(zi::rpc::Connection &bag)
    {
        auto d = std::make_unique<Tmailform>(nullptr, Baglam{&bag, &m_bilgi});
        d->show();
        return d;
    }

    // Presses "Gönder" and waits for the send's end; its outcome, or nothing when none came.
    static std::optional<bool> gonder(Tmailform &d)
    {
        QSignalSpy bitti(&d, &Tmailform::gonderimBitti);
        d.Button1->click();
        if (!QTest::qWaitFor([&] { return bitti.count() > 0; }, 30000))
            return std::nullopt;
        return bitti.at(0).at(0).toBool();
    }

    TSonucBilgisi &m_bilgi = o.sbilgi;
    zi::test::IstemKaydi istemler;
};

TEST_F(Istekler, ThePasswordRequestOpensWithThisMachinesCard)
{
    auto d = doluIstek();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Şifre Değiştirme İsteği"));
    EXPECT_EQ(d->lblid->text(), QStringLiteral("Bilgisayar ID: ") + BilgisayarIdAl());
    EXPECT_EQ(d->kullaniciadi->text(), QStringLiteral("BAYI"));
    EXPECT_EQ(d->firmaadi->text(), QStringLiteral("Öztürk Otomotiv Ltd. Şti."));
    EXPECT_EQ(d->adres1->text(), QStringLiteral("Sanayi Sitesi 1. Blok No: 10"));
    EXPECT_EQ(d->adres2->text(), QStringLiteral("Kat 1"));
    EXPECT_EQ(d->ilce->text(), QStringLiteral("Ostim"));
    EXPECT_EQ(d->sehir->text(), QStringLiteral("Ankara"));
    EXPECT_EQ(d->telefon->text(), QStringLiteral("0312 555 10 10"));
    EXPECT_EQ(d->fax->text(), QStringLiteral("0312 555 20 10"));
    EXPECT_EQ(d->vd->text(), QStringLiteral("Ankara V.D."));
    EXPECT_EQ(d->vn->text(), QStringLiteral("1000037037"));
    EXPECT_TRUE(d->kargoambar->text().isEmpty());
    EXPECT_EQ(d->sifre->echoMode(), QLineEdit::Normal);
    // The tab key walks the boxes in their order.
    QStringList sira;
    QWidget *w = d->firmaadi;
    do {
        if (qobject_cast<QLineEdit *>(w))
            sira << w->objectName();
        w = w->nextInFocusChain();
    } while (w != d->firmaadi);
    EXPECT_EQ(sira,
              QString("firmaadi adres1 adres2 ilce sehir telefon fax vd vn yetkili kullaniciadi sifre mail "
                      "kargoambar")
                  .split(QLatin1Char(' ')));
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(Istekler, TheRequiredBoxesAreCheckedInOrderAndBlanksCountAsEmpty)
{
    const std::pair<QLineEdit * Tkullanicikayit::*, const char *> durumlar[] = {
        {&Tkullanicikayit::firmaadi, "Firma Adı boş olamaz !"},
        {&Tkullanicikayit::adres1, "Adres boş olamaz !"},
        {&Tkullanicikayit::ilce, "İlçe Adı boş olamaz !"},
        {&Tkullanicikayit::sehir, "Şehir Adı boş olamaz !"},
        {&Tkullanicikayit::telefon, "Telefon  boş olamaz !"},
        {&Tkullanicikayit::yetkili, "Yetkili  boş olamaz !"},
        {&Tkullanicikayit::kullaniciadi, "Kullanıcı  boş olamaz !"},
        {&Tkullanicikayit::sifre, "Şifre  boş olamaz !"},
        {&Tkullanicikayit::mail, "Mail  boş olamaz !"},
    };
    const qsizetype once = gelenler().size();
    for (const auto &[kutu, mesaj] : durumlar) {
        SCOPED_TRACE(mesaj);
        auto d = doluIstek();
        ASSERT_TRUE(d);
        ASSERT_TRUE(d);
        (d.get()->*kutu)->setText(QStringLiteral(" \t "));
        istemler.temizle();
        d->Button1->click();
        ASSERT_EQ(istemler.istemler.size(), 1);
        EXPECT_EQ(istemler.istemler[0].metin, QString::fromUtf8(mesaj));
        EXPECT_EQ(istemler.istemler[0].tip, TMsgDlgType::mtWarning);
        EXPECT_TRUE(d->focusWidget() == d.get()->*kutu);
        EXPECT_EQ((d.get()->*kutu)->selectedText(), QStringLiteral(" \t "));
    }
    // Everything empty: only the first is asked for.
    TSonucBilgisi bos;
    auto d = Tkullanicikayit::Ac(nullptr, Baglam{&o.bagc, &bos});
    ASSERT_TRUE(d);
    d->show();
    for (QLineEdit *k : d->findChildren<QLineEdit *>())
        k->clear();
    istemler.temizle();
    d->Button1->click();
    ASSERT_EQ(istemler.istemler.size(), 1);
    EXPECT_EQ(istemler.istemler[0].metin, QStringLiteral("Firma Adı boş olamaz !"));
    EXPECT_TRUE(d->focusWidget() == d->firmaadi);
    EXPECT_EQ(gelenler().size(), once);
}

TEST_F(Istekler, APasswordRequestArrivesWithItsFieldsAsTyped)
{
    auto d = doluIstek();
    ASSERT_TRUE(d);
    d->fax->clear();
    d->kargoambar->setText(QStringLiteral("  Öz Aydın Ambarı  "));
    d->Button1->click();
    ASSERT_EQ(istemler.mesajKutulari().size(), 1);
    EXPECT_EQ(istemler.mesajKutulari()[0].metin, QStringLiteral("İsteğiniz Gönderildi!"));
    EXPECT_EQ(istemler.mesajKutulari()[0].tip, TMsgDlgType::mtInformation);
    ASSERT_FALSE(gelenler().isEmpty());
    const Mesaj m = gelenler().back();
    EXPECT_EQ(m.tur, QStringLiteral("talep"));
    EXPECT_EQ(m.bilgisayarid, BilgisayarIdAl());
    EXPECT_EQ(m.baslik, QStringLiteral("Şifre Değiştirme İsteği"));
    EXPECT_EQ(
        m.alanlar,
        (QStringList{QStringLiteral("Öztürk Otomotiv Ltd. Şti."),
                     QStringLiteral("Sanayi Sitesi 1. Blok No: 10"), QStringLiteral("Kat 1"),
                     QStringLiteral("Ostim"), QStringLiteral("Ankara"), QStringLiteral("0312 555 10 10"),
                     QString(), QStringLiteral("Ankara V.D."), QStringLiteral("1000037037"),
                     QStringLiteral("Hakan Öztürk"), QStringLiteral("BAYI"), QStringLiteral("YENI5678"),
                     QStringLiteral("hakan@ozturk.com.tr"), QStringLiteral("  Öz Aydın Ambarı  ")}));
    // The dialog stays, its boxes as they were.
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->sifre->text(), QStringLiteral("YENI5678"));
}

TEST_F(Istekler, APasswordRequestWithTheServerUnreachable)
{
    o.erisilemez();
    auto d = Tkullanicikayit::Ac(nullptr, o.baglam());
    ASSERT_TRUE(d) << "the dialog opens with the boxes empty";
    EXPECT_EQ(istemler.duzMesajlar().size(), kBaglantiDenemeSayisi);
    ASSERT_EQ(istemler.mesajKutulari().size(), 1);
    EXPECT_EQ(istemler.mesajKutulari()[0].metin, kBaglantiKurulamiyor);
    // Only what the login record gives.
    EXPECT_EQ(d->firmaadi->text(), m_bilgi.CariAdi());
    EXPECT_TRUE(d->adres1->text().isEmpty());
    EXPECT_TRUE(d->vn->text().isEmpty());

    for (QLineEdit *k : d->findChildren<QLineEdit *>())
        k->setText(QStringLiteral("x"));
    istemler.temizle();
    d->Button1->click();
    EXPECT_EQ(istemler.duzMesajlar().size(), kBaglantiDenemeSayisi);
    ASSERT_EQ(istemler.mesajKutulari().size(), 1) << "nothing after the connection's message";
    EXPECT_EQ(istemler.mesajKutulari()[0].metin, kBaglantiKurulamiyor);
}

TEST_F(Istekler, TheMenuOpensBothAndACardThatCannotBeReadIsTold)
{
    QWidget pencere;
    QAction M1(QStringLiteral("Mail Gönder")), N4(QStringLiteral("Şifre Değiştirme İsteği"));
    IstekDenetcisi d(zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = o.baglam()},
                     IstekDenetcisi::Kontroller{.M1 = &M1, .N4 = &N4}, nullptr);
    M1.trigger();
    N4.trigger();
    EXPECT_EQ(istemler.diyaloglar(),
              (QStringList{QStringLiteral("mailform"), QStringLiteral("kullanicikayit")}));

    // A server that answers the card's request with an error: its text, and no dialog.
    zi::test::SahteSunucu sunucu({});
    o.bagc.setParam(QStringLiteral("Port"), QString::number(sunucu.port()));
    istemler.temizle();
    N4.trigger();
    EXPECT_TRUE(istemler.diyaloglar().isEmpty());
    ASSERT_EQ(istemler.mesajKutulari().size(), 1);
    EXPECT_EQ(istemler.mesajKutulari()[0].metin, QStringLiteral("MobilCariBilgisiGetir bulunamadı"));
    EXPECT_EQ(istemler.mesajKutulari()[0].tip, TMsgDlgType::mtError);

    // No card for this machine: the boxes stay for the user to fill.
    sunucu.cevapla(QStringLiteral("MobilCariBilgisiGetir"),
                   [](const Request &) { return Cevap([](AnswerWriter &w) { w.addNull(); }); });
    QString adres = QStringLiteral("?");
    istemler.diyalogYaniti = [&](QDialog &diyalog) {
        if (auto *k = qobject_cast<Tkullanicikayit *>(&diyalog))
            adres = k->adres1->text();
        return int(QDialog::Rejected);
    };
    N4.trigger();
    EXPECT_EQ(istemler.diyaloglar(), QStringList{QStringLiteral("kullanicikayit")});
    EXPECT_TRUE(adres.isEmpty());
}

TEST(IstekMetni, TheMailBodyAsCommaText)
{
    const std::pair<QString, QString> durumlar[] = {
        {QStringLiteral("a b\nc"), QStringLiteral("\"a b\",c")},
        {QStringLiteral("a b\nc\n"), QStringLiteral("\"a b\",c")}, // a last line break starts no line
        {QStringLiteral("bir,iki"), QStringLiteral("\"bir,iki\"")},
        {QStringLiteral("dedi ki \"tamam\""), QStringLiteral("\"dedi ki \"\"tamam\"\"\"")},
        {QStringLiteral("sekme\there"), QStringLiteral("\"sekme\there\"")},
        {QStringLiteral("a\n\nb"), QStringLiteral("a,,b")},
        {QStringLiteral("<b>Sipariş</b>"), QStringLiteral("<b>Sipariş</b>")},
    };
    for (const auto &[govde, metin] : durumlar)
        EXPECT_EQ(VirgulluMetin(SatirlaraBol(govde)), metin) << govde.toStdString();
    EXPECT_TRUE(BosMu(QStringLiteral(" \t\r\n\x01")));
    EXPECT_FALSE(BosMu(QStringLiteral(" . ")));
}

TEST_F(Istekler, AMailArrivesWithTheCardAndItsBodyAndCanBeSentAgain)
{
    auto d = mailFormu(o.bagc);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Mail Gönder"));
    EXPECT_TRUE(d->focusWidget() == d->baslik);
    const QString uzun(20000, QLatin1Char('x'));
    const std::tuple<QString, QString, QString> durumlar[] = {
        {QStringLiteral(" Fiyat sorusu "), QStringLiteral("a b\nc"), QStringLiteral("\"a b\",c")},
        {QStringLiteral("<script>alert(1)</script>"), QStringLiteral("<p>Merhaba</p>"),
         QStringLiteral("<p>Merhaba</p>")},
        {QStringLiteral("Uzun"), uzun, uzun},
    };
    for (const auto &[baslik, govde, konu] : durumlar) {
        SCOPED_TRACE(baslik.toStdString());
        istemler.temizle();
        d->baslik->setText(baslik);
        d->konu->setPlainText(govde);
        EXPECT_EQ(gonder(*d), true);
        ASSERT_EQ(istemler.mesajKutulari().size(), 1);
        EXPECT_EQ(istemler.mesajKutulari()[0].metin, QStringLiteral("Mail Gönderildi !"));
        EXPECT_EQ(istemler.mesajKutulari()[0].tip, TMsgDlgType::mtInformation);
        EXPECT_TRUE(d->Button1->isEnabled());
        const Mesaj m = gelenler().back();
        EXPECT_EQ(m.tur, QStringLiteral("mail"));
        EXPECT_EQ(m.bilgisayarid, BilgisayarIdAl());
        EXPECT_EQ(m.baslik, baslik); // as typed
        // The card's fields, an empty depot, then the body.
        ASSERT_EQ(m.alanlar.size(), 15);
        EXPECT_EQ(m.alanlar[0], QStringLiteral("Öztürk Otomotiv Ltd. Şti."));
        EXPECT_EQ(m.alanlar[3], QStringLiteral("Ostim"));
        EXPECT_EQ(m.alanlar[4], QStringLiteral("Ankara"));
        EXPECT_EQ(m.alanlar[10], QStringLiteral("BAYI"));
        EXPECT_EQ(m.alanlar[12], QStringLiteral("bayi@cari1001.com.tr"));
        EXPECT_TRUE(m.alanlar[13].isEmpty());
        EXPECT_EQ(m.alanlar[14], konu);
        EXPECT_EQ(d->baslik->text(), baslik);
    }
}

TEST_F(Istekler, AMailWithoutTitleOrBodyIsAskedFor)
{
    auto d = mailFormu(o.bagc);
    const qsizetype once = gelenler().size();
    struct Durum
    {
        QString baslik, govde, mesaj;
        bool baslikta;
    };
    const Durum durumlar[] = {
        {QString(), QStringLiteral("gövde"), QStringLiteral("Lütfen Başlık Giriniz !"), true},
        {QStringLiteral("   "), QStringLiteral("gövde"), QStringLiteral("Lütfen Başlık Giriniz !"), true},
        {QStringLiteral("Konu"), QStringLiteral(" \n\t\n "), QStringLiteral("Lütfen Konu Giriniz !"), false},
    };
    for (const Durum &c : durumlar) {
        SCOPED_TRACE(c.mesaj.toStdString());
        istemler.temizle();
        d->baslik->setText(c.baslik);
        d->konu->setPlainText(c.govde);
        d->Button1->click();
        ASSERT_EQ(istemler.istemler.size(), 1);
        EXPECT_EQ(istemler.istemler[0].metin, c.mesaj);
        EXPECT_EQ(istemler.istemler[0].tip, TMsgDlgType::mtWarning);
        EXPECT_TRUE(d->focusWidget() == (c.baslikta ? static_cast<QWidget *>(d->baslik) : d->konu));
        EXPECT_FALSE(d->Gonderiyor());
    }
    EXPECT_EQ(gelenler().size(), once);
}

TEST_F(Istekler, AMailToAnUnreachableServerOrWithoutACardFails)
{
    // No card for this machine.
    zi::test::SahteSunucu sunucu({{QStringLiteral("MobilCariBilgisiGetir"), [](const Request &) {
                                       return Cevap([](AnswerWriter &w) { w.addNull(); });
                                   }}});
    zi::rpc::Connection kartsiz;
    kartsiz.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    kartsiz.setParam(QStringLiteral("Port"), QString::number(sunucu.port()));
    auto d = mailFormu(kartsiz);
    d->baslik->setText(QStringLiteral("Konu"));
    d->konu->setPlainText(QStringLiteral("Gövde"));
    EXPECT_EQ(gonder(*d), false);
    EXPECT_EQ(istemler.mesajKutulari().size(), 1);
    EXPECT_EQ(istemler.mesajKutulari()[0].metin, kMailHatasi);
    EXPECT_TRUE(sunucu.istekler(QStringLiteral("MailGonserCariNormal")).empty());

    istemler.temizle();
    o.erisilemez();
    auto e = mailFormu(o.bagc);
    e->baslik->setText(QStringLiteral("Konu"));
    e->konu->setPlainText(QStringLiteral("Gövde"));
    EXPECT_EQ(gonder(*e), false);
    EXPECT_EQ(istemler.duzMesajlar().size(), kBaglantiDenemeSayisi);
    ASSERT_EQ(istemler.mesajKutulari().size(), 2);
    EXPECT_EQ(istemler.mesajKutulari()[0].metin, kBaglantiKurulamiyor);
    EXPECT_EQ(istemler.mesajKutulari()[1].metin, kMailHatasi);
    EXPECT_EQ(istemler.mesajKutulari()[1].tip, TMsgDlgType::mtError);
    EXPECT_TRUE(e->Button1->isEnabled());
}

TEST_F(Istekler, TheMailDialogStaysWhileItsSendRuns)
{
    std::atomic<bool> birak{false};
    TMobilCariBilgisi kart;
    kart.setCARIADI(QStringLiteral("Deneme"));
    const QByteArray nesne = Marshal(kart);
    zi::test::SahteSunucu sunucu(
        {{QStringLiteral("MobilCariBilgisiGetir"),
          [nesne](const Request &) { return Cevap([&](AnswerWriter &w) { w.addObject(nesne); }); }},
         {QStringLiteral("MailGonserCariNormal"), [&birak](const Request &) {
              while (!birak)
                  QThread::msleep(5);
              return Cevap([](AnswerWriter &w) { w.addInt(1); });
          }}});
    zi::rpc::Connection bag;
    bag.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    bag.setParam(QStringLiteral("Port"), QString::number(sunucu.port()));
    auto d = mailFormu(bag);
    QSignalSpy kapandi(d.get(), &QDialog::rejected);
    QSignalSpy bitti(d.get(), &Tmailform::gonderimBitti);
    d->baslik->setText(QStringLiteral("Konu"));
    d->konu->setPlainText(QStringLiteral("Gövde"));
    d->Button1->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !sunucu.istekler(QStringLiteral("MailGonserCariNormal")).empty(); }));
    EXPECT_FALSE(d->Button1->isEnabled());
    d->Button2->click();
    d->close();
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(kapandi.count(), 0);

    birak = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() > 0; }, 10000));
    EXPECT_TRUE(bitti.at(0).at(0).toBool());
    d->Button2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(kapandi.count(), 1);
}

} // namespace
