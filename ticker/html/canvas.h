#pragma once

// The drawing surface the ticker renders on: a canvas with the state a ticker
// item's renderer reads and changes (font, font colour, brush, pen, copy mode
// and a 32-bit text-flag word), drawing onto a QImage or, without one, only
// measuring. Measuring and drawing go through the same font metrics, so a
// size computed here is the size drawn.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

// A rectangle with exclusive right and bottom edges, as the ticker's layout
// arithmetic is written (Left + width == Right).
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect toQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect fromQRect(const QRect &r)
    {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    friend bool operator==(const TRect &, const TRect &) = default;
};

// Marks kept in the canvas's text-flag word. They are inherited by everything
// drawn inside the element that set them.
inline constexpr std::uint32_t kTextRightToLeft = 0x80u;
inline constexpr std::uint32_t kTextSuperscript = 0x80000000u;
inline constexpr std::uint32_t kTextSubscript = 0x40000000u;

// Text format flags understood by TCanvas::DrawText (the classic values, so
// that callers can combine them as the ticker's code does).
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_BOTTOM = 0x8;
inline constexpr unsigned DT_WORDBREAK = 0x10;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_EXPANDTABS = 0x40;
inline constexpr unsigned DT_NOCLIP = 0x100;
inline constexpr unsigned DT_CALCRECT = 0x400;
inline constexpr unsigned DT_NOPREFIX = 0x800;
inline constexpr unsigned DT_RTLREADING = 0x20000;

// Font sizes are whole points; they are held within these bounds so that text
// from outside cannot ask for glyphs of absurd size.
inline constexpr int kMinFontPoints = 1;
inline constexpr int kMaxFontPoints = 200;

// Everything a snapshot copies.
struct TCanvasState
{
    QFont Font;
    QColor FontColor = Qt::black;
    QColor BrushColor = Qt::white;
    Qt::BrushStyle BrushStyle = Qt::SolidPattern; // SolidPattern or NoBrush
    QPen Pen;
    QPainter::CompositionMode CopyMode = QPainter::CompositionMode_SourceOver;
    std::uint32_t TextFlags = 0;
};

class TCanvas
{
public:
    // Measuring only: metrics come from a one-pixel image of the same format
    // and resolution as the images the ticker draws into.
    TCanvas();
    // Draws into Target, which must outlive the canvas and must not be
    // resized while the canvas exists.
    explicit TCanvas(QImage &Target);
    virtual ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    const TCanvasState &State() const { return m_state; }
    void SetState(const TCanvasState &State);

    // The font is held in whole points; a pixel-sized font is converted at the
    // canvas's resolution.
    const QFont &Font() const { return m_state.Font; }
    void SetFont(const QFont &Font);
    int FontSize() const { return m_state.Font.pointSize(); }
    void SetFontSize(int Points); // clamped to kMinFontPoints..kMaxFontPoints
    void SetFontName(const QString &Name);
    void SetBold(bool On);
    void SetItalic(bool On);
    void SetUnderline(bool On);
    void SetStrikeOut(bool On);

    QColor FontColor() const { return m_state.FontColor; }
    void SetFontColor(const QColor &Color) { m_state.FontColor = Color; }
    QColor BrushColor() const { return m_state.BrushColor; }
    void SetBrushColor(const QColor &Color) { m_state.BrushColor = Color; }
    Qt::BrushStyle BrushStyle() const { return m_state.BrushStyle; }
    void SetBrushStyle(Qt::BrushStyle Style) { m_state.BrushStyle = Style; }
    const QPen &Pen() const { return m_state.Pen; }
    void SetPen(const QPen &Pen) { m_state.Pen = Pen; }
    QPainter::CompositionMode CopyMode() const { return m_state.CopyMode; }
    void SetCopyMode(QPainter::CompositionMode Mode) { m_state.CopyMode = Mode; }
    std::uint32_t TextFlags() const { return m_state.TextFlags; }
    void SetTextFlags(std::uint32_t Flags) { m_state.TextFlags = Flags; }

    // Width and height of one line of Text in the current font (line breaks
    // count as spaces, tabs are not expanded); 0 by 0 for empty text.
    QSize TextExtent(const QString &Text) const;
    int AverageCharWidth() const;
    int LineHeight() const;

    // Draws (or, with DT_CALCRECT, only measures into Rect) Text with the DT_
    // flags above. Text is drawn in the font colour on an opaque background of
    // the brush colour when the brush is solid, transparently otherwise.
    void DrawText(TRect &Rect, const QString &Text, unsigned Format);
    // Fills Rect with the brush (nothing when the brush is clear).
    void FillRect(const TRect &Rect);
    // Draws Picture scaled into Rect.
    void StretchDraw(const TRect &Rect, const QImage &Picture);

    // The image drawn into; null for a measuring canvas.
    QImage *Target() const { return m_target; }

private:
    QPainter *painter();
    QFontMetrics metrics() const;

    TCanvasState m_state;
    QImage m_measureDevice;
    QImage *m_target = nullptr;
    std::unique_ptr<QPainter> m_painter;
};

// A canvas that only measures, in the resolution of the images the ticker
// draws into.
class TCompatibleCanvas : public TCanvas
{
public:
    TCompatibleCanvas() = default;
};

// A snapshot of a canvas's state, put back when the snapshot is freed, so
// that styles nest like the elements that set them.
class TCanvasRecall
{
public:
    explicit TCanvasRecall(TCanvas *AReference);
    ~TCanvasRecall();
    TCanvasRecall(const TCanvasRecall &) = delete;
    TCanvasRecall &operator=(const TCanvasRecall &) = delete;

    void Store();
    void Retrieve();
    TCanvas *Reference() const { return fReference; }
    void SetReference(TCanvas *Value);

private:
    TCanvasState fState;
    TCanvas *fReference = nullptr;
};
