#include "ui/basket/sepetkolonlari.h"

#include "ui/common/kolonlar.h"

namespace zi::ui {

using zi::grid::GridColumn;
using zi::grid::Presentation;
using zi::grid::Summary;

QList<GridColumn> SepetKolonlari()
{
    const auto sayi = Presentation::Number;
    GridColumn sec = Kolon("SEC", "Seç", Acik, 1, Presentation::Check);
    sec.offered = false;
    sec.searchable = false;
    sec.editable = true;
    GridColumn tarih = SatirSayisi(Kolon("VERILISTARIHI", "Sipariş Tarihi", Acik, 1));
    GridColumn miktar = Kolon("MIKTAR", "Miktar", Acik, 1, sayi);
    miktar.footer = Summary::Sum;
    GridColumn net = Kolon("NETTUTAR", "Net Tutar", Acik, 1, sayi);
    net.footer = Summary::Sum;
    QList<GridColumn> l{
        sec,
        tarih,
        Kolon("BARKOD", "Barkod", Acik, 2),
        Kolon("FINISHKOD", "FinishKod", Acik, 2),
        Kolon("OEMNO", "OEMNo", Acik, 2),
        Kolon("STOKADI", "Stok Açıklama", Acik, 3),
        miktar,
        Kolon("BIRIMFIYAT", "Birim Fiyat", Acik, 1, sayi),
        Kolon("TUTAR", "Tutar", Acik, 1, sayi),
        Ortali(Kolon("INDIRIMYAZI", "İndirim Oran", Acik, 2)),
        Kolon("NETBIRIMFIYAT", "Net Fiyat", Acik, 1, sayi),
        Kolon("KDV", "", Acik, 1, sayi),
        Kolon("VERGITUTARI", "Vergi Tutarı", Acik, 1, sayi),
        net,
        Kolon("VEREN", "Veren", Acik, 1),
        Simgeli(Kolon("DURUM", "Durum", Acik, 1), DurumSimgeleri()),
    };
    // The hidden columns, in the layout's order, with their captions where the layout has one.
    static const char *gizliler[][2] = {
        {"SIRANO", ""},
        {"SIPARISNO", "Sipariş No"},
        {"CARINO", ""},
        {"TARIH", "Tarih"},
        {"AKTAR", ""},
        {"STOKNO", ""},
        {"INDIRIMORANI1", "İndirim Oranı %"},
        {"INDIRIMORANI2", ""},
        {"INDIRIMORANI3", ""},
        {"INDIRIMTUTAR", "İndirim Tutar"},
        {"KUR", "Kur"},
        {"KURTL", ""},
        {"VERENIDNO", ""},
        {"SAAT", "Saat"},
        {"TESLIMID", ""},
        {"KARGOID", ""},
        {"ACIKLAMA", "Açıklama"},
        {"IDNO", ""},
        {"VERENSIRANO", ""},
        {"CARIKOD", "Cari Kod"},
        {"CARIADI", "Cari Adı"},
        {"OEM1", ""},
        {"OEM2", ""},
        {"OEM3", ""},
        {"OEM4", ""},
        {"STOK_STOKNO", ""},
        {"URETICIKODU", ""},
        {"DIGERADI", ""},
        {"DPKOD", ""},
        {"MARKA", "Marka"},
        {"MODEL", "Model"},
        {"ANAGRUP", "Ana Grup"},
        {"OZELKOD", "Özel Kod"},
        {"PKOD", ""},
        {"KALAN", "Kalan"},
        {"INDIRIMORANI4", ""},
    };
    for (const auto &g : gizliler)
        l.append(Kolon(g[0], g[1], Gizli, 1));
    // The remaining stock is for the seller's people only: never offered unless their type shows it.
    for (GridColumn &c : l) {
        if (c.field == QLatin1String("KALAN"))
            c.offered = false;
    }
    return l;
}

} // namespace zi::ui
