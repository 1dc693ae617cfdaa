#pragma once
// Column tables of the new-items and campaign-items lists, in the layout's order and settings.
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

// New items `cxGridDBTableView5`.
QList<zi::grid::GridColumn> YenilerKolonlari();
// Campaign items `cxGridDBTableViewkampanyali`.
QList<zi::grid::GridColumn> KampanyaliKolonlari();

} // namespace zi::ui
