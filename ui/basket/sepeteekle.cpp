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

double Sayi(const zi::dataset::Dataset &veri, int satir, const char *alan)
{
    const int f = veri.fieldIndex(QString::fromLatin1(alan));
    return f < 0 ? 0.0 : veri.table().toDouble(satir, f);
}

QString Yazi(const zi::dataset::Dataset &veri, int satir, const char *alan)
{
    const int f = veri.fieldIndex(QString::fromLatin1(alan));
    return f < 0 ? QString() : veri.displayText(satir, f);
}

// To a whole number, halves to the even one: the VAT rate sent to the server, a line's quantity.
double CiftYuvarla(double deger)
{
    return std::isfinite(deger) ? std::nearbyint(deger) : 0.0;
}

void BasliklariDoldur(Tstokayarinti &d, const zi::dataset::Dataset &veri, int satir, const char *adAlani)
{
    d.barkod->setText(Yazi(veri, satir, "BARKOD"));
    d.adi->setText(Yazi(veri, satir, adAlani));
    d.marka->setText(Yazi(veri, satir, "MARKA"));
    d.finishkod->setText(Yazi(veri, satir, "FINISHKOD"));
    d.model->setText(Yazi(veri, satir, "MODEL"));
}

void Uyar(const QString &metin)
{
    MesajGoster(metin, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

void SepetDenetcisi::cxGrid1DBTableView1DblClick()
{
    ListedenEkle(m_k.cxGrid1, m_k.stok, Kaynak::Stok);
}

void SepetDenetcisi::S2Click()
{
    ListedenEkle(m_k.cxGrid1, m_k.stok, Kaynak::Stok);
}

void SepetDenetcisi::cxGridDBTableView5DblClick()
{
    ListedenEkle(m_k.cxGrid6, m_k.YENILER, Kaynak::Yeni);
}

void SepetDenetcisi::cxGridDBTableViewkampanyaliDblClick()
{
    ListedenEkle(m_k.cxkampanyali, m_k.kampstok, Kaynak::Kampanya);
}

void SepetDenetcisi::ListedenEkle(zi::grid::GridView *izgara, zi::dataset::Dataset *veri, Kaynak kaynak)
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
    if (!GuncelSepet())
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
    const Satir bilgi{stokno, Yazi(veri, satir, "BARKOD"), Yazi(veri, satir, "ADI"), Sayi(veri, satir, "KDV"),
                      int(Sayi(veri, satir, "K"))};
    auto d = std::make_unique<Tstokayarinti>(m_pencere, stokno, Sayi(veri, satir, "KALAN"));
    d->kdvoran = bilgi.kdv;
    BasliklariDoldur(*d, veri, satir, "ADI");
    const bool satici = m_gorunum.stokMiktarlariniGorur;
    d->FiyatDuzenlenebilir(satici, satici && kaynak != Kaynak::Kampanya);

    // The stock list leaves the price and rates empty for an item whose campaign flag is below 0.
    if (kaynak != Kaynak::Stok || bilgi.k >= 0) {
        d->birimfiyat->setValue(Sayi(veri, satir, "FIYAT"));
        d->edindirim1->setValue(Sayi(veri, satir, "IND1"));
        d->edindirim2->setValue(Sayi(veri, satir, "IND2"));
        d->edindirim3->setValue(Sayi(veri, satir, "IND3"));
        d->edindirim4->setValue(Sayi(veri, satir, "IND4"));
    }
    const QString indirimYazisi = Yazi(veri, satir, "INDIRIMYAZI");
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
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*m_baglam.bilgi);
    int sonuc = 0;
    if (!SonucuIsle(Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
            sonuc = c.SepetEkle2(std::move(kopya), carino, satir.stokno, satir.barkod, satir.adi, miktar,
                                 CiftYuvarla(satir.kdv), fiyat, ind1, verenid, satir.k, ind2, ind3, ind4);
        })))
        return;
    if (sonuc == 1)
        SepetYukle();
    else
        Uyar(QStringLiteral("Ürün sepete eklenemedi !"));
}

void SepetDenetcisi::SepetSatirDuzenle(int sirano)
{
    const zi::dataset::Dataset &sepet = *m_k.sepet;
    if (!m_k.sepet->locate(u"SIRANO", sirano))
        return;
    const int satir = sepet.currentRow();
    const Satir bilgi{int(Sayi(sepet, satir, "STOKNO")),
                      Yazi(sepet, satir, "BARKOD"),
                      Yazi(sepet, satir, "STOKADI"),
                      Sayi(sepet, satir, "KDV"),
                      0,
                      {Sayi(sepet, satir, "INDIRIMORANI1"), Sayi(sepet, satir, "INDIRIMORANI2"),
                       Sayi(sepet, satir, "INDIRIMORANI3"), Sayi(sepet, satir, "INDIRIMORANI4")}};
    const zi::ui::IndirimOranlari &oranlar = bilgi.oranlar;
    auto d = std::make_unique<Tstokayarinti>(m_pencere, bilgi.stokno, Sayi(sepet, satir, "KALAN"));
    BasliklariDoldur(*d, sepet, satir, "STOKADI");
    d->kdvoran = bilgi.kdv;
    d->edindirim1->setValue(oranlar[0]);
    d->edindirim2->setValue(oranlar[1]);
    d->edindirim3->setValue(oranlar[2]);
    d->edindirim4->setValue(oranlar[3]);
    const bool satici = m_gorunum.stokMiktarlariniGorur;
    d->FiyatDuzenlenebilir(satici, satici);
    d->birimfiyat->setValue(Sayi(sepet, satir, "BIRIMFIYAT"));
    const double miktar = CiftYuvarla(Sayi(sepet, satir, "MIKTAR"));
    d->AdetYaz(miktar > INT_MAX ? INT_MAX : miktar < INT_MIN ? INT_MIN : int(miktar));

    if (ModalGoster(*d) != QDialog::Accepted)
        return;
    const std::optional<int> sonuc = SepetGuncelleGonder(sirano, bilgi, d->Adet(), d->birimfiyat->value());
    d.reset();
    if (!sonuc)
        return;
    SepetYukle();
    if (*sonuc != 1)
        Uyar(QStringLiteral("Sepet satırı güncellenemedi !"));
}

std::optional<int> SepetDenetcisi::SepetGuncelleGonder(int sirano, const Satir &satir, double miktar,
                                                       double fiyat)
{
    // Only the quantity and the price come from the dialog; the rates stay those of the line.
    const zi::ui::IndirimOranlari &oranlar = satir.oranlar;
    const int carino = m_baglam.bilgi->CARINO();
    const int verenid = m_baglam.bilgi->Sirano();
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*m_baglam.bilgi);
    int sonuc = 0;
    if (!SonucuIsle(Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
            sonuc = c.SepetGuncelle2(std::move(kopya), carino, 0, satir.barkod, satir.adi, miktar,
                                     CiftYuvarla(satir.kdv), fiyat, oranlar[0], verenid, sirano, oranlar[1],
                                     oranlar[2], oranlar[3]);
        })))
        return std::nullopt;
    return sonuc;
}

} // namespace zi::ui
