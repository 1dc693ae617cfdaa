#include "ui/orders/sipariskolonlari.h"

#include "ui/balances/siparissatirkolonlari.h"
#include "ui/common/kolonlar.h"

namespace zi::ui {

using zi::grid::GridColumn;
using zi::grid::Presentation;
using zi::grid::Summary;

QList<GridColumn> OncekiSiparisKolonlari()
{
    const auto M = Presentation::Number;
    return {
        Kolon("IDNO", "Sipariş No", Acik, 1),
        Kolon("TARIH", "Tarih", Acik, 1),
        Kolon("KARGO", "Kargo Türü", Acik, 1),
        Kolon("TESLIM", "Teslim", Acik, 1),
        Kolon("VEREN", "Veren", Acik, 1),
        Kolon("VERGI", "Vergi Tutarı", Acik, 1, M),
        Kolon("NETTUTAR", "Net Tutar", Acik, 1, M),
        Kolon("TUTAR", "Tutar", Acik, 1, M),
        Kolon("DURUM", "Durum", Acik, 1),
        Kolon("KARGOADI", "Kargo Adı", Acik, 1),
        Sarili(Kolon("VERENINNOTU", "Verenin Notu", Acik, 1)),
        Sarili(Kolon("ALANNOTU", "Alanın Notu", Acik, 1)),
        Kolon("CARIKOD", "Cari Kod", Gizli, 1),
        Kolon("CARIADI", "Cari Adı", Gizli, 1),
        Kolon("CARINO", "", HicSunulmaz, 1),
        Kolon("KUR", "Kur", HicSunulmaz, 1),
        Kolon("KURTL", "Kur TL", HicSunulmaz, 1, M),
        Kolon("VERENIDNO", "", HicSunulmaz, 1),
    };
}

QList<GridColumn> SiparisAyrintiKolonlari()
{
    return SiparisSatiriKolonlari(
        {"VERILISTARIHI", "BARKOD", "FINISHKOD", "OEMNO", "STOKADI", "MIKTAR", "BIRIMFIYAT", "TUTAR",
         "INDIRIMYAZI", "NETBIRIMFIYAT", "KDV", "VERGITUTARI", "NETTUTAR", "VEREN", "TESLIMEDILEN", "KALAN"},
        {"SIPARISNO",     "TARIH", "INDIRIMORANI1", "INDIRIMORANI2", "INDIRIMORANI3",
         "INDIRIMORANI4", "KUR",   "SAAT",          "ACIKLAMA",      "OEM1",
         "OEM2",          "OEM3",  "OEM4",          "DIGERADI",      "DPKOD",
         "MARKA",         "MODEL", "ANAGRUP",       "OZELKOD",       "PKOD"},
        {"SIRANO", "CARINO", "AKTAR", "STOKNO", "INDIRIMTUTAR", "KURTL", "VERENIDNO", "TESLIMID", "KARGOID",
         "IDNO", "VERENSIRANO", "CARIKOD", "CARIADI", "STOK_STOKNO", "URETICIKODU", "TESLIM", "KARGO"});
}

QList<GridColumn> TumSiparisKolonlari()
{
    return SiparisSatiriKolonlari(
        {"VERILISTARIHI", "BARKOD", "FINISHKOD", "OEMNO", "STOKADI", "MIKTAR", "BIRIMFIYAT", "TUTAR",
         "INDIRIMORANI1", "NETBIRIMFIYAT", "KDV", "VERGITUTARI", "NETTUTAR", "VEREN", "TESLIMEDILEN", "KALAN",
         "DURUM"},
        {"TARIH", "KUR", "SAAT", "ACIKLAMA", "OEM1", "OEM2", "OEM3", "OEM4", "DIGERADI", "DPKOD", "MARKA",
         "MODEL", "ANAGRUP", "OZELKOD", "PKOD"},
        {"SIRANO",        "SIPARISNO",    "AKTAR",      "STOKNO",    "ILKFIYAT",      "INDIRIMORANI2",
         "INDIRIMORANI3", "INDIRIMTUTAR", "KURTL",      "VERENIDNO", "TESLIMID",      "KARGOID",
         "IDNO",          "VERENSIRANO",  "CARIKOD",    "CARIADI",   "STOK_STOKNO",   "URETICIKODU",
         "TESLIM",        "KARGO",        "STOKHAR_NO", "ELDEKI",    "ALINANSIPARIS", "VERILENSIPARIS"});
}

QList<GridColumn> StokHareketKolonlari()
{
    const auto M = Presentation::Number;
    const auto ozetli = [](GridColumn c, Summary s) {
        c.footer = s;
        return c;
    };
    QList<GridColumn> l = {
        Kolon("TARIH", "TARIH", Acik, 1),
        Kolon("TURU", "TURU", Acik, 1),
        Kolon("EVRAKSERI", "EVRAKSERI", Acik, 1),
        Kolon("EVRAKSIRA", "EVRAKSIRA", Acik, 1),
        ozetli(Kolon("MIKTAR", "MIKTAR", Acik, 1, M), Summary::Count),
        Kolon("TLBIRIMFIYAT", "TLBIRIMFIYAT", Acik, 1, M),
        Kolon("TLVERGI", "TLVERGI", Acik, 1, M),
        Kolon("TLTUTAR", "TLTUTAR", Acik, 1, M),
        Kolon("TOPLAMINDIRIM", "TOPLAMINDIRIM", Acik, 1, M),
        ozetli(Kolon("NETBIRIMFIYAT", "NETBIRIMFIYAT", Acik, 1, M), Summary::Average),
        ozetli(Kolon("NETTLTUTAR", "NETTLTUTAR", Acik, 1, M), Summary::Average),
        ozetli(Kolon("KDVDAHILBIRIMFIYAT", "KDVDAHILBIRIMFIYAT", Acik, 1, M), Summary::Average),
        ozetli(Kolon("KDVDAHILTUTAR", "KDVDAHILTUTAR", Acik, 1, M), Summary::Average),
    };
    for (const char *ad :
         {"BARKOD", "INDIRIM1", "INDIRIM2", "INDIRIM3", "INDIRIM4", "INDIRIM5", "INDIRIM6", "INDIRIM7",
          "INDIRIM8", "MASRAF1", "MASRAF2", "TOPLAMMASRAF", "VADE", "STOKCARIKOD", "SATICI"})
        l.append(Kolon(ad, ad, Gizli, 1));
    return l;
}

} // namespace zi::ui
