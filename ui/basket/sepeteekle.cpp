// Putting an item into the basket from the stock, new-items and campaign lists, and changing a basket line,
// through the add-to-basket dialog.
#include "platform/dataset/dataset.h"
#include "platform/edit/amountedit.h"
#include "platform/grid/gridview.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/istem.h"
#include "ui/basket/sepetdenetcisi.h"
#include "ui/basket/stokayarinti.h"
#include "ui/common/mesaj.h"

#include <QLabel>
#include <QSpinBox>
#include <climits>
#include <cmath>

namespace zi::ui {

struct SepetDenetcisi::Satir
{
    int stokno = 0;
    QString barkod;
    QString adi;
    double kdv = 0;
    int k = 0;
    zi::ui::IndirimOranlari oranlar{}; // a basket line's own rates
};

namespace {

double sayi(const zi::dataset::Dataset &veri, int satir, const char *alan)
{
    const int f = veri.fieldIndex(QString::fromLatin1(alan));
    return f < 0 ? 0.0 : veri.table().toDouble(satir, f);
}

QString yazi(const zi::dataset::Dataset &veri, int satir, const char *alan)
{
    const int f = veri.fieldIndex(QString::fromLatin1(alan));
    return f < 0 ? QString() : veri.displayText(satir, f);
}

// To a whole number, halves to the even one: the VAT rate sent to the server, a line's quantity.
double ciftYuvarla(double deger)
{
    return std::isfinite(deger) ? std::nearbyint(deger) : 0.0;
}

void basliklariDoldur(Tstokayarinti &d, const zi::dataset::Dataset &veri, int satir, const char *adAlani)
{
    d.barkod->setText(yazi(veri, satir, "BARKOD"));
    d.adi->setText(yazi(veri, satir, adAlani));
    d.marka->setText(yazi(veri, satir, "MARKA"));
    d.finishkod->setText(yazi(veri, satir, "FINISHKOD"));
    d.model->setText(yazi(veri, satir, "MODEL"));
}

void uyar(const QString &metin)
{
    MesajGoster(metin, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

void SepetDenetcisi::cxGrid1DBTableView1DblClick()
{
    listedenEkle(m_k.cxGrid1, m_k.stok, Kaynak::Stok);
}

void SepetDenetcisi::S2Click()
{
    listedenEkle(m_k.cxGrid1, m_k.stok, Kaynak::Stok);
}

void SepetDenetcisi::cxGridDBTableView5DblClick()
{
    listedenEkle(m_k.cxGrid6, m_k.YENILER, Kaynak::Yeni);
}

void SepetDenetcisi::cxGridDBTableViewkampanyaliDblClick()
{
    listedenEkle(m_k.cxkampanyali, m_k.kampstok, Kaynak::Kampanya);
}

void SepetDenetcisi::listedenEkle(zi::grid::GridView *izgara, zi::dataset::Dataset *veri, Kaynak kaynak)
{
    if (!izgara || !veri)
        return;
    const int satir = izgara->focusedRow();
    const int alan = veri->fieldIndex(u"STOK_STOKNO");
    if (satir < 0 || alan < 0)
        return;
    const QVariant stokno = veri->value(satir, alan);
    // Without the basket it is not known whether the item is in it already: adding it then could put it
    // there twice.
    if (!guncelSepet())
        return;
    // The list may have been reloaded while the basket came.
    if (!veri->locate(u"STOK_STOKNO", stokno))
        return;
    if (m_k.sepet->locate(u"STOKNO", stokno)) {
        SepetSatirDuzenle(m_k.sepet->value(u"SIRANO").toInt());
        return;
    }
    SepeteEkleDialog(*veri, kaynak, stokno.toInt());
}

void SepetDenetcisi::SepeteEkleDialog(const zi::dataset::Dataset &veri, Kaynak kaynak, int stokno)
{
    const int satir = veri.currentRow();
    const Satir bilgi{stokno, yazi(veri, satir, "BARKOD"), yazi(veri, satir, "ADI"), sayi(veri, satir, "KDV"),
                      int(sayi(veri, satir, "K"))};
    std::unique_ptr<Tstokayarinti> d = Tstokayarinti::Ac(m_pencere, stokno, sayi(veri, satir, "KALAN"));
    d->kdvoran = bilgi.kdv;
    basliklariDoldur(*d, veri, satir, "ADI");
    const bool satici = m_tip == 1 || m_tip == 2;
    d->FiyatDuzenlenebilir(satici, satici && kaynak != Kaynak::Kampanya);

    // The stock list leaves the price and rates empty for an item whose campaign flag is below 0.
    if (kaynak != Kaynak::Stok || bilgi.k >= 0) {
        d->birimfiyat->setValue(sayi(veri, satir, "FIYAT"));
        d->edindirim1->setValue(sayi(veri, satir, "IND1"));
        d->edindirim2->setValue(sayi(veri, satir, "IND2"));
        d->edindirim3->setValue(sayi(veri, satir, "IND3"));
        d->edindirim4->setValue(sayi(veri, satir, "IND4"));
    }
    const QString indirimYazisi = yazi(veri, satir, "INDIRIMYAZI");
    if (bilgi.k > 0 || kaynak == Kaynak::Kampanya) {
        d->Label2->setText(QStringLiteral("Kampanyalı Fiyat:"));
        d->indirimoran->setText(QStringLiteral("Kampanyalı ") + indirimYazisi);
    } else if (kaynak == Kaynak::Yeni) {
        d->indirimoran->setText(QStringLiteral("İndirim:  % ") + indirimYazisi);
    } else if (bilgi.k == 0) {
        d->indirimoran->setText(QStringLiteral("İndirim: %") + indirimYazisi);
    }

    if (ModalGoster(*d) != QDialog::Accepted)
        return;
    const zi::ui::IndirimOranlari oranlar = d->Oranlar();
    SepeteEkleGonder(bilgi, d->Adet(), d->birimfiyat->value(), oranlar[0], oranlar[1], oranlar[2],
                     oranlar[3]);
}

void SepetDenetcisi::SepeteEkleGonder(const Satir &satir, double miktar, double fiyat, double ind1,
                                      double ind2, double ind3, double ind4)
{
    const int carino = m_baglam.bilgi->CARINO();
    const int verenid = m_baglam.bilgi->Sirano();
    const std::optional<int> sonuc =
        cagir([&](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> &&kopya) {
            return c.SepetEkle2(std::move(kopya), carino, satir.stokno, satir.barkod, satir.adi, miktar,
                                ciftYuvarla(satir.kdv), fiyat, ind1, verenid, satir.k, ind2, ind3, ind4);
        });
    if (!sonuc)
        return;
    if (*sonuc == 1)
        SepetYukle();
    else
        uyar(QStringLiteral("Ürün sepete eklenemedi !"));
}

void SepetDenetcisi::SepetSatirDuzenle(int sirano)
{
    const zi::dataset::Dataset &sepet = *m_k.sepet;
    if (!m_k.sepet->locate(u"SIRANO", sirano))
        return;
    const int satir = sepet.currentRow();
    const Satir bilgi{int(sayi(sepet, satir, "STOKNO")),
                      yazi(sepet, satir, "BARKOD"),
                      yazi(sepet, satir, "STOKADI"),
                      sayi(sepet, satir, "KDV"),
                      0,
                      {sayi(sepet, satir, "INDIRIMORANI1"), sayi(sepet, satir, "INDIRIMORANI2"),
                       sayi(sepet, satir, "INDIRIMORANI3"), sayi(sepet, satir, "INDIRIMORANI4")}};
    const zi::ui::IndirimOranlari &oranlar = bilgi.oranlar;
    std::unique_ptr<Tstokayarinti> d =
        Tstokayarinti::Ac(m_pencere, bilgi.stokno, sayi(sepet, satir, "KALAN"));
    basliklariDoldur(*d, sepet, satir, "STOKADI");
    d->kdvoran = bilgi.kdv;
    d->edindirim1->setValue(oranlar[0]);
    d->edindirim2->setValue(oranlar[1]);
    d->edindirim3->setValue(oranlar[2]);
    d->edindirim4->setValue(oranlar[3]);
    const bool satici = m_tip == 1 || m_tip == 2;
    d->FiyatDuzenlenebilir(satici, satici);
    d->birimfiyat->setValue(sayi(sepet, satir, "BIRIMFIYAT"));
    const double miktar = ciftYuvarla(sayi(sepet, satir, "MIKTAR"));
    d->adet->setValue(miktar > INT_MAX ? INT_MAX : miktar < INT_MIN ? INT_MIN : int(miktar));

    if (ModalGoster(*d) != QDialog::Accepted)
        return;
    const std::optional<int> sonuc = SepetGuncelleGonder(sirano, bilgi, d->Adet(), d->birimfiyat->value());
    d.reset();
    if (!sonuc)
        return;
    SepetYukle();
    if (*sonuc != 1)
        uyar(QStringLiteral("Sepet satırı güncellenemedi !"));
}

std::optional<int> SepetDenetcisi::SepetGuncelleGonder(int sirano, const Satir &satir, double miktar,
                                                       double fiyat)
{
    // Only the quantity and the price come from the dialog; the rates stay those of the line.
    const zi::ui::IndirimOranlari &oranlar = satir.oranlar;
    const int carino = m_baglam.bilgi->CARINO();
    const int verenid = m_baglam.bilgi->Sirano();
    return cagir([&](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> &&kopya) {
        return c.SepetGuncelle2(std::move(kopya), carino, 0, satir.barkod, satir.adi, miktar,
                                ciftYuvarla(satir.kdv), fiyat, oranlar[0], verenid, sirano, oranlar[1],
                                oranlar[2], oranlar[3]);
    });
}

} // namespace zi::ui
