#pragma once
// Column tables of the main window's grids, in the layout's order and with the layout's settings
// (shown, offered in the column chooser, width weight, presentation). Customer types change some of
// them at run time; the main window does that.
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::forms {

// Stock list `cxGrid1DBTableView1`; the last column is the owner-drawn "Fiyat Bilgisi".
QList<zi::grid::GridColumn> StokKolonlari();
// Basket `cxGridDBTableView1`: the columns shown at start, then the hidden ones.
QList<zi::grid::GridColumn> SepetKolonlari();
// New items `cxGridDBTableView5`.
QList<zi::grid::GridColumn> YenilerKolonlari();
// Campaign items `cxGridDBTableViewkampanyali`.
QList<zi::grid::GridColumn> KampanyaliKolonlari();
// Announcements `cxGridduyuruBandedDuyuru` (unbound): picture, title, search action.
QList<zi::grid::GridColumn> DuyuruKolonlari();

// The caption of the owner-drawn price column of the stock list.
inline constexpr const char *FiyatBilgisiBasligi = "Fiyat Bilgisi";

} // namespace zi::forms
