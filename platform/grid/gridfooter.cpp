#include "platform/grid/gridfooter.h"

#include <QHeaderView>
#include <QPainter>

namespace zi::grid {

GridFooter::GridFooter(QHeaderView *header, QWidget *parent)
    : QWidget(parent)
    , m_header(header)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
}

void GridFooter::setTexts(const QHash<int, QString> &texts, const QHash<int, Qt::Alignment> &alignments)
{
    m_texts = texts;
    m_alignments = alignments;
    update();
}

void GridFooter::setLeftMargin(int margin)
{
    m_leftMargin = margin;
    update();
}

QSize GridFooter::sizeHint() const
{
    return {100, fontMetrics().height() + 10};
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        const int logical = it.key();
        if (it.value().isEmpty() || m_header->isSectionHidden(logical))
            continue;
        const int x = m_leftMargin + m_header->sectionViewportPosition(logical);
        const QRect cell(x + 2, 3, m_header->sectionSize(logical) - 4, height() - 6);
        if (cell.right() < 0 || cell.left() > width())
            continue;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::WindowText));
        const Qt::Alignment align = m_alignments.value(logical, Qt::AlignRight) & Qt::AlignHorizontal_Mask;
        painter.drawText(cell.adjusted(4, 0, -4, 0), int(align | Qt::AlignVCenter), it.value());
    }
}

} // namespace zi::grid
