#include "kolonlar.h"

#include "simgeler.h"

namespace zi::forms {
namespace {

using zi::grid::GridColumn;
using zi::grid::IconEntry;
using zi::grid::Presentation;
using zi::grid::Summary;

enum Gorunum { Gizli, Acik, HicSunulmaz }; // hidden, shown, hidden and never offered

GridColumn k(const char *alan, const char *baslik, Gorunum g, int agirlik,
             Presentation sunum = Presentation::Text)
{
    GridColumn c;
    c.field = QString::fromUtf8(alan);
    c.caption = QString::fromUtf8(baslik);
    c.visible = g == Acik;
    c.offered = g != HicSunulmaz;
    c.weight = agirlik;
    c.presentation = sunum;
    return c;
}

GridColumn sarili(GridColumn c)
{
    c.wrap = true;
    return c;
}

GridColumn ortali(GridColumn c)
{
    c.alignment = Qt::AlignCenter;
    return c;
}

GridColumn simgeli(GridColumn c, QList<IconEntry> simgeler)
{
    c.presentation = Presentation::Icon;
    c.icons = std::move(simgeler);
    return c;
}

QList<IconEntry> durumSimgeleri()
{
    static const char *adlar[] = {"Yok",   "Var",          "Telefon Açınız",
                                  "Yolda", "Özel Sipariş", "Tedarik Sürecinde"};
    QList<IconEntry> l;
    for (int i = 0; i < 6; ++i)
        l.append({i, DurumSimgesi(i), QString::fromUtf8(adlar[i])});
    return l;
}

QList<IconEntry> kampanyaSimgeleri()
{
    return {{1, KampanyaSimgesi(), QStringLiteral("Evet")}};
}
QList<IconEntry> resimSimgeleri()
{
    return {{1, ResimVarSimgesi(), QStringLiteral("Var")}};
}

GridColumn satirSayisi(GridColumn c)
{
    c.footer = Summary::Count;
    return c;
}

} // namespace

QList<GridColumn> StokKolonlari()
{
    const auto M = Presentation::Number;
    QList<GridColumn> l{
        simgeli(k("DURUM", "Durum", Acik, 1), durumSimgeleri()),
        simgeli(k("DEPO2", "DEPO", Gizli, 1),
                {{QStringLiteral("VAR"), DurumSimgesi(1), QStringLiteral("Var")}}),
        satirSayisi(sarili(k("OEM1", "Oem1", Gizli, 2))),
        sarili(k("OEM2", "Oem2", Gizli, 2)),
        sarili(k("OEM3", "Oem3", Gizli, 2)),
        sarili(k("BARKOD", "Barkod", Acik, 2)),
        sarili(k("ADI", "Açıklama", Acik, 3)),
        sarili(k("OEM4", "Oem4", Gizli, 2)),
        k("STOK_STOKNO", "", HicSunulmaz, 1, M),
        sarili(k("FINISHKOD", "Finish Kod", Gizli, 2)),
        sarili(k("URETICIKODU", "Üretici Kod", Gizli, 2)),
        simgeli(k("RESIM", "Resim", Acik, 1), resimSimgeleri()),
        k("BARKOD_BARKODNO", "", HicSunulmaz, 1),
        sarili(k("DIGERADI", "Diğer Adı", Gizli, 3)),
        k("DPKOD", "", HicSunulmaz, 2),
        sarili(k("OEMNO", "Oem No", Gizli, 2)),
        sarili(k("BIRIM", "Birim", Gizli, 1)),
        sarili(k("MARKA", "Marka", Acik, 2)),
        sarili(k("MODEL", "Model", Acik, 2)),
        sarili(k("ANAGRUP", "Ana Grup", Gizli, 2)),
        sarili(k("OZELKOD", "Özel Kod", Acik, 2)),
        k("KALAN", "", HicSunulmaz, 1, M),
        k("PKOD", "", HicSunulmaz, 1),
        k("KDV", "", Gizli, 1, M),
        k("ALINANSIPARIS", "", HicSunulmaz, 1, M),
        k("VERILENSIPARIS", "", HicSunulmaz, 1, M),
        k("LISTEFIYAT1", "Liste Fiyatı", Gizli, 2),
        k("KAMPFIYAT", "Kampanyalı Fiyat", Gizli, 2),
        sarili(k("FIYAT", "Liste Fiyatı", Gizli, 2)),
        simgeli(k("Y", "Yeni", Acik, 1),
                {{0, QIcon(), QStringLiteral("Hayır")}, {1, EvetSimgesi(), QStringLiteral("Evet")}}),
        simgeli(k("K", "Kampanyalı", Acik, 1), kampanyaSimgeleri()),
        ortali(k("INDIRIMYAZI", "İndirim Oran", Acik, 2)),
        sarili(k("NETFIYAT", "Net Fiyatı", Gizli, 2)),
        sarili(k("KDVDAHIL", "KDV Dahil Fiyat", Acik, 3)),
    };
    GridColumn fiyat = k("", FiyatBilgisiBasligi, Acik, 2, Presentation::OwnerDrawn);
    fiyat.searchable = false;
    l.append(fiyat);
    return l;
}

QList<GridColumn> SepetKolonlari()
{
    const auto M = Presentation::Number;
    GridColumn sec = k("SEC", "Seç", Acik, 1, Presentation::Check);
    sec.offered = false;
    sec.searchable = false;
    sec.editable = true;
    GridColumn tarih = satirSayisi(k("VERILISTARIHI", "Sipariş Tarihi", Acik, 1));
    GridColumn miktar = k("MIKTAR", "Miktar", Acik, 1, M);
    miktar.footer = Summary::Sum;
    GridColumn net = k("NETTUTAR", "Net Tutar", Acik, 1, M);
    net.footer = Summary::Sum;
    QList<GridColumn> l{
        sec,
        tarih,
        k("BARKOD", "Barkod", Acik, 2),
        k("FINISHKOD", "FinishKod", Acik, 2),
        k("OEMNO", "OEMNo", Acik, 2),
        k("STOKADI", "Stok Açıklama", Acik, 3),
        miktar,
        k("BIRIMFIYAT", "Birim Fiyat", Acik, 1, M),
        k("TUTAR", "Tutar", Acik, 1, M),
        ortali(k("INDIRIMYAZI", "İndirim Oran", Acik, 2)),
        k("NETBIRIMFIYAT", "Net Fiyat", Acik, 1, M),
        k("KDV", "", Acik, 1, M),
        k("VERGITUTARI", "Vergi Tutarı", Acik, 1, M),
        net,
        k("VEREN", "Veren", Acik, 1),
        simgeli(k("DURUM", "Durum", Acik, 1), durumSimgeleri()),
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
        l.append(k(g[0], g[1], Gizli, 1));
    return l;
}

QList<GridColumn> YenilerKolonlari()
{
    const auto M = Presentation::Number;
    return {
        satirSayisi(k("OEM1", "Oem1", Gizli, 2)),
        k("OEM2", "Oem2", Gizli, 2),
        k("OEM3", "Oem3", Gizli, 2),
        k("BARKOD", "Barkod", Acik, 2),
        k("ADI", "Açıklama", Acik, 3),
        k("OEM4", "Oem4", Gizli, 2),
        k("STOK_STOKNO", "", HicSunulmaz, 1, M),
        k("FINISHKOD", "Finish Kod", Acik, 2),
        k("URETICIKODU", "Üretici Kod", Gizli, 2),
        k("BARKOD_BARKODNO", "", HicSunulmaz, 1),
        k("DIGERADI", "Diğer Adı", Gizli, 3),
        k("DPKOD", "", HicSunulmaz, 2),
        k("OEMNO", "Oem No", Gizli, 2),
        k("BIRIM", "Birim", Acik, 1),
        k("MARKA", "Marka", Acik, 2),
        k("MODEL", "Model", Acik, 2),
        k("ANAGRUP", "Ana Grup", Gizli, 2),
        k("OZELKOD", "Özel Kod", Gizli, 2),
        k("KALAN", "", HicSunulmaz, 1, M),
        k("PKOD", "", HicSunulmaz, 1),
        k("KDV", "", Gizli, 1, M),
        k("ALINANSIPARIS", "", HicSunulmaz, 1, M),
        k("VERILENSIPARIS", "", HicSunulmaz, 1, M),
        k("FIYAT", "Liste Fiyatı2", Gizli, 2, M),
        simgeli(k("K", "Kampanyalı", Acik, 1), kampanyaSimgeleri()),
        k("LISTEFIYAT1", "Liste Fiyatı", Acik, 2, M),
        k("KAMPFIYAT", "Kampanyalı Fiyatı", Acik, 2, M),
        ortali(k("INDIRIMYAZI", "Indirim Oran", Acik, 2)),
        k("INDIRIM", "İndirim Oran", HicSunulmaz, 1, M),
        k("NETFIYAT", "Net Fiyatı", Acik, 2, M),
        k("KDVDAHIL", "KDV Dahil Fiyat", Acik, 2, M),
    };
}

QList<GridColumn> KampanyaliKolonlari()
{
    const auto M = Presentation::Number;
    QList<GridColumn> l{
        satirSayisi(k("OEM1", "Oem1", Gizli, 2)),
        k("OEM2", "Oem2", Gizli, 2),
        k("OEM3", "Oem3", Gizli, 2),
        k("BARKOD", "Barkod", Acik, 2),
        k("ADI", "Açıklama", Acik, 3),
        k("OEM4", "Oem4", Gizli, 2),
        k("STOK_STOKNO", "", HicSunulmaz, 1, M),
        simgeli(k("RESIM", "Resim", Acik, 1), resimSimgeleri()),
        k("FINISHKOD", "Finish Kod", Acik, 2),
        k("URETICIKODU", "Üretici Kod", Gizli, 2),
        k("BARKOD_BARKODNO", "", HicSunulmaz, 1),
        k("DIGERADI", "Diğer Adı", Gizli, 3),
        k("DPKOD", "", HicSunulmaz, 2),
        k("OEMNO", "Oem No", Gizli, 2),
        k("BIRIM", "Birim", Acik, 1),
        k("MARKA", "Marka", Acik, 2),
        k("MODEL", "Model", Acik, 2),
        k("ANAGRUP", "Ana Grup", Gizli, 2),
        k("OZELKOD", "Özel Kod", Gizli, 2),
        k("KALAN", "", HicSunulmaz, 1, M),
        k("PKOD", "", HicSunulmaz, 1),
        k("KDV", "", Gizli, 1, M),
        k("ALINANSIPARIS", "", HicSunulmaz, 1, M),
        k("VERILENSIPARIS", "", HicSunulmaz, 1, M),
        k("ESKIFIYAT", "Liste Fiyatı", Acik, 2, M),
        k("FIYAT", "Kampanyalı Fiyatı", Acik, 2, M),
        simgeli(k("Y", "Yeni", Acik, 1),
                {{0, HayirSimgesi(), QStringLiteral("Hayır")}, {1, EvetSimgesi(), QStringLiteral("Evet")}}),
        simgeli(k("K", "Kampanyalı", Acik, 1),
                {{0, HayirSimgesi(), QString()}, {1, KampanyaSimgesi(), QStringLiteral("Evet")}}),
        k("INDIRIM", "İndirim Oran", HicSunulmaz, 1, M),
        k("INDIRIMYAZI", "İndirim Oran", Acik, 2),
        k("NETFIYAT", "Net Fiyatı", Acik, 2, M),
        k("KDVDAHIL", "KDV Dahil Fiyat", Acik, 2, M),
        simgeli(k("DURUM", "Durum", Acik, 1), durumSimgeleri()),
    };
    // Every text cell of the campaign list wraps (and is centred vertically, as all cells are).
    for (GridColumn &c : l) {
        if (c.presentation == Presentation::Text)
            c.wrap = true;
    }
    return l;
}

QList<GridColumn> DuyuruKolonlari()
{
    GridColumn resim = k("duyuru", "", Acik, 1, Presentation::Picture);
    GridColumn baslik = k("baslik", "", HicSunulmaz, 1);
    GridColumn arama = k("arama", "", HicSunulmaz, 1);
    return {resim, baslik, arama};
}

} // namespace zi::forms
