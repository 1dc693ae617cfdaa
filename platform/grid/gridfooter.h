#pragma once

// The footer row under a grid: summary texts under the columns that have
// one, following the header's section positions and scrolling.

#include <QHash>
#include <QWidget>

class QHeaderView;

namespace zi::grid {

class GridFooter final : public QWidget
{
    Q_OBJECT

public:
    GridFooter(QHeaderView *header, QWidget *parent = nullptr);

    // Texts by logical column; the view recomputes them.
    void setTexts(const QHash<int, QString> &texts, const QHash<int, Qt::Alignment> &alignments);
    QString text(int logicalColumn) const { return m_texts.value(logicalColumn); }
    void setLeftMargin(int margin);

    QSize sizeHint() const override;

    // What a footer cell takes beside its text: its inset in the column and the text's inset in it.
    static constexpr int kTextMargins = 2 * (2 + 4);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHeaderView *m_header;
    QHash<int, QString> m_texts;
    QHash<int, Qt::Alignment> m_alignments;
    int m_leftMargin = 0;
};

} // namespace zi::grid
