#pragma once
// The column tables of the previous orders list and the order windows behind it.
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

QList<zi::grid::GridColumn> OncekiSiparisKolonlari();  // "Önceki Siparişler"
QList<zi::grid::GridColumn> SiparisAyrintiKolonlari(); // an order's lines
QList<zi::grid::GridColumn> TumSiparisKolonlari();     // the order lines of one or every stock item
QList<zi::grid::GridColumn> StokHareketKolonlari(); // a stock item's movements: headers are the field names

} // namespace zi::ui
