#pragma once
// "Excel Kaydet" of a window's grid: the save dialog, the export, and a message when the file could not be
// written (at once, or when the background writing ends, while the grid still stands).
#include "ui/common/onbildirimler.h"

namespace zi::ui {

void ExcelKaydet(zi::grid::GridView &izgara);

} // namespace zi::ui
