#pragma once

// The cells of the one sheet a workbook holds, as the writer keeps them and
// the workbook stream reads them.

#include <QString>
#include <map>
#include <vector>

namespace xls {

enum class CellKind : quint8 { Empty, Text, Number };

// Indexes the cell formats the workbook declares; Number cells only.
enum class CellStyle : quint8 { General, Amount, Date, DateTime };

// Kept small (16 bytes): an export holds a cell for every value of a grid.
struct Cell
{
    double number = 0;
    quint32 text = 0; // Text cells: the index of their text in SheetData::texts
    CellKind kind = CellKind::Empty;
    CellStyle style = CellStyle::General;
};

struct SheetData
{
    QString name;
    std::vector<std::vector<Cell>> rows; // rows[r][c]; inner vectors grow to the last cell set
    std::vector<QString> texts;          // of the text cells, in the order they were set
    std::map<int, double> columnWidths;  // column -> width in characters
};

} // namespace xls
