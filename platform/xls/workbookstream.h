#pragma once

// The BIFF8 "Workbook" stream of a one-sheet workbook: the workbook globals
// (code page, window, fonts, number formats, cell formats, style, sheet
// directory, shared strings) followed by the sheet.

#include "platform/xls/sheetdata.h"

#include <QByteArray>

namespace xls {

QByteArray workbookStream(const SheetData &sheet);

} // namespace xls
