#pragma once
// The column tables of the account statement and of the document windows behind it.
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

QList<zi::grid::GridColumn> EkstreKolonlari();   // "Cari Ekstre"
QList<zi::grid::GridColumn> FaturaKolonlari();   // an invoice's lines
QList<zi::grid::GridColumn> TahsilatKolonlari(); // a collection's rows: headers are the field names

} // namespace zi::ui
