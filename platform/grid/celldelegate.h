#pragma once

// Paints the cells of a grid view by their column's presentation: icons
// centred, pictures scaled into the cell, wrapped text, group rows and
// group footers, and owner-drawn cells through the screen's handler.

#include <QColor>
#include <QRect>
#include <QStyledItemDelegate>
#include <functional>

class QPainter;

namespace zi::grid {

class DatasetModel;

// What an owner-drawn cell's handler is given. The background is the one the
// view would use: the selection colour for a selected row, otherwise the
// colour of an even or an odd row.
struct CellPaint
{
    QPainter *painter = nullptr;
    QRect rect;
    int row = -1; // dataset row
    bool selected = false;
    QColor background;
    QColor foreground;
};

// Returns true when it painted the cell; false lets the view draw it as text.
using CellPainter = std::function<bool(const CellPaint &)>;

class CellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CellDelegate(const DatasetModel *model, QObject *parent = nullptr);

    void setCellPainter(int column, CellPainter painter);
    void clearCellPainters() { m_painters.clear(); }
    void setAlternatingRows(bool on) { m_alternating = on; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QColor rowBackground(const QStyleOptionViewItem &option, int row, bool selected) const;

    const DatasetModel *m_model;
    QHash<int, CellPainter> m_painters;
    bool m_alternating = false;
};

} // namespace zi::grid
