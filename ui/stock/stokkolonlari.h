#pragma once
// Column table of the stock list `cxGrid1DBTableView1`, in the layout's order and settings.
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

// The last column is the owner-drawn "Fiyat Bilgisi".
QList<zi::grid::GridColumn> StokKolonlari();

// The caption of the owner-drawn price column of the stock list.
inline constexpr const char *FiyatBilgisiBasligi = "Fiyat Bilgisi";

} // namespace zi::ui
