#pragma once
// Column tables of the grids: the builders every table uses, and the column runs that the new-items and
// campaign-items tables share.
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

// A column's layout setting: hidden, shown, or hidden and never offered in the column chooser.
enum KolonGorunumu { Gizli, Acik, HicSunulmaz };

// A column with its field, caption, layout setting, width weight and presentation.
zi::grid::GridColumn Kolon(const char *alan, const char *baslik, KolonGorunumu gorunum, int agirlik,
                           zi::grid::Presentation sunum = zi::grid::Presentation::Text);
zi::grid::GridColumn Sarili(zi::grid::GridColumn c);      // text wraps
zi::grid::GridColumn Ortali(zi::grid::GridColumn c);      // centred
zi::grid::GridColumn SatirSayisi(zi::grid::GridColumn c); // footer counts the rows
zi::grid::GridColumn Simgeli(zi::grid::GridColumn c, QList<zi::grid::IconEntry> simgeler);

// The stock status icons of the "Durum" columns: 0 "Yok" to 5 "Tedarik Sürecinde".
QList<zi::grid::IconEntry> DurumSimgeleri();
QList<zi::grid::IconEntry> KampanyaSimgeleri(); // 1 "Evet": the campaign icon
QList<zi::grid::IconEntry> ResimSimgeleri();    // 1 "Var": has a picture

// The runs the new-items and campaign-items tables share: "OEM1" to "STOK_STOKNO" (the first counts the
// rows in the footer), and "FINISHKOD" to "VERILENSIPARIS".
QList<zi::grid::GridColumn> StokBasKolonlari();
QList<zi::grid::GridColumn> StokOrtaKolonlari();

} // namespace zi::ui
