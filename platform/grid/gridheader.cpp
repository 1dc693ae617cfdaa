#include "platform/grid/gridheader.h"

#include <QMouseEvent>
#include <QPainter>

namespace zi::grid {

namespace {
constexpr int kButtonWidth = 14;
}

GridHeader::GridHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GridHeader::setFilterButtons(bool on)
{
    m_filterButtons = on;
    viewport()->update();
}

void GridHeader::setActiveFilters(const QSet<int> &logicalIndexes)
{
    m_active = logicalIndexes;
    viewport()->update();
}

QRect GridHeader::buttonRectIn(const QRect &section) const
{
    const int side = qMin(kButtonWidth, section.height() - 4);
    return QRect(section.right() - kButtonWidth - 2, section.center().y() - side / 2, kButtonWidth, side);
}

QRect GridHeader::filterButtonRect(int logicalIndex) const
{
    if (!m_filterButtons || isSectionHidden(logicalIndex))
        return {};
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height());
    return buttonRectIn(section);
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!m_filterButtons || rect.width() < kButtonWidth * 2)
        return;
    const QRect button = buttonRectIn(rect);
    painter->save();
    // The base class leaves the painter clipped to nothing.
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing);
    const bool active = m_active.contains(logicalIndex);
    painter->setPen(Qt::NoPen);
    painter->setBrush(active ? QColor(0x1e, 0x6f, 0xd9) : QColor(0x70, 0x78, 0x84));
    const QPointF c = QRectF(button).center();
    const QPointF arrow[] = {{c.x() - 4, c.y() - 2}, {c.x() + 4, c.y() - 2}, {c.x(), c.y() + 3}};
    painter->drawPolygon(arrow, 3);
    painter->restore();
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (m_filterButtons)
        size.rwidth() += kButtonWidth + 4;
    return size;
}

void GridHeader::mousePressEvent(QMouseEvent *event)
{
    if (m_filterButtons && event->button() == Qt::LeftButton) {
        const int logical = logicalIndexAt(event->position().toPoint());
        if (logical >= 0 &&
            filterButtonRect(logical).adjusted(-2, -4, 2, 4).contains(event->position().toPoint())) {
            m_pressedOnButton = true;
            event->accept();
            Q_EMIT filterButtonClicked(logical, event->globalPosition().toPoint());
            return;
        }
    }
    m_pressedOnButton = false;
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // The press opened the filter menu: the release must not sort.
    if (m_pressedOnButton) {
        m_pressedOnButton = false;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace zi::grid
