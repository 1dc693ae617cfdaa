#pragma once

// How one column of a grid view shows its field: the column table that a
// screen gives its grid (field name, caption, shown, offered to the column
// chooser, width weight, presentation, alignment, wrap, summaries).

#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>

namespace zi::grid {

enum class Presentation {
    Text,
    // A number in the field's display format (or the column's own).
    Number,
    // An icon (and optionally a text) chosen by the cell's value.
    Icon,
    // A picture decoded from the cell's bytes (PNG, JPEG, BMP, GIF).
    Picture,
    // A check box: a value of 1 (or true) is ticked.
    Check,
    // Painted by the screen's handler (GridView::setCellPainter).
    OwnerDrawn,
};

enum class Summary { None, Count, Sum, Average, Min, Max };

// One entry of a value-to-icon table. Values match by number when both are
// numbers (0 matches 0.0) and by text otherwise.
struct IconEntry
{
    QVariant value;
    QIcon icon;
    QString text;
};

struct GridColumn
{
    // Dataset field shown; empty for a column that only the owner draws.
    QString field{};
    QString caption{};
    bool visible = true;
    // Listed in the column chooser.
    bool offered = true;
    int weight = 1;
    Presentation presentation = Presentation::Text;
    // Zero picks the default: numbers right, icons and checks centred, text left;
    // all vertically centred.
    Qt::Alignment alignment = {};
    bool wrap = false;
    // Overrides the field's display format for Number columns when set.
    QString displayFormat{};
    QList<IconEntry> icons{};
    // Whether Icon cells also show the entry's text beside the icon.
    bool iconText = false;
    // Check columns: whether the user may tick the box.
    bool editable = false;
    // Takes part in the incremental search when focused.
    bool searchable = true;
    Summary footer = Summary::None;
    Summary groupFooter = Summary::None;

    QString title() const { return caption.isEmpty() ? field : caption; }
};

// Finds the icon entry for a value, or nullptr.
const IconEntry *findIconEntry(const QList<IconEntry> &entries, const QVariant &value);

} // namespace zi::grid
