#pragma once
// Column table of the announcements view `cxGridduyuruBandedDuyuru` (unbound).
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

// Picture, title, search action.
QList<zi::grid::GridColumn> DuyuruKolonlari();

} // namespace zi::ui
