#include "ui/common/kolonlar.h"

#include "ui/common/simgeler.h"

namespace zi::ui {

using zi::grid::GridColumn;
using zi::grid::IconEntry;
using zi::grid::Presentation;
using zi::grid::Summary;

GridColumn Kolon(const char *alan, const char *baslik, KolonGorunumu g, int agirlik, Presentation sunum)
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

GridColumn Sarili(GridColumn c)
{
    c.wrap = true;
    return c;
}

GridColumn Ortali(GridColumn c)
{
    c.alignment = Qt::AlignCenter;
    return c;
}

GridColumn Simgeli(GridColumn c, QList<IconEntry> simgeler)
{
    c.presentation = Presentation::Icon;
    c.icons = std::move(simgeler);
    return c;
}

QList<IconEntry> DurumSimgeleri()
{
    static const char *adlar[] = {"Yok",   "Var",          "Telefon Açınız",
                                  "Yolda", "Özel Sipariş", "Tedarik Sürecinde"};
    QList<IconEntry> l;
    for (int i = 0; i < 6; ++i)
        l.append({i, DurumSimgesi(i), QString::fromUtf8(adlar[i])});
    return l;
}

QList<IconEntry> KampanyaSimgeleri()
{
    return {{1, KampanyaSimgesi(), QStringLiteral("Evet")}};
}
QList<IconEntry> ResimSimgeleri()
{
    return {{1, ResimVarSimgesi(), QStringLiteral("Var")}};
}

GridColumn SatirSayisi(GridColumn c)
{
    c.footer = Summary::Count;
    return c;
}

QList<GridColumn> StokBasKolonlari()
{
    return {
        SatirSayisi(Kolon("OEM1", "Oem1", Gizli, 2)),
        Kolon("OEM2", "Oem2", Gizli, 2),
        Kolon("OEM3", "Oem3", Gizli, 2),
        Kolon("BARKOD", "Barkod", Acik, 2),
        Kolon("ADI", "Açıklama", Acik, 3),
        Kolon("OEM4", "Oem4", Gizli, 2),
        Kolon("STOK_STOKNO", "", HicSunulmaz, 1, Presentation::Number),
    };
}

QList<GridColumn> StokOrtaKolonlari()
{
    const auto M = Presentation::Number;
    return {
        Kolon("FINISHKOD", "Finish Kod", Acik, 2),
        Kolon("URETICIKODU", "Üretici Kod", Gizli, 2),
        Kolon("BARKOD_BARKODNO", "", HicSunulmaz, 1),
        Kolon("DIGERADI", "Diğer Adı", Gizli, 3),
        Kolon("DPKOD", "", HicSunulmaz, 2),
        Kolon("OEMNO", "Oem No", Gizli, 2),
        Kolon("BIRIM", "Birim", Acik, 1),
        Kolon("MARKA", "Marka", Acik, 2),
        Kolon("MODEL", "Model", Acik, 2),
        Kolon("ANAGRUP", "Ana Grup", Gizli, 2),
        Kolon("OZELKOD", "Özel Kod", Gizli, 2),
        Kolon("KALAN", "", HicSunulmaz, 1, M),
        Kolon("PKOD", "", HicSunulmaz, 1),
        Kolon("KDV", "", Gizli, 1, M),
        Kolon("ALINANSIPARIS", "", HicSunulmaz, 1, M),
        Kolon("VERILENSIPARIS", "", HicSunulmaz, 1, M),
    };
}

} // namespace zi::ui
