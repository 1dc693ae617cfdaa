#pragma once

// Whether a grid shows its numbers whole: every value of a column of numbers
// (or dates) and every footer fits its column as the view draws it,
// and the grid reaches every column by scrolling sideways. Measured in the
// face the grid draws with, whatever face the machine gave it.

#include "platform/grid/datasetmodel.h"
#include "platform/grid/gridfooter.h"
#include "platform/grid/gridview.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <utility>

namespace gridtest {

// What the grid cuts: one line per value or footer that does not fit its
// column ("Miktar, row 3: 2.612,50 needs 61 px in 52"), and one if the columns
// pass the grid's width without a way to scroll to them. Empty when all is whole.
inline QStringList cutNumbers(const zi::grid::GridView &grid)
{
    QStringList cut;
    const QTableView *table = grid.tableView();
    const QAbstractItemModel *model = table->model();
    const QFontMetrics metrics(table->font());
    // The view draws a cell's text inside a margin at each side.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const zi::grid::GridFooter *footer = grid.findChild<zi::grid::GridFooter *>();
    QFont bold = footer ? footer->font() : table->font();
    bold.setBold(true);
    const QFontMetrics footerMetrics(bold);
    int total = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const int width = table->columnWidth(c);
        total += width;
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        QList<std::pair<int, QString>> texts;
        bool numbers = true;
        for (int r = 0; r < model->rowCount() && numbers; ++r) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // A number is a value of a number type (a code of digits is text, and may be cut).
            switch (index.data(zi::grid::DatasetModel::RawValueRole).typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double:
            case QMetaType::QDateTime:
            case QMetaType::QDate:
                texts.append({r, text});
                break;
            default:
                numbers = false;
            }
        }
        for (const auto &[r, text] : numbers ? texts : QList<std::pair<int, QString>>{}) {
            if (const int need = metrics.horizontalAdvance(text) + margins; need > width)
                cut << QStringLiteral("%1, row %2: %3 needs %4 px in %5")
                           .arg(caption)
                           .arg(r)
                           .arg(text)
                           .arg(need)
                           .arg(width);
        }
        // A footer (a count or a sum) is whole under any column.
        const QString sum = footer && grid.isFooterVisible() ? footer->text(c) : QString();
        if (!sum.isEmpty()) {
            if (const int need = footerMetrics.horizontalAdvance(sum) + zi::grid::GridFooter::kTextMargins;
                need > width)
                cut << QStringLiteral("%1, footer: %2 needs %3 px in %4")
                           .arg(caption, sum)
                           .arg(need)
                           .arg(width);
        }
    }
    const int reach =
        table->viewport()->width() + (table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                          ? 0
                                          : table->horizontalScrollBar()->maximum());
    if (total > reach)
        cut << QStringLiteral("the columns take %1 px, the grid reaches %2").arg(total).arg(reach);
    return cut;
}

// The same for every grid in sight in a window, each line led by the grid's name.
inline QStringList cutNumbersIn(const QWidget &window)
{
    QStringList cut;
    for (const zi::grid::GridView *grid : window.findChildren<zi::grid::GridView *>()) {
        if (!grid->isVisible())
            continue;
        for (const QString &line : cutNumbers(*grid))
            cut << grid->objectName() + QStringLiteral(": ") + line;
    }
    return cut;
}

// Shows the window at the given size (as it stands on a given screen), lists what its grids cut, and hides
// it again.
inline QStringList cutNumbersShown(QWidget &window, QSize size)
{
    window.resize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("the window was never shown")};
    QTest::qWait(20); // what the window sizes once it stands
    const QStringList cut = cutNumbersIn(window);
    window.hide();
    return cut;
}

} // namespace gridtest
