#include "ui/balances/siparissatirkolonlari.h"

#include "ui/common/kolonlar.h"

#include <cstring>

namespace zi::ui {

using zi::grid::GridColumn;
using zi::grid::Presentation;
using zi::grid::Summary;

namespace {

// How an order line field is shown wherever it appears.
struct Alan
{
    const char *ad;
    const char *baslik;
    int agirlik;
    enum Tur { Yazi, Sayi, Orta, Simge } tur;
    Summary alt;
};

constexpr Alan kAlanlar[] = {
    {"VERILISTARIHI", "Sipariş Tarihi", 1, Alan::Yazi, Summary::Count},
    {"BARKOD", "Barkod", 2, Alan::Yazi, Summary::None},
    {"FINISHKOD", "FinishKod", 2, Alan::Yazi, Summary::None},
    {"OEMNO", "OEMNo", 2, Alan::Yazi, Summary::None},
    {"STOKADI", "Stok Açıklama", 3, Alan::Yazi, Summary::None},
    {"MIKTAR", "Miktar", 1, Alan::Sayi, Summary::Sum},
    {"BIRIMFIYAT", "Birim Fiyat", 1, Alan::Sayi, Summary::None},
    {"ILKFIYAT", "İlk Fiyat", 1, Alan::Sayi, Summary::None},
    {"TUTAR", "Tutar", 1, Alan::Sayi, Summary::None},
    {"INDIRIMYAZI", "İn.Oranı%", 2, Alan::Orta, Summary::None},
    {"NETBIRIMFIYAT", "Net Fiyat", 1, Alan::Sayi, Summary::None},
    {"KDV", "KDV", 1, Alan::Sayi, Summary::None},
    {"VERGITUTARI", "Vergi Tutarı", 1, Alan::Sayi, Summary::None},
    {"NETTUTAR", "Net Tutar", 1, Alan::Sayi, Summary::None},
    {"VEREN", "Veren", 1, Alan::Yazi, Summary::None},
    {"TESLIMEDILEN", "Teslim Edilen", 1, Alan::Sayi, Summary::None},
    {"KALAN", "Kalan Bakiye", 1, Alan::Sayi, Summary::Sum},
    {"ELDEKI", "Eldeki", 1, Alan::Sayi, Summary::None},
    {"DURUM", "Durum", 1, Alan::Simge, Summary::None},
    {"ALINANSIPARIS", "", 1, Alan::Sayi, Summary::None},
    {"VERILENSIPARIS", "", 1, Alan::Sayi, Summary::None},
    {"TARIH", "Tarih", 1, Alan::Yazi, Summary::None},
    {"INDIRIMORANI1", "İn.Oranı%", 1, Alan::Sayi, Summary::None},
    {"INDIRIMORANI2", "", 1, Alan::Sayi, Summary::None},
    {"INDIRIMORANI3", "", 1, Alan::Sayi, Summary::None},
    {"INDIRIMORANI4", "", 1, Alan::Sayi, Summary::None},
    {"KUR", "Kur", 1, Alan::Yazi, Summary::None},
    {"SAAT", "Saat", 1, Alan::Yazi, Summary::None},
    {"ACIKLAMA", "Açıklama", 2, Alan::Yazi, Summary::None},
    {"MARKA", "Marka", 2, Alan::Yazi, Summary::None},
    {"MODEL", "Model", 2, Alan::Yazi, Summary::None},
    {"ANAGRUP", "Ana Grup", 2, Alan::Yazi, Summary::None},
    {"OZELKOD", "Özel Kod", 2, Alan::Yazi, Summary::None},
    {"SIPARISNO", "Sipariş No", 1, Alan::Yazi, Summary::None},
    {"INDIRIMTUTAR", "İndirim Tutar", 1, Alan::Sayi, Summary::None},
    {"CARIKOD", "Cari Kod", 1, Alan::Yazi, Summary::None},
    {"CARIADI", "Cari Adı", 2, Alan::Yazi, Summary::None},
};

GridColumn AlanKolonu(const char *ad, KolonGorunumu gorunum)
{
    for (const Alan &a : kAlanlar) {
        if (std::strcmp(a.ad, ad) != 0)
            continue;
        // A field without a caption of its own is headed by its name.
        GridColumn c = Kolon(a.ad, *a.baslik ? a.baslik : a.ad, gorunum, a.agirlik,
                             a.tur == Alan::Sayi ? Presentation::Number : Presentation::Text);
        c.footer = a.alt;
        if (a.tur == Alan::Orta)
            c = Ortali(c);
        if (a.tur == Alan::Simge)
            c = Simgeli(c, DurumSimgeleri());
        return c;
    }
    return Kolon(ad, ad, gorunum, 1);
}

} // namespace

QList<GridColumn> SiparisSatiriKolonlari(std::initializer_list<const char *> acik,
                                         std::initializer_list<const char *> sunulan,
                                         std::initializer_list<const char *> gizli)
{
    QList<GridColumn> l;
    for (const char *ad : acik)
        l.append(AlanKolonu(ad, Acik));
    for (const char *ad : sunulan)
        l.append(AlanKolonu(ad, Gizli));
    for (const char *ad : gizli)
        l.append(AlanKolonu(ad, HicSunulmaz));
    return l;
}

QList<GridColumn> BakiyeKolonlari()
{
    QList<GridColumn> l = SiparisSatiriKolonlari(
        {"VERILISTARIHI", "BARKOD",        "FINISHKOD",     "OEMNO",        "STOKADI",       "MIKTAR",
         "BIRIMFIYAT",    "ILKFIYAT",      "TUTAR",         "INDIRIMYAZI",  "NETBIRIMFIYAT", "KDV",
         "VERGITUTARI",   "NETTUTAR",      "VEREN",         "TESLIMEDILEN", "KALAN",         "ELDEKI",
         "DURUM",         "ALINANSIPARIS", "VERILENSIPARIS"},
        {"TARIH", "INDIRIMORANI1", "INDIRIMORANI2", "INDIRIMORANI3", "INDIRIMORANI4", "KUR", "SAAT",
         "ACIKLAMA", "OEM1", "OEM2", "OEM3", "OEM4", "DIGERADI", "DPKOD", "MARKA", "MODEL", "ANAGRUP",
         "OZELKOD", "PKOD"},
        {"SIRANO", "SIPARISNO", "AKTAR", "STOKNO", "INDIRIMTUTAR", "KURTL", "VERENIDNO", "TESLIMID",
         "KARGOID", "IDNO", "VERENSIRANO", "CARIKOD", "CARIADI", "STOK_STOKNO", "URETICIKODU", "TESLIM",
         "KARGO", "STOKHAR_NO"});
    // Shown only where an opener shows them (by the customer type).
    for (GridColumn &c : l) {
        if (c.field == QLatin1String("ILKFIYAT") || c.field == QLatin1String("ELDEKI") ||
            c.field == QLatin1String("ALINANSIPARIS") || c.field == QLatin1String("VERILENSIPARIS")) {
            c.visible = false;
            c.offered = false;
        }
    }
    return l;
}

} // namespace zi::ui
