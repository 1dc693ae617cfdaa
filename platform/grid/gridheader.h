#pragma once

// Column headers with a filter button at the right of each section.

#include <QHeaderView>
#include <QSet>

namespace zi::grid {

class GridHeader final : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridHeader(QWidget *parent = nullptr);

    void setFilterButtons(bool on);
    bool filterButtons() const { return m_filterButtons; }
    // Sections whose button is drawn as active (a filter is set).
    void setActiveFilters(const QSet<int> &logicalIndexes);
    QRect filterButtonRect(int logicalIndex) const;

Q_SIGNALS:
    void filterButtonClicked(int logicalIndex, const QPoint &globalPos);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect buttonRectIn(const QRect &section) const;

    bool m_filterButtons = false;
    bool m_pressedOnButton = false;
    QSet<int> m_active;
};

} // namespace zi::grid
