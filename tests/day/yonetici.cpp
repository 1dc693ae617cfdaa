// The seller's manager's day: he logs in, finds accounts by name and by order status, pulls the three
// reports of the customer selection, chooses an account, changes an open balance's price, switches to another
// account from the main window, looks at the reports window and sends a mail to the seller.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "tests/day/gunler.h"
#include "tests/day/gunortak.h"
#include "tests/day/kesinti.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/balances/fiyatdegistir.h"
#include "ui/balances/parakutusu.h"
#include "ui/customers/seccari.h"
#include "ui/customers/tarihsec.h"
#include "ui/login/girisform.h"
#include "ui/reports/raporform.h"
#include "ui/requests/mailform.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zi::ui;

namespace zi::gun {
namespace {

constexpr int kIlkCari = 1001;    // Öztürk Otomotiv
constexpr int kIkinciCari = 1002; // Yıldız Oto

Tseccari *secim()
{
    return qobject_cast<Tseccari *>(Gun::modal());
}

bool giris(Gun &g)
{
    if (!g.girisYap(false))
        return false;
    if (Gun::anaPencere())
        return g.hata(QStringLiteral("the manager went to the main window without choosing an account"));
    return secim() != nullptr;
}

// Types into the selection's search box and presses Enter; done when `carino` is listed.
bool cariAra(Gun &g, const QString &metin, int carino)
{
    Tseccari *w = secim();
    if (!w)
        return false;
    if (g.ilkKez()) {
        Gun::yaz(w->Edit1, metin);
        QPointer<QLineEdit> kutu = w->Edit1;
        Gun::sonra([kutu] {
            if (kutu)
                QTest::keyClick(kutu, Qt::Key_Return);
        });
        return false;
    }
    const int satir = Satiri(*w->CARILER, u"CARINO", carino);
    if (satir < 0)
        return false;
    if (w->CARILER->recordCount() != 1)
        return g.hata(QStringLiteral("\"%1\" lists %2 accounts").arg(metin).arg(w->CARILER->recordCount()));
    return true;
}

bool cariDurum(Gun &g)
{
    Tseccari *w = secim();
    if (!w)
        return false;
    if (g.ilkKez()) {
        Gun::tikla(w->alinditus);
        return false;
    }
    // Every demo account has an order in every state.
    return w->CARILER->recordCount() > 1 && Satiri(*w->CARILER, u"CARINO", kIlkCari) >= 0;
}

// Asks for a report of the selection through its date dialog; done when the viewer was handed a new file.
bool rapor(Gun &g, QAction *Tseccari::*oge, int gunOnce)
{
    const QStringList acilanlar = g.gunVerisi(QStringLiteral("raporlar")).toStringList();
    if (g.ilkKez())
        g.adimVerisi(QStringLiteral("once")) = acilanlar.size();
    if (auto *d = qobject_cast<Ttarihsec *>(Gun::modal())) {
        if (!g.adimVerisi(QStringLiteral("tarih")).toBool()) {
            g.adimVerisi(QStringLiteral("tarih")) = true;
            if (gunOnce > 0)
                d->DateTimePicker1->setDate(QDate::currentDate().addDays(-gunOnce));
            Gun::tikla(d->Button1);
        }
        return false;
    }
    Tseccari *w = secim();
    if (!w)
        return false;
    if (acilanlar.size() > g.adimVerisi(QStringLiteral("once")).toInt()) {
        g.not_(QStringLiteral("RAPOR ") + acilanlar.last());
        return true;
    }
    if (!g.adimVerisi(QStringLiteral("istendi")).toBool()) {
        g.adimVerisi(QStringLiteral("istendi")) = true;
        w->cxGrid1->focusRow(Satiri(*w->CARILER, u"CARINO", kIlkCari));
        Gun::sec(w->*oge);
    }
    return false;
}

// Chooses `carino` in the selection and waits for the main window to show it.
bool cariSec(Gun &g, int carino, const QString &ad)
{
    if (Tseccari *w = secim()) {
        if (!g.adimVerisi(QStringLiteral("secildi")).toBool()) {
            g.adimVerisi(QStringLiteral("secildi")) = true;
            w->cxGrid1->focusRow(Satiri(*w->CARILER, u"CARINO", carino));
            Gun::tikla(w->Button1);
        }
        return false;
    }
    // The opening announcements come up over the main window once a day: closed, as the user would.
    if (auto *d = qobject_cast<QDialog *>(Gun::modalAdli("acilisreklam"))) {
        if (!g.adimVerisi(QStringLiteral("duyuru")).toBool()) {
            g.adimVerisi(QStringLiteral("duyuru")) = true;
            Gun::sonra([d = QPointer<QDialog>(d)] {
                if (d)
                    d->reject();
            });
        }
        return false;
    }
    if (!g.adimVerisi(QStringLiteral("secildi")).toBool() || !Gun::anaPencereHazir())
        return false;
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (ana->sbilgi->CARINO() != carino || !ana->Yerlesim().cariadilbl->text().contains(ad))
        return g.hata(QStringLiteral("the main window shows account %1 \"%2\"")
                          .arg(ana->sbilgi->CARINO())
                          .arg(ana->Yerlesim().cariadilbl->text()));
    return true;
}

bool fiyatDegistir(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (auto *d = qobject_cast<Tfiyatdegistir *>(Gun::modalAdli("fiyatdegistir"))) {
        if (!g.adimVerisi(QStringLiteral("yazildi")).toBool()) {
            g.adimVerisi(QStringLiteral("yazildi")) = true;
            // Typed with the decimal sign of the box's locale.
            Gun::yaz(d->_fiyat,
                     QStringLiteral("123") + d->_fiyat->locale().decimalPoint() + QStringLiteral("45"));
            Gun::yaz(d->_iskonto, QStringLiteral("5"));
            Gun::tikla(d->Button1);
        }
        return false;
    }
    if (Gun::mesaj()) {
        if (g.mesajiYanitla(QStringLiteral("Fiyat Değiştirildi !")))
            g.adimVerisi(QStringLiteral("degisti")) = true;
        return false;
    }
    if (ana->Yerlesim().sPageControl1->currentWidget() != ana->Yerlesim().sTabbakiyeler) {
        if (Gun::anaPencereHazir())
            ana->Yerlesim().sPageControl1->setCurrentWidget(ana->Yerlesim().sTabbakiyeler);
        return false;
    }
    auto *d =
        ana->Yerlesim().sTabbakiyeler->findChild<Tbakiyesiparisler *>(QString(), Qt::FindDirectChildrenOnly);
    if (!d || !d->Yuklendi() || Gun::modal() || d->bakiyesepet->recordCount() == 0)
        return false;
    QVariant &sirano = g.adimVerisi(QStringLiteral("sirano"));
    if (!sirano.isValid()) {
        if (!d->F1->isVisible())
            return g.hata(QStringLiteral("\"Fiyat Değiştir\" is hidden for the manager"));
        sirano = d->bakiyesepet->value(0, d->bakiyesepet->fieldIndex(u"SIRANO"));
        d->cxGrid2->focusRow(0);
        Gun::sec(d->F1);
        return false;
    }
    if (!g.adimVerisi(QStringLiteral("degisti")).toBool())
        return false;
    const double fiyat =
        g.sorgu(QStringLiteral("SELECT fiyat FROM siparis_satir WHERE sirano=%1").arg(sirano.toLongLong()))
            .value_or(QVariant())
            .toDouble();
    return qAbs(fiyat - 123.45) < 0.001 ||
           g.hata(QStringLiteral("the stand-in holds the price %1").arg(fiyat));
}

bool baskaCari(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (g.ilkKez()) {
        Gun::tikla(ana->Yerlesim().musteritus);
        return false;
    }
    return secim() != nullptr;
}

bool raporlarPenceresi(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (auto *w = qobject_cast<Traporform *>(Gun::modal())) {
        if (!g.adimVerisi(QStringLiteral("gosterildi")).toBool()) {
            g.adimVerisi(QStringLiteral("gosterildi")) = true;
            w->tarih1->setDate(QDate::currentDate().addDays(-120));
            Gun::tikla(w->Button1);
            return false;
        }
        if (w->siparis->recordCount() == 0)
            return false;
        g.adimVerisi(QStringLiteral("kapandi")) = true;
        Gun::sonra([w = QPointer<Traporform>(w)] {
            if (w)
                w->reject();
        });
        return false;
    }
    if (g.ilkKez()) {
        if (!ana->Yerlesim().R1->isVisible() &&
            !ana->Yerlesim().Genelmenu->actions().contains(ana->Yerlesim().R1))
            return g.hata(QStringLiteral("\"Raporlar\" is not offered to the manager"));
        Gun::sec(ana->Yerlesim().R1);
        return false;
    }
    return g.adimVerisi(QStringLiteral("kapandi")).toBool() && Gun::anaPencereHazir();
}

// Types a mail with a title and three lines, and presses "Gönder".
void mailYaz(Tmailform &d)
{
    Gun::yaz(d.baslik, QStringLiteral("Yıldız Oto siparişi"));
    d.konu->setFocus();
    for (const QString &satir : {QStringLiteral("Merhaba,"), QStringLiteral("fiyatı güncelledim.")}) {
        Gun::tuslar(d.konu, satir);
        QTest::keyClick(d.konu, Qt::Key_Return);
    }
    Gun::tuslar(d.konu, QStringLiteral("İyi çalışmalar."));
    Gun::tikla(d.Button1);
}

bool mail(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    const QString sorgu = QStringLiteral("SELECT COUNT(*) FROM mesaj");
    if (g.ilkKez()) {
        g.adimVerisi(QStringLiteral("once")) = g.sayi(sorgu);
        Gun::sec(ana->Yerlesim().M1);
        return false;
    }
    if (auto *d = qobject_cast<Tmailform *>(Gun::modal())) {
        if (!g.adimVerisi(QStringLiteral("yazildi")).toBool()) {
            g.adimVerisi(QStringLiteral("yazildi")) = true;
            mailYaz(*d);
        } else if (g.adimVerisi(QStringLiteral("gitti")).toBool() &&
                   !g.adimVerisi(QStringLiteral("kapandi")).toBool()) {
            g.adimVerisi(QStringLiteral("kapandi")) = true;
            Gun::tikla(d->Button2); // the form stays after sending: "Kapat"
        }
        return false;
    }
    if (Gun::mesaj()) {
        if (g.mesajiYanitla(QStringLiteral("Mail Gönderildi !")))
            g.adimVerisi(QStringLiteral("gitti")) = true;
        return false;
    }
    if (!g.adimVerisi(QStringLiteral("gitti")).toBool() || !Gun::anaPencereHazir())
        return false;
    const qint64 sayi = g.sayi(sorgu);
    return sayi == g.adimVerisi(QStringLiteral("once")).toLongLong() + 1 ||
           g.hata(QStringLiteral("the stand-in holds %1 messages after the mail").arg(sayi));
}

// ---- With the stand-in down ----

const QString kMailHatasi = QStringLiteral("Mail Göndermede Hata");

bool kesintideMail(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (g.ilkKez()) {
        Gun::sec(ana->Yerlesim().M1);
        return false;
    }
    if (KesintiMesaji(g, {kMailHatasi}))
        return false;
    if (auto *d = qobject_cast<Tmailform *>(Gun::modal())) {
        QVariant &yazildi = g.adimVerisi(QStringLiteral("yazildi"));
        if (!yazildi.toBool()) {
            yazildi = true;
            mailYaz(*d);
        } else if (Goruldu(g, kMailHatasi) == 1 && KesintiBildirildi(g) && d->Button1->isEnabled() &&
                   !g.adimVerisi(QStringLiteral("kapandi")).toBool()) {
            // What he wrote is still there for another try; he closes it for now.
            if (d->baslik->text() != QStringLiteral("Yıldız Oto siparişi"))
                return g.hata(QStringLiteral("the failed mail's title is gone"));
            g.adimVerisi(QStringLiteral("kapandi")) = true;
            Gun::tikla(d->Button2);
        }
        return false;
    }
    return g.adimVerisi(QStringLiteral("kapandi")).toBool() && Gun::anaPencereHazir();
}

// The selection opens with the stand-in down: its counts fail, each told once by its text (the selection
// opens the connection once, without tries), and he stays in it, to search once the server is back.
bool kesintideCariAc(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (g.ilkKez()) {
        Gun::tikla(ana->Yerlesim().musteritus);
        return false;
    }
    if (KesintiMesaji(g))
        return false;
    if (!secim())
        return false;
    const int deneme = g.adimVerisi(QStringLiteral("deneme")).toInt();
    const int son = g.adimVerisi(QStringLiteral("son")).toInt();
    return (deneme == 2 && son == 0) ||
           g.hata(QStringLiteral("the counts told %1 failures and %2 final ones, not 2 and 0")
                      .arg(deneme)
                      .arg(son));
}

} // namespace

std::vector<Adim> YoneticiGunu(const QString &ariza)
{
    std::vector<Adim> adimlar = {
        {QStringLiteral("giris"), giris},
        {QStringLiteral("cari_ara"), [](Gun &g) { return cariAra(g, QStringLiteral("ÖZTÜRK"), kIlkCari); }},
        {QStringLiteral("cari_durum"), cariDurum},
        {QStringLiteral("rapor_cari_ozeti"), [](Gun &g) { return rapor(g, &Tseccari::CariOzetiGoster1, 0); }},
        {QStringLiteral("rapor_alis_satis"),
         [](Gun &g) { return rapor(g, &Tseccari::CariAlisSatisTablosu1, 365); }},
        {QStringLiteral("rapor_toplu_alacak"),
         [](Gun &g) { return rapor(g, &Tseccari::CariTopluAlacak1, 0); }},
        {QStringLiteral("cari_sec"), [](Gun &g) { return cariSec(g, kIlkCari, QStringLiteral("Öztürk")); }},
        {QStringLiteral("fiyat_degistir"), fiyatDegistir},
        {QStringLiteral("baska_cari"), baskaCari},
        {QStringLiteral("baska_cari_ara"),
         [](Gun &g) { return cariAra(g, QStringLiteral("YILDIZ"), kIkinciCari); }},
        {QStringLiteral("baska_cari_sec"),
         [](Gun &g) { return cariSec(g, kIkinciCari, QStringLiteral("Yıldız")); }},
        {QStringLiteral("raporlar_penceresi"), raporlarPenceresi},
        {QStringLiteral("mail"), mail},
    };
    if (ariza.isEmpty())
        return adimlar;
    if (ariza != QLatin1String("ara"))
        return {};
    // Down after the price change: a mail and the account selection fail, and once it is back he finds the
    // account in the selection still open, and sends the mail once.
    const QString mesajlar = QStringLiteral("SELECT COUNT(*) FROM mesaj");
    const QString siparisler = QStringLiteral("SELECT COUNT(*) FROM siparis");
    Araya(adimlar, QStringLiteral("giris"),
          {SayiyiTut(QStringLiteral("mesaj_say"), QStringLiteral("mesaj"), mesajlar),
           SayiyiTut(QStringLiteral("siparis_say"), QStringLiteral("siparis"), siparisler)});
    Degistir(adimlar, QStringLiteral("baska_cari"),
             {StandinDurdur(),
              {QStringLiteral("kesintide_mail"), kesintideMail},
              {QStringLiteral("kesintide_cari_secimi"), kesintideCariAc},
              StandinBaslat()});
    Araya(adimlar, QStringLiteral("mail"),
          {SayiArtti(QStringLiteral("tek_mail"), QStringLiteral("mesaj"), mesajlar, 1),
           SayiArtti(QStringLiteral("siparis_yok"), QStringLiteral("siparis"), siparisler, 0)});
    return adimlar;
}

} // namespace zi::gun
