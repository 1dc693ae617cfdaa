#pragma once
// The two reports of the reports window: the fields their datasets keep whatever the server sends, and
// their grids' column tables.
#include "platform/dataset/table.h"
#include "platform/grid/gridcolumn.h"

#include <QList>

namespace zi::ui {

// Received orders (`siparis`) and sold stock items (`stok`), in the server's column order.
QList<zi::dataset::ColumnInfo> AlinanSiparisAlanlari();
QList<zi::dataset::ColumnInfo> SatilanStokAlanlari();

// Grouped by seller (the hidden SATICIADI), with the sum of TUTAR and the count of TARIH under every group
// and under the grid.
QList<zi::grid::GridColumn> AlinanSiparisKolonlari();
// The footer sums MIKTAR, NETTUTAR, TLVERGI and TUTAR.
QList<zi::grid::GridColumn> SatilanStokKolonlari();

// The rows of a server result in a table of exactly `alanlar`: found by name, in any order, numbers of one
// kind taken as another. Throws zi::rpc::Error naming the field when one is missing or holds a value of
// another kind, so a malformed report never half fills a grid.
zi::dataset::Table SabitAlanlaraAktar(const zi::dataset::Table &kaynak,
                                      const QList<zi::dataset::ColumnInfo> &alanlar);

} // namespace zi::ui
