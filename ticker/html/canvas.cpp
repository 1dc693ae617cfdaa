#include "ticker/html/canvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {

// Single-line text shows line breaks as blanks, so that the width measured
// and the text drawn agree whatever the text holds.
QString singleLine(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return out;
}

QImage makeMeasureDevice()
{
    return QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TCanvas::TCanvas()
    : m_measureDevice(makeMeasureDevice())
{
    SetFont(QFont());
}

TCanvas::TCanvas(QImage &Target)
    : m_measureDevice(makeMeasureDevice())
    , m_target(&Target)
{
    SetFont(QFont());
}

TCanvas::~TCanvas() = default;

void TCanvas::SetState(const TCanvasState &State)
{
    m_state = State;
}

void TCanvas::SetFont(const QFont &Font)
{
    QFont f = Font;
    int points = f.pointSize();
    if (points <= 0) {
        const qreal dpi = (m_target ? m_target : &m_measureDevice)->logicalDpiY();
        const int pixels = f.pixelSize() > 0 ? f.pixelSize() : 13;
        points = static_cast<int>(std::lround(pixels * 72.0 / (dpi > 0 ? dpi : 96.0)));
    }
    f.setPointSize(std::clamp(points, kMinFontPoints, kMaxFontPoints));
    m_state.Font = f;
}

void TCanvas::SetFontSize(int Points)
{
    m_state.Font.setPointSize(std::clamp(Points, kMinFontPoints, kMaxFontPoints));
}

void TCanvas::SetFontName(const QString &Name)
{
    m_state.Font.setFamily(Name);
}

void TCanvas::SetBold(bool On)
{
    m_state.Font.setBold(On);
}

void TCanvas::SetItalic(bool On)
{
    m_state.Font.setItalic(On);
}

void TCanvas::SetUnderline(bool On)
{
    m_state.Font.setUnderline(On);
}

void TCanvas::SetStrikeOut(bool On)
{
    m_state.Font.setStrikeOut(On);
}

QFontMetrics TCanvas::metrics() const
{
    // Metrics of the device drawn on, so that a measured width is the width
    // the painter draws.
    return QFontMetrics(m_state.Font,
                        m_target ? static_cast<const QPaintDevice *>(m_target) : &m_measureDevice);
}

QSize TCanvas::TextExtent(const QString &Text) const
{
    if (Text.isEmpty())
        return QSize(0, 0);
    const QFontMetrics fm = metrics();
    return QSize(fm.horizontalAdvance(singleLine(Text)), fm.height());
}

int TCanvas::AverageCharWidth() const
{
    return metrics().averageCharWidth();
}

int TCanvas::LineHeight() const
{
    return metrics().height();
}

QPainter *TCanvas::painter()
{
    if (!m_target || m_target->isNull())
        return nullptr;
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_target)) {
            m_painter.reset();
            return nullptr;
        }
    }
    m_painter->setCompositionMode(m_state.CopyMode);
    return m_painter.get();
}

void TCanvas::DrawText(TRect &Rect, const QString &Text, unsigned Format)
{
    const QFontMetrics fm = metrics();
    const bool rtl = (Format & DT_RTLREADING) != 0;

    if (Format & DT_SINGLELINE || !(Format & DT_WORDBREAK)) {
        const QString line = singleLine(Text);
        const int w = Text.isEmpty() ? 0 : fm.horizontalAdvance(line);
        const int h = fm.height();
        if (Format & DT_CALCRECT) {
            Rect.Right = Rect.Left + w;
            Rect.Bottom = Rect.Top + h;
            return;
        }
        int x = Rect.Left;
        if (Format & DT_RIGHT)
            x = Rect.Right - w;
        else if (Format & DT_CENTER)
            x = Rect.Left + (Rect.Width() - w) / 2;
        int y = Rect.Top;
        if (Format & DT_SINGLELINE) {
            if (Format & DT_BOTTOM)
                y = Rect.Bottom - h;
            else if (Format & DT_VCENTER)
                y = Rect.Top + (Rect.Height() - h) / 2;
        }
        QPainter *p = painter();
        if (!p || Text.isEmpty())
            return;
        p->save();
        if (!(Format & DT_NOCLIP))
            p->setClipRect(Rect.toQRect());
        if (m_state.BrushStyle != Qt::NoBrush)
            p->fillRect(QRect(x, y, w, h), m_state.BrushColor);
        p->setFont(m_state.Font);
        p->setPen(m_state.FontColor);
        p->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        p->drawText(QPoint(x, y + fm.ascent()), line);
        p->restore();
        return;
    }

    // Word-wrapped text: Qt lays out the lines.
    int flags = Qt::TextWordWrap;
    flags |= (Format & DT_RIGHT) ? Qt::AlignRight : (Format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= Qt::AlignTop;
    if (Format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    const int width = std::max(Rect.Width(), 1);
    const QRect bounds = fm.boundingRect(QRect(Rect.Left, Rect.Top, width, 1 << 24), flags, Text);
    if (Format & DT_CALCRECT) {
        Rect.Right = Rect.Left + std::max(bounds.width(), 0);
        Rect.Bottom = Rect.Top + (Text.isEmpty() ? fm.height() : bounds.height());
        return;
    }
    QPainter *p = painter();
    if (!p || Text.isEmpty())
        return;
    p->save();
    if (!(Format & DT_NOCLIP))
        p->setClipRect(Rect.toQRect());
    const QRect area(Rect.Left, Rect.Top, width, std::max(Rect.Height(), bounds.height()));
    if (m_state.BrushStyle != Qt::NoBrush)
        p->fillRect(QRect(area.left(), area.top(), area.width(), bounds.height()), m_state.BrushColor);
    p->setFont(m_state.Font);
    p->setPen(m_state.FontColor);
    p->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    p->drawText(area, flags, Text);
    p->restore();
}

void TCanvas::FillRect(const TRect &Rect)
{
    QPainter *p = painter();
    if (!p || m_state.BrushStyle == Qt::NoBrush)
        return;
    p->fillRect(Rect.toQRect(), m_state.BrushColor);
}

void TCanvas::StretchDraw(const TRect &Rect, const QImage &Picture)
{
    QPainter *p = painter();
    if (!p || Picture.isNull() || Rect.Width() <= 0 || Rect.Height() <= 0)
        return;
    p->drawImage(Rect.toQRect(), Picture);
}

TCanvasRecall::TCanvasRecall(TCanvas *AReference)
    : fReference(AReference)
{
    Store();
}

TCanvasRecall::~TCanvasRecall()
{
    Retrieve();
}

void TCanvasRecall::Store()
{
    if (fReference)
        fState = fReference->State();
}

void TCanvasRecall::Retrieve()
{
    if (fReference)
        fReference->SetState(fState);
}

void TCanvasRecall::SetReference(TCanvas *Value)
{
    if (Value == fReference)
        return;
    Retrieve();
    fReference = Value;
    Store();
}
