#pragma once
// The column table of the account list `CARILER`: captions are the field names; the hidden ones stay
// offered in the column chooser.
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

QList<zi::grid::GridColumn> CariKolonlari();

} // namespace zi::ui
