// The dealer's day: he logs in and is remembered, looks at what the start-up brought, follows an opening
// announcement to its search, fills and trims his basket from three lists, keeps it in Excel, sends the
// order and follows it through his orders, his balances and his statement, then closes the program.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/grid/savedialog.h"
#include "tests/day/gunler.h"
#include "tests/day/gunortak.h"
#include "tests/day/kesinti.h"
#include "tests/platform/xls/freexlfile.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/announcements/acilisreklam.h"
#include "ui/announcements/resimkutusu.h"
#include "ui/balances/adetkutusu.h"
#include "ui/balances/bakiyedegistir.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/basket/onaysip.h"
#include "ui/basket/stokayarinti.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/login/girisform.h"
#include "ui/orders/ayrinti_siparis.h"
#include "ui/shell/anapencere.h"
#include "ui/startup/bannerfilmi.h"
#include "ui/statement/ayrinti_fatura.h"
#include "ui/statement/ayrinti_tahsilat.h"
#include "ui/statement/makbuz.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace zi::ui;

namespace zi::gun {
namespace {

constexpr int kCari = 1001; // the dealer's account

// ---- Log in, and what the start-up brings ----

bool baslangic(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (!ana || !ana->BaslangicBitti())
        return false;
    if (ana->Yerlesim().kullanicilbl->text().isEmpty() || ana->Yerlesim().cariadilbl->text().isEmpty())
        return g.hata(QStringLiteral("the header shows no user or account"));
    // The badge counts the start-up writes into the captions, as "count=Title".
    static const QRegularExpression balon(QStringLiteral("^(\\d+)=(.+)$"));
    for (QWidget *sekme : {ana->Yerlesim().ssepet, ana->Yerlesim().syeniler, ana->Yerlesim().skampanyali,
                           ana->Yerlesim().sTabSheetduyuru}) {
        const QString baslik =
            ana->Yerlesim().sPageControl1->tabText(ana->Yerlesim().sPageControl1->indexOf(sekme));
        const auto m = balon.match(baslik);
        if (!m.hasMatch() || m.captured(1).toInt() <= 0)
            return g.hata(QStringLiteral("the tab caption \"%1\" carries no count").arg(baslik));
    }
    if (!zi::ui::BannerFilmi(*ana->Yerlesim().RxGIFAnimator1) ||
        !zi::ui::BannerFilmi(*ana->Yerlesim().RxGIFAnimator2) ||
        ana->Yerlesim().RxGIFAnimator2->height() == 0)
        return g.hata(QStringLiteral("the banners did not come"));
    return TickerKayiyor(g, *ana->Yerlesim().kayanyazi);
}

// Pages the opening announcements to the last one and follows its picture to the search behind it.
bool acilisDuyurulari(Gun &g)
{
    auto *d = qobject_cast<Tacilisreklam *>(Gun::modal());
    QVariant &tiklandi = g.adimVerisi(QStringLiteral("tiklandi"));
    if (!d)
        return tiklandi.toBool(); // closed with OK by the click
    if (d->Yukleniyor() || tiklandi.toBool())
        return false;
    if (d->Adet() != 3)
        return g.hata(QStringLiteral("%1 opening announcements, not the seller's 3").arg(d->Adet()));
    if (d->Label2->text() != QStringLiteral("%1 / %2").arg(d->Sirasi()).arg(d->Adet()) &&
        !d->Label2->text().contains(QString::number(d->Sirasi())))
        return g.hata(
            QStringLiteral("the counter shows \"%1\" on screen %2").arg(d->Label2->text()).arg(d->Sirasi()));
    if (d->Sirasi() < d->Adet()) {
        Gun::tikla(d->Button2);
        return false;
    }
    tiklandi = true;
    QPointer<TResimKutusu> resim = d->cxImage1;
    Gun::sonra([resim] {
        if (resim)
            QTest::mouseClick(resim, Qt::LeftButton, Qt::NoModifier, resim->rect().center());
    });
    return false;
}

bool duyurudanArama(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (!Gun::anaPencereHazir() || !ana->Yerlesim().araedit->isEnabled() ||
        ana->Yerlesim().stok->recordCount() == 0)
        return false;
    if (ana->Yerlesim().araedit->text() != QStringLiteral("FILTRE"))
        return g.hata(QStringLiteral("the search box holds \"%1\" after the announcement")
                          .arg(ana->Yerlesim().araedit->text()));
    return ana->Yerlesim().sPageControl1->currentWidget() == ana->Yerlesim().sstoklistesi ||
           g.hata(QStringLiteral("the stock list is not on show after the announcement's search"));
}

bool arama(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (g.ilkKez()) {
        Gun::yaz(ana->Yerlesim().araedit, QStringLiteral("FREN"));
        Gun::tikla(ana->Yerlesim().SpeedButton2);
        g.adimVerisi(QStringLiteral("basladi")) = true;
        return false;
    }
    if (!Gun::anaPencereHazir() || !ana->Yerlesim().araedit->isEnabled() ||
        ana->Yerlesim().gifstokara->isVisible())
        return false;
    const zi::dataset::Dataset &s = *ana->Yerlesim().stok;
    if (s.recordCount() == 0)
        return g.hata(QStringLiteral("\"FREN\" found nothing"));
    for (int r = 0; r < s.recordCount(); ++r) {
        const QString satir =
            s.value(r, s.fieldIndex(u"ADI")).toString() + s.value(r, s.fieldIndex(u"GRUP")).toString();
        if (!satir.contains(QStringLiteral("Fren"), Qt::CaseInsensitive))
            return g.hata(QStringLiteral("\"FREN\" found \"%1\"").arg(satir));
    }
    return true;
}

// ---- The basket ----

bool stoktanEkle(Gun &g)
{
    return ListedenEkle(g, &zi::ui::AnaPencereYerlesimi::sstoklistesi, &zi::ui::AnaPencereYerlesimi::cxGrid1,
                        &zi::ui::AnaPencereYerlesimi::stok, nullptr, 2, QStringLiteral("stok1"));
}

bool yenidenEkle(Gun &g)
{
    return ListedenEkle(g, &zi::ui::AnaPencereYerlesimi::syeniler, &zi::ui::AnaPencereYerlesimi::cxGrid6,
                        &zi::ui::AnaPencereYerlesimi::YENILER, &zi::ui::AnaPencereYerlesimi::gifyeniler, 1,
                        QStringLiteral("stok2"));
}

bool kampanyadanEkle(Gun &g)
{
    return ListedenEkle(g, &zi::ui::AnaPencereYerlesimi::skampanyali,
                        &zi::ui::AnaPencereYerlesimi::cxkampanyali, &zi::ui::AnaPencereYerlesimi::kampstok,
                        &zi::ui::AnaPencereYerlesimi::gifkampanyali, 1, QStringLiteral("stok3"));
}

bool satirDegistir(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    const int stokno = g.gunVerisi(QStringLiteral("stok1")).toInt();
    if (auto *d = qobject_cast<Tstokayarinti *>(Gun::modal())) {
        if (g.adimVerisi(QStringLiteral("yazildi")).toBool())
            return false;
        g.adimVerisi(QStringLiteral("yazildi")) = true;
        if (d->adet->value() != 2)
            return g.hata(
                QStringLiteral("the line's dialog shows quantity %1, not the 2 added").arg(d->adet->value()));
        d->adet->selectAll();
        QTest::keyClicks(d->adet, QStringLiteral("5"));
        Gun::tikla(d->ParcaliTus1);
        return false;
    }
    if (!SepetHazir(ana))
        return false;
    const int satir = Satiri(*ana->Yerlesim().sepet, u"STOKNO", stokno);
    if (satir < 0)
        return g.hata(QStringLiteral("item %1 is not in the basket").arg(stokno));
    if (!g.adimVerisi(QStringLiteral("acildi")).toBool()) {
        g.adimVerisi(QStringLiteral("acildi")) = true;
        Gun::ciftTikla(ana->Yerlesim().cxGrid2, satir, QStringLiteral("Miktar"));
        return false;
    }
    if (!g.adimVerisi(QStringLiteral("yazildi")).toBool())
        return false;
    const double ekranda =
        ana->Yerlesim().sepet->value(satir, ana->Yerlesim().sepet->fieldIndex(u"MIKTAR")).toDouble();
    const qint64 sunucuda = g.sayi(
        QStringLiteral("SELECT miktar FROM sepet WHERE carino=%1 AND stokno=%2").arg(kCari).arg(stokno));
    if (ekranda != 5 || sunucuda != 5)
        return ekranda == 2
                   ? false
                   : g.hata(
                         QStringLiteral("after the edit the basket shows %1 and the stand-in holds %2, not 5")
                             .arg(ekranda)
                             .arg(sunucuda));
    return true;
}

bool secimiKaldir(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    const int stokno = g.gunVerisi(QStringLiteral("stok2")).toInt();
    if (!SepetHazir(ana))
        return false;
    const int satir = Satiri(*ana->Yerlesim().sepet, u"STOKNO", stokno);
    if (satir < 0)
        return g.hata(QStringLiteral("item %1 is not in the basket").arg(stokno));
    if (g.ilkKez()) {
        Gun::ciftTikla(ana->Yerlesim().cxGrid2, satir, QStringLiteral("Seç"));
        return false;
    }
    const int ekranda =
        ana->Yerlesim().sepet->value(satir, ana->Yerlesim().sepet->fieldIndex(u"SEC")).toInt();
    const qint64 sunucuda =
        g.sayi(QStringLiteral("SELECT sec FROM sepet WHERE carino=%1 AND stokno=%2").arg(kCari).arg(stokno));
    return ekranda == 0 && sunucuda == 0;
}

bool excel(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    const QString yol = QDir(g.klasor()).filePath(QStringLiteral("sepet.xls"));
    if (g.ilkKez()) {
        QFile::remove(yol);
        zi::grid::setSaveFileNameHook([yol](QWidget *, const QString &, const QString &) { return yol; });
        Gun::tikla(ana->Yerlesim().ssepet->findChild<QPushButton *>(QStringLiteral("Button2")));
        return false;
    }
    if (!QFile::exists(yol) || !Gun::anaPencereHazir())
        return false;
    FreeXlFile xls(yol);
    if (xls.status() != FREEXL_OK)
        return false; // still being written
    zi::grid::setSaveFileNameHook({});
    // The captions, then the lines (and the group rows of a grouped grid).
    if (xls.rows() < unsigned(ana->Yerlesim().sepet->recordCount()) + 1)
        return g.hata(QStringLiteral("the workbook has %1 rows for a basket of %2 lines")
                          .arg(xls.rows())
                          .arg(ana->Yerlesim().sepet->recordCount()));
    // Every line's item name is in the workbook.
    for (int r = 0; r < ana->Yerlesim().sepet->recordCount(); ++r) {
        const QString ad =
            ana->Yerlesim().sepet->value(r, ana->Yerlesim().sepet->fieldIndex(u"STOKADI")).toString();
        bool var = false;
        for (unsigned x = 1; x < xls.rows() && !var; ++x) {
            for (unsigned short c = 0; c < xls.columns() && !var; ++c)
                var = xls.cell(x, c).text == ad;
        }
        if (!var)
            return g.hata(QStringLiteral("the workbook lacks the line \"%1\"").arg(ad));
    }
    return true;
}

const QString kOncesi = QStringLiteral("siparis_sayisi");

// Keeps the ticked lines and the count of orders, and presses "Gönder".
bool siparisBaslat(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (!SepetHazir(ana))
        return g.hata(QStringLiteral("the basket is not on show"));
    g.gunVerisi(kOncesi) = g.sayi(QStringLiteral("SELECT COUNT(*) FROM siparis WHERE carino=%1").arg(kCari));
    QStringList secili;
    const zi::dataset::Dataset &s = *ana->Yerlesim().sepet;
    for (int r = 0; r < s.recordCount(); ++r) {
        if (s.value(r, s.fieldIndex(u"SEC")).toInt() == 1)
            secili << s.value(r, s.fieldIndex(u"STOKNO")).toString();
    }
    secili.sort();
    g.gunVerisi(QStringLiteral("secili")) = secili.join(QLatin1Char(','));
    Gun::tikla(ana->Yerlesim().ssepet->findChild<QPushButton *>(QStringLiteral("Button1")));
    return false;
}

// Fills the confirmation once it has its choices, and confirms.
void onayla(Gun &g, TONAYSIP &d)
{
    if (!g.adimVerisi(QStringLiteral("onaylandi")).toBool() && d.teslimSecimi->buttons().size() > 0) {
        g.adimVerisi(QStringLiteral("onaylandi")) = true;
        d.teslimSecimi->buttons().first()->click();
        if (QAbstractButton *b = d.kargoSecimi->button(1))
            b->click();
        d.aciklamagir->setPlainText(QStringLiteral("Öğleden önce teslim rica ederim."));
        Gun::tikla(d.Button1);
    }
}

// The stored order is the day's, and the basket holds just the lines that were not ticked.
bool siparisSaklandi(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    const qint64 idno = g.sayi(QStringLiteral("SELECT MAX(idno) FROM siparis WHERE carino=%1").arg(kCari));
    g.gunVerisi(QStringLiteral("siparis")) = idno;
    const QString satirlar =
        g.sorgu(QStringLiteral(
                    "SELECT group_concat(stokno) FROM (SELECT stokno FROM siparis_satir WHERE idno=%1 "
                    "ORDER BY CAST(stokno AS TEXT))")
                    .arg(idno))
            .value_or(QVariant())
            .toString();
    if (satirlar != g.gunVerisi(QStringLiteral("secili")).toString())
        return g.hata(QStringLiteral("the order holds items %1, the ticked lines were %2")
                          .arg(satirlar, g.gunVerisi(QStringLiteral("secili")).toString()));
    // The basket reloads after the order's message; on a slow line its old lines stand a while longer.
    if (Satiri(*ana->Yerlesim().sepet, u"STOKNO", g.gunVerisi(QStringLiteral("stok1")).toInt()) >= 0)
        return false;
    return Satiri(*ana->Yerlesim().sepet, u"STOKNO", g.gunVerisi(QStringLiteral("stok2")).toInt()) >= 0 ||
           g.hata(QStringLiteral("after the order the basket lost the line that was not ticked"));
}

bool siparisGonder(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    const QString &oncesi = kOncesi;
    if (g.ilkKez())
        return siparisBaslat(g);
    if (auto *d = qobject_cast<TONAYSIP *>(Gun::modal())) {
        onayla(g, *d);
        return false;
    }
    if (Gun::mesaj()) {
        if (g.mesajiYanitla(QStringLiteral("Siparişiniz Gönderildi !")))
            g.adimVerisi(QStringLiteral("gonderildi")) = true;
        return false;
    }
    if (!g.adimVerisi(QStringLiteral("gonderildi")).toBool() || !SepetHazir(ana))
        return false;
    const qint64 sayi = g.sayi(QStringLiteral("SELECT COUNT(*) FROM siparis WHERE carino=%1").arg(kCari));
    if (sayi != g.gunVerisi(oncesi).toLongLong() + 1)
        return g.hata(QStringLiteral("the stand-in holds %1 orders, not %2")
                          .arg(sayi)
                          .arg(g.gunVerisi(oncesi).toLongLong() + 1));
    return siparisSaklandi(g);
}

// ---- After the order ----

bool oncekiSiparisler(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    const qint64 idno = g.gunVerisi(QStringLiteral("siparis")).toLongLong();
    if (auto *d = qobject_cast<Tayrinti_siparis *>(Gun::modalAdli("ayrinti_siparis"))) {
        const qint64 beklenen =
            g.sayi(QStringLiteral("SELECT COUNT(*) FROM siparis_satir WHERE idno=%1").arg(idno));
        if (d->sepet->recordCount() == 0)
            return false;
        if (d->sepet->recordCount() != beklenen)
            return g.hata(QStringLiteral("the order's window shows %1 lines of %2")
                              .arg(d->sepet->recordCount())
                              .arg(beklenen));
        Gun::tikla(d->Button1);
        g.adimVerisi(QStringLiteral("goruldu")) = true;
        return false;
    }
    if (g.adimVerisi(QStringLiteral("goruldu")).toBool())
        return Gun::anaPencereHazir();
    if (!SekmeHazir(ana, ana->Yerlesim().sonceki, ana->Yerlesim().cxGrid3, ana->Yerlesim().gifoncekiler,
                    ana->Yerlesim().ONCEKILER))
        return false;
    const int satir = Satiri(*ana->Yerlesim().ONCEKILER, u"IDNO", idno);
    if (satir < 0)
        return g.hata(QStringLiteral("order %1 is not in \"Önceki Siparişler\"").arg(idno));
    if (!g.adimVerisi(QStringLiteral("acildi")).toBool()) {
        g.adimVerisi(QStringLiteral("acildi")) = true;
        ana->Yerlesim().cxGrid3->focusRow(satir);
        Gun::sec(ana->Yerlesim().S1);
    }
    return false;
}

Tbakiyesiparisler *bakiyeSekmesi(zi::ui::TForm1 *ana)
{
    if (!Gun::sekmeyeGec(ana->Yerlesim().sTabbakiyeler))
        return nullptr;
    auto *d =
        ana->Yerlesim().sTabbakiyeler->findChild<Tbakiyesiparisler *>(QString(), Qt::FindDirectChildrenOnly);
    return d && d->Yuklendi() && !Gun::modal() ? d : nullptr;
}

bool bakiyeDegistir(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    const qint64 idno = g.gunVerisi(QStringLiteral("siparis")).toLongLong();
    const qint64 sirano =
        g.sayi(QStringLiteral("SELECT MIN(sirano) FROM siparis_satir WHERE idno=%1").arg(idno));
    if (auto *d = qobject_cast<Tbakiyedegistir *>(Gun::modalAdli("bakiyedegistir"))) {
        if (!g.adimVerisi(QStringLiteral("yazildi")).toBool()) {
            g.adimVerisi(QStringLiteral("yazildi")) = true;
            d->adet->selectAll();
            QTest::keyClicks(d->adet, QStringLiteral("1"));
            Gun::tikla(d->Button1);
        }
        return false;
    }
    if (Gun::mesaj()) {
        if (!g.adimVerisi(QStringLiteral("soruldu")).toBool()) {
            if (g.mesajiYanitla(QStringLiteral("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"), "mbYes"))
                g.adimVerisi(QStringLiteral("soruldu")) = true;
        } else if (g.mesajiYanitla(QStringLiteral("Bakiye Değiştirildi !"))) {
            g.adimVerisi(QStringLiteral("degisti")) = true;
        }
        return false;
    }
    Tbakiyesiparisler *d = bakiyeSekmesi(ana);
    if (!d)
        return false;
    if (g.adimVerisi(QStringLiteral("degisti")).toBool())
        return g.sayi(QStringLiteral("SELECT kalan FROM siparis_satir WHERE sirano=%1").arg(sirano)) == 1 ||
               g.hata(QStringLiteral("the stand-in does not hold the new remaining quantity"));
    const int satir = Satiri(*d->bakiyesepet, u"SIRANO", sirano);
    if (satir < 0)
        return g.hata(QStringLiteral("the new order's line %1 is not in \"Bakiyeler\"").arg(sirano));
    if (!g.adimVerisi(QStringLiteral("acildi")).toBool()) {
        g.adimVerisi(QStringLiteral("acildi")) = true;
        d->cxGrid2->focusRow(satir);
        Gun::sec(d->B2);
    }
    return false;
}

// Opens the statement's first row of a kind with "Hareket İncele" and hands the window to `bak`.
bool evrak(Gun &g, const QString &tur, const char *pencere, const std::function<bool(Gun &, QDialog &)> &bak,
           const QString &kosul = {})
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (auto *d = qobject_cast<QDialog *>(Gun::modalAdli(pencere)))
        return bak(g, *d);
    if (g.adimVerisi(QStringLiteral("acildi")).toBool())
        return g.adimVerisi(QStringLiteral("bitti")).toBool() && Gun::anaPencereHazir();
    if (!SekmeHazir(ana, ana->Yerlesim().sccariekstre, ana->Yerlesim().cxGrid5, ana->Yerlesim().gifekstre,
                    ana->Yerlesim().EKSTRE))
        return false;
    const zi::dataset::Dataset &e = *ana->Yerlesim().EKSTRE;
    const qint64 idno = kosul.isEmpty() ? -1 : g.sayi(kosul);
    for (int r = 0; r < e.recordCount(); ++r) {
        if (!e.value(r, e.fieldIndex(u"TURADI")).toString().contains(tur))
            continue;
        if (idno >= 0 && e.value(r, e.fieldIndex(u"IDNO")).toLongLong() != idno)
            continue;
        g.adimVerisi(QStringLiteral("acildi")) = true;
        ana->Yerlesim().cxGrid5->focusRow(r);
        Gun::sec(ana->Yerlesim().H1);
        return false;
    }
    return g.hata(QStringLiteral("the statement has no row of type ") + tur);
}

bool fatura(Gun &g)
{
    return evrak(g, QStringLiteral("Fatura"), "ayrinti_fatura", [](Gun &g, QDialog &w) {
        auto &d = static_cast<Tayrinti_fatura &>(w);
        if (d.fatura->recordCount() == 0 || d.geneltoplaml->text().isEmpty())
            return false;
        g.adimVerisi(QStringLiteral("bitti")) = true;
        Gun::tikla(d.Kapat);
        return false;
    });
}

bool tahsilat(Gun &g)
{
    return evrak(
        g, QStringLiteral("Tahsilat"), "ayrinti_tahsilat",
        [](Gun &g, QDialog &w) {
            auto &d = static_cast<Tayrinti_tahsilat &>(w);
            if (d.TAH->recordCount() == 0)
                return false;
            if (!d.belgeyaz->isVisible())
                return g.hata(QStringLiteral("the collection paid by virtual POS offers no \"PDF Al\""));
            auto &acilan = g.gunVerisi(QStringLiteral("makbuz"));
            if (g.adimVerisi(QStringLiteral("istendi")).toBool()) {
                if (acilan.toString().isEmpty())
                    return false;
                QFile f(acilan.toString());
                if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF"))
                    return g.hata(
                        QStringLiteral("the viewer was handed %1, which is no PDF").arg(acilan.toString()));
                g.adimVerisi(QStringLiteral("bitti")) = true;
                Gun::tikla(d.Kapat);
                return false;
            }
            g.adimVerisi(QStringLiteral("istendi")) = true;
            Gun::tikla(d.belgeyaz);
            return false;
        },
        QStringLiteral("SELECT idno FROM tahsilat WHERE carino=%1 AND sanalpos > 0 ORDER BY idno LIMIT 1")
            .arg(kCari));
}

bool kapat(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (g.ilkKez()) {
        Gun::sonra([ana] { ana->close(); });
        return false;
    }
    if (Gun::mesaj())
        g.mesajiYanitla(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), "mbYes");
    const QVariant kod = g.gunVerisi(QStringLiteral("bitis_kodu"));
    return kod.isValid() &&
           (kod.toInt() == 0 || g.hata(QStringLiteral("the program ended with %1").arg(kod.toInt())));
}

// ---- The second start ----

bool hatirlandi(Gun &g)
{
    auto *giris = qobject_cast<Tgirisform *>(Gun::modal());
    if (!giris || !giris->Button1->isEnabled())
        return false;
    if (giris->adi->text() != g.kullanici() || giris->sifre->text() != QStringLiteral("1234") ||
        !giris->benihatirla->isChecked())
        return g.hata(QStringLiteral("the login window shows name \"%1\", password \"%2\", remember %3")
                          .arg(giris->adi->text(), giris->sifre->text())
                          .arg(giris->benihatirla->isChecked()));
    return true;
}

// ---- With the stand-in down ----

const QString kSiparisSayisi = QStringLiteral("SELECT COUNT(*) FROM siparis WHERE carino=%1").arg(kCari);

bool kesintideArama(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    if (g.ilkKez()) {
        Gun::yaz(ana->Yerlesim().araedit, QStringLiteral("BALATA"));
        Gun::tikla(ana->Yerlesim().SpeedButton2);
        return false;
    }
    if (KesintiMesaji(g))
        return false;
    if (!KesintiBildirildi(g) || !ana->Yerlesim().araedit->isEnabled() || !Gun::anaPencereHazir())
        return false;
    // The rows of the search before are not shown as the answer to this one.
    return ana->Yerlesim().stok->recordCount() == 0 ||
           g.hata(QStringLiteral("the failed search shows %1 rows").arg(ana->Yerlesim().stok->recordCount()));
}

bool kesintideSiparis(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    QVariant &basildi = g.adimVerisi(QStringLiteral("basildi"));
    QVariant &kapatildi = g.adimVerisi(QStringLiteral("kapatildi"));
    // The basket's own reload fails too when its tab comes to the front.
    if (KesintiMesaji(g))
        return false;
    if (!basildi.toBool()) {
        if (!SepetHazir(ana))
            return false;
        basildi = true;
        Gun::tikla(ana->Yerlesim().ssepet->findChild<QPushButton *>(QStringLiteral("Button1")));
        return false;
    }
    if (auto *d = qobject_cast<TONAYSIP *>(Gun::modal())) {
        // With no delivery states to choose from the dealer gives up.
        if (!d->teslimSecimi->buttons().isEmpty())
            return g.hata(
                QStringLiteral("the confirmation offers delivery states from a stand-in that is down"));
        if (!kapatildi.toBool()) {
            kapatildi = true;
            Gun::sonra([d = QPointer<TONAYSIP>(d)] {
                if (d)
                    d->reject();
            });
        }
        return false;
    }
    return kapatildi.toBool() && KesintiBildirildi(g, false) && Gun::anaPencereHazir();
}

const QString kBelirsiz = QStringLiteral("Sipariş gönderilirken bağlantı kesildi");

// The order is sent on a slow line, and the stand-in goes down once it has stored the order but before
// its answer has left: the dealer is told that the order may or may not be stored, and the basket he sees
// after the stand-in is back is the server's.
bool siparisKesintisi(Gun &g)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    QVariant &kesildi = g.adimVerisi(QStringLiteral("kesildi"));
    QVariant &baslatildi = g.adimVerisi(QStringLiteral("baslatildi"));
    if (g.ilkKez())
        return siparisBaslat(g);
    if (auto *d = qobject_cast<TONAYSIP *>(Gun::modal())) {
        onayla(g, *d);
        return false;
    }
    const qint64 once = g.gunVerisi(kOncesi).toLongLong();
    if (!kesildi.toBool()) {
        if (Gun::mesaj())
            return g.hata(
                QStringLiteral("the answer came before the stand-in went down: \"%1\"").arg(*Gun::mesaj()));
        if (!g.adimVerisi(QStringLiteral("onaylandi")).toBool() || g.sayi(kSiparisSayisi) != once + 1)
            return false;
        StandinKes(g);
        kesildi = true;
        g.not_(QStringLiteral("the stand-in went down with the order's answer on its way"));
        return false;
    }
    if (Gun::mesaj()) {
        const bool deneme = Gun::mesaj()->contains(kDenemeHatasi);
        KesintiMesaji(g, {kBelirsiz});
        // The stand-in comes back while the dealer reads the first failed try of the basket's reload.
        if (deneme && !baslatildi.toBool()) {
            baslatildi = true;
            StandinGeriGetir(g); // fails the step when it does not come back
        }
        return false;
    }
    if (!baslatildi.toBool() || !SepetHazir(ana) ||
        Satiri(*ana->Yerlesim().sepet, u"STOKNO", g.gunVerisi(QStringLiteral("stok1")).toInt()) >= 0)
        return false;
    if (Goruldu(g, kBelirsiz) != 1)
        return g.hata(QStringLiteral("the dealer was not told that the order's answer was lost"));
    return siparisSaklandi(g);
}

} // namespace

std::vector<Adim> BayiGunu(const QString &ariza)
{
    std::vector<Adim> adimlar = {
        {QStringLiteral("giris"), [](Gun &g) { return GirisYap(g, true); }},
        {QStringLiteral("baslangic"), baslangic},
        {QStringLiteral("acilis_duyurulari"), acilisDuyurulari},
        {QStringLiteral("duyurudan_arama"), duyurudanArama},
        {QStringLiteral("arama"), arama},
        {QStringLiteral("stoktan_ekle"), stoktanEkle},
        {QStringLiteral("yeni_stoktan_ekle"), yenidenEkle},
        {QStringLiteral("kampanyadan_ekle"), kampanyadanEkle},
        {QStringLiteral("satir_degistir"), satirDegistir},
        {QStringLiteral("secimi_kaldir"), secimiKaldir},
        {QStringLiteral("excel"), excel},
        {QStringLiteral("siparis_gonder"), siparisGonder},
        {QStringLiteral("onceki_siparisler"), oncekiSiparisler},
        {QStringLiteral("bakiye_degistir"), bakiyeDegistir},
        {QStringLiteral("fatura"), fatura},
        {QStringLiteral("tahsilat_makbuz"), tahsilat},
        {QStringLiteral("kapat"), kapat},
    };
    if (ariza.isEmpty())
        return adimlar;
    const QString sayi = QStringLiteral("gun_basi_siparis");
    Araya(adimlar, QStringLiteral("giris"), {SayiyiTut(QStringLiteral("siparis_say"), sayi, kSiparisSayisi)});
    Araya(adimlar, QStringLiteral("tahsilat_makbuz"),
          {SayiArtti(QStringLiteral("tek_siparis"), sayi, kSiparisSayisi, 1)});
    if (ariza == QLatin1String("ara")) {
        // Down between the basket's edits and its export: a search and the order's confirmation fail, and
        // the day goes on once it is back.
        Araya(adimlar, QStringLiteral("secimi_kaldir"),
              {StandinDurdur(),
               {QStringLiteral("kesintide_arama"), kesintideArama},
               {QStringLiteral("kesintide_siparis"), kesintideSiparis},
               StandinBaslat()});
    } else if (ariza == QLatin1String("cagri")) {
        Degistir(adimlar, QStringLiteral("siparis_gonder"),
                 {StandinBaslat({QStringLiteral("--latency"), QStringLiteral("1000")},
                                QStringLiteral("yavas_hat")),
                  {QStringLiteral("siparis_kesintisi"), siparisKesintisi}});
    } else {
        return {};
    }
    return adimlar;
}

std::vector<Adim> BayiYenidenGunu()
{
    return {{QStringLiteral("hatirlandi"), hatirlandi},
            {QStringLiteral("giris"), [](Gun &g) { return GirisYap(g, false); }},
            {QStringLiteral("baslangic"),
             [](Gun &) { return Gun::anaPencere() && Gun::anaPencere()->BaslangicBitti(); }}};
}

} // namespace zi::gun
