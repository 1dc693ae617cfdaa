#pragma once
// Column table of the basket `cxGridDBTableView1`, in the layout's order and settings.
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

// The columns shown at start, then the hidden ones.
QList<zi::grid::GridColumn> SepetKolonlari();

} // namespace zi::ui
