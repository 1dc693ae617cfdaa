#include "platform/grid/celldelegate.h"

#include "platform/grid/datasetmodel.h"
#include "platform/grid/groupproxy.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace zi::grid {

CellDelegate::CellDelegate(const DatasetModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{}

void CellDelegate::setCellPainter(int column, CellPainter painter)
{
    if (painter)
        m_painters.insert(column, std::move(painter));
    else
        m_painters.remove(column);
}

void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int column = index.column();
    if (column < 0 || column >= m_model->columnCount())
        return;
    const GridColumn &c = m_model->column(column);
    if (c.wrap) {
        option->features |= QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideNone;
    } else if (c.presentation == Presentation::Number) {
        // The view wraps text where it does not fit, anywhere if it must: a number broken over two lines
        // reads as two numbers, so a number too wide for its column is cut at its end instead.
        option->features &= ~QStyleOptionViewItem::ViewItemFeatures(QStyleOptionViewItem::WrapText);
        option->textElideMode = Qt::ElideRight;
    }
}

QColor CellDelegate::rowBackground(const QStyleOptionViewItem &option, int row, bool selected) const
{
    if (selected)
        return option.palette.color(QPalette::Active, QPalette::Highlight);
    return m_alternating && row % 2 == 1 ? option.palette.color(QPalette::AlternateBase)
                                         : option.palette.color(QPalette::Base);
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const QVariant kind = index.data(GroupProxy::RowKindRole);
    if (kind.isValid() && kind.toInt() != GroupProxy::DataRow) {
        // Group rows and group footers: a quiet band with the text.
        painter->save();
        const bool groupRow = kind.toInt() == GroupProxy::GroupRow;
        painter->fillRect(option.rect, option.palette.color(groupRow ? QPalette::Button : QPalette::Window));
        QFont font = option.font;
        font.setBold(groupRow);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::ButtonText));
        const QRect textRect = option.rect.adjusted(6, 0, -4, 0);
        const int align =
            groupRow ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
        QString text = index.data(Qt::DisplayRole).toString();
        if (groupRow) {
            const QModelIndex self = index;
            const auto *proxy = qobject_cast<const GroupProxy *>(self.model());
            const bool expanded = proxy && proxy->isExpanded(index.data(GroupProxy::GroupRole).toInt());
            text = (expanded ? QStringLiteral("− ") : QStringLiteral("+ ")) + text;
        }
        painter->drawText(textRect, align, text);
        painter->restore();
        return;
    }

    const int column = index.column();
    if (column < 0 || column >= m_model->columnCount()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const GridColumn &c = m_model->column(column);
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant datasetRow = index.data(DatasetModel::DatasetRowRole);
    const int row = datasetRow.isValid() ? datasetRow.toInt() : index.row();

    if (c.presentation == Presentation::OwnerDrawn) {
        const auto painterIt = m_painters.constFind(column);
        CellPaint cell{painter,
                       option.rect,
                       row,
                       selected,
                       rowBackground(option, index.row(), selected),
                       option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text)};
        painter->save();
        const bool done = painterIt != m_painters.constEnd() && (*painterIt)(cell);
        painter->restore();
        if (done)
            return;
    }

    if (c.presentation == Presentation::Picture || (c.presentation == Presentation::Icon && !c.iconText)) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Background and focus from the style, then the picture itself.
        opt.icon = QIcon();
        opt.text.clear();
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QVariant decoration = index.data(Qt::DecorationRole);
        const QRect area = option.rect.adjusted(2, 2, -2, -2);
        if (decoration.canConvert<QPixmap>() && decoration.typeId() == QMetaType::QPixmap) {
            const QPixmap pixmap = decoration.value<QPixmap>();
            const QSize size = pixmap.size().scaled(area.size(), Qt::KeepAspectRatio);
            const QSize drawn =
                pixmap.width() <= area.width() && pixmap.height() <= area.height() ? pixmap.size() : size;
            const QRect target(area.x() + (area.width() - drawn.width()) / 2,
                               area.y() + (area.height() - drawn.height()) / 2, drawn.width(),
                               drawn.height());
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawPixmap(target, pixmap);
            painter->restore();
        } else if (decoration.typeId() == QMetaType::QIcon) {
            const QIcon icon = decoration.value<QIcon>();
            const int side = qMin(24, qMin(area.width(), area.height()));
            const QRect target(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2,
                               side, side);
            icon.paint(painter, target);
        }
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int column = index.column();
    if (column >= 0 && column < m_model->columnCount()) {
        const GridColumn &c = m_model->column(column);
        if (c.presentation == Presentation::Icon && !c.iconText)
            return {32, 28};
        if (c.presentation == Presentation::Picture || c.presentation == Presentation::OwnerDrawn)
            return {option.rect.width() > 0 ? option.rect.width() : 100, 28};
    }
    return QStyledItemDelegate::sizeHint(option, index);
}

} // namespace zi::grid
