#pragma once
// The columns of the grids that list order lines: the open balances, an order's details and the order lines
// of a stock item. The three tables name the same fields with the same captions, widths and summaries;
// each lists which of them it shows, which it offers to the column chooser, and which it keeps hidden.
#include "platform/grid/gridcolumn.h"

#include <QList>
#include <initializer_list>

namespace zi::ui {

// The order-line columns named, in this order: first the shown ones, then those offered to the chooser,
// then those never offered. A field not known to the order lines is shown as a plain text column with the
// field name as caption.
QList<zi::grid::GridColumn> SiparisSatiriKolonlari(std::initializer_list<const char *> acik,
                                                   std::initializer_list<const char *> sunulan,
                                                   std::initializer_list<const char *> gizli);

// The open balances grid; ILKFIYAT, ELDEKI, ALINANSIPARIS and VERILENSIPARIS stay hidden and out of the
// chooser until an opener shows them.
QList<zi::grid::GridColumn> BakiyeKolonlari();

} // namespace zi::ui
