// One-line layout and drawing of a ticker document. Every node is measured,
// drawn and searched for links inside a scope that snapshots the canvas,
// applies the node's own style and puts the snapshot back afterwards.

#include "ticker/html/simplehtml.h"

#include <algorithm>
#include <cstdlib>

namespace {

int saturatingAdd(int a, int b)
{
    return static_cast<int>(std::min<qint64>(static_cast<qint64>(a) + b, kMaxHtmlExtent));
}

// Moves a layout edge; positions stay far from the ends of int however much
// text a document holds.
int moved(int position, int by)
{
    constexpr qint64 limit = qint64(1) << 30;
    return static_cast<int>(std::clamp<qint64>(static_cast<qint64>(position) + by, -limit, limit));
}

// Multiplies, then divides, rounding halves away from zero.
int mulDiv(int number, int numerator, int denominator)
{
    const qint64 product = static_cast<qint64>(number) * numerator;
    const qint64 half = denominator / 2;
    const qint64 result = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(result);
}

// An integer attribute, 0 when it is not a number, held within [0, limit].
int intAttribute(const TSimpleHTMLNode &node, const QString &name, int limit)
{
    bool ok = false;
    const int value = node.Attributes(name).toInt(&ok);
    return ok ? std::clamp(value, 0, limit) : 0;
}

class NodeScope
{
public:
    NodeScope(const TSimpleHTMLNode &node, TCanvas &canvas)
        : m_recall(&canvas)
    {
        node.ApplyStyle(canvas);
    }

private:
    TCanvasRecall m_recall;
};

bool isTag(const TSimpleHTMLNode &node, QStringView tag)
{
    return node.TagName() == tag;
}

QSize textExtent(const TCanvas &canvas, const QString &text)
{
    const QSize size = canvas.TextExtent(text);
    return QSize(std::min(size.width(), kMaxHtmlExtent), std::min(size.height(), kMaxHtmlExtent));
}

} // namespace

void TSimpleHTMLNode::ApplyStyle(TCanvas &Canvas) const
{
    if (HasAttribute(QStringLiteral("DIR"))) {
        const QString dir = Attributes(QStringLiteral("DIR"));
        if (dir.compare(u"RTL", Qt::CaseInsensitive) == 0)
            Canvas.SetTextFlags(Canvas.TextFlags() | kTextRightToLeft);
        else if (dir.compare(u"LTR", Qt::CaseInsensitive) == 0)
            Canvas.SetTextFlags(Canvas.TextFlags() & ~kTextRightToLeft);
    }

    if (fTagName == u"FONT") {
        if (HasAttribute(QStringLiteral("FACE")))
            Canvas.SetFontName(Attributes(QStringLiteral("FACE")));
        if (HasAttribute(QStringLiteral("SIZE"))) {
            const QString size = Attributes(QStringLiteral("SIZE"));
            bool ok = false;
            const int value = size.toInt(&ok);
            if (size.startsWith(u'+') || size.startsWith(u'-'))
                Canvas.SetFontSize(Canvas.FontSize() + (ok ? value : 0));
            else if (ok)
                Canvas.SetFontSize(value);
        }
        if (HasAttribute(QStringLiteral("COLOR")))
            Canvas.SetFontColor(HTMLColorToColor(Attributes(QStringLiteral("COLOR")), Canvas.FontColor()));
        if (HasAttribute(QStringLiteral("BGCOLOR")))
            Canvas.SetBrushColor(
                HTMLColorToColor(Attributes(QStringLiteral("BGCOLOR")), Canvas.BrushColor()));
    } else if (fTagName == u"B" || fTagName == u"STRONG") {
        Canvas.SetBold(true);
    } else if (fTagName == u"I") {
        Canvas.SetItalic(true);
    } else if (fTagName == u"U") {
        Canvas.SetUnderline(true);
    } else if (fTagName == u"S" || fTagName == u"STRIKE") {
        Canvas.SetStrikeOut(true);
    } else if (fTagName == u"SUP") {
        Canvas.SetFontSize(mulDiv(Canvas.FontSize(), 70, 100));
        Canvas.SetTextFlags(Canvas.TextFlags() | kTextSuperscript);
    } else if (fTagName == u"SUB") {
        Canvas.SetFontSize(mulDiv(Canvas.FontSize(), 70, 100));
        Canvas.SetTextFlags(Canvas.TextFlags() | kTextSubscript);
    } else if (fTagName == u"SMALL") {
        Canvas.SetFontSize(mulDiv(Canvas.FontSize(), 75, 100));
    } else if (fTagName == u"BIG") {
        Canvas.SetFontSize(mulDiv(Canvas.FontSize(), 125, 100));
    }
}

QSize TSimpleHTMLNode::Extend(TCanvas &Canvas)
{
    NodeScope scope(*this, Canvas);
    if (HasChildren()) {
        int width = 0;
        int height = 0;
        for (const auto &child : *fChildren) {
            const QSize size = child->Extend(Canvas);
            width = saturatingAdd(width, size.width());
            height = std::max(height, size.height());
        }
        return QSize(width, height);
    }
    if (!isTag(*this, u"IMG"))
        return textExtent(Canvas, fText);
    return PictureSize(true);
}

QSize TSimpleHTMLNode::PictureSize(bool WithSpacing) const
{
    TSimpleHTML *document = Document();
    const QImage &picture = document ? document->GetImage(Attributes(QStringLiteral("SRC"))) : QImage();
    int width = HasAttribute(QStringLiteral("WIDTH"))
                    ? intAttribute(*this, QStringLiteral("WIDTH"), kMaxPictureSide)
                    : picture.width();
    int height = HasAttribute(QStringLiteral("HEIGHT"))
                     ? intAttribute(*this, QStringLiteral("HEIGHT"), kMaxPictureSide)
                     : picture.height();
    if (WithSpacing) {
        width += 2 * intAttribute(*this, QStringLiteral("HSPACE"), kMaxPictureSpacing);
        height += 2 * intAttribute(*this, QStringLiteral("VSPACE"), kMaxPictureSpacing);
    }
    return QSize(width, height);
}

void TSimpleHTMLNode::Draw(TCanvas &Canvas, const TRect &Rect)
{
    DrawMeasured(Canvas, Rect);
}

QSize TSimpleHTMLNode::DrawMeasured(TCanvas &Canvas, const TRect &Rect)
{
    if (isTag(*this, u"DUR")) {
        if (TSimpleHTML *document = Document())
            document->pause();
    }
    NodeScope scope(*this, Canvas);
    const std::uint32_t flags = Canvas.TextFlags();
    const bool rtl = flags & kTextRightToLeft;
    const bool sup = flags & kTextSuperscript;
    const bool sub = flags & kTextSubscript;

    if (HasChildren()) {
        TRect r = Rect;
        int width = 0;
        int height = 0;
        for (const auto &child : *fChildren) {
            // The child's size in its own style, as Extend from this state gives it.
            const QSize size = child->DrawMeasured(Canvas, r);
            if (Canvas.TextFlags() & kTextRightToLeft)
                r.Right = moved(r.Right, -size.width());
            else
                r.Left = moved(r.Left, size.width());
            width = saturatingAdd(width, size.width());
            height = std::max(height, size.height());
        }
        return QSize(width, height);
    }

    if (isTag(*this, u"IMG")) {
        TSimpleHTML *document = Document();
        const QSize size = PictureSize(false);
        const int width = size.width();
        const int height = size.height();
        const int h = intAttribute(*this, QStringLiteral("HSPACE"), kMaxPictureSpacing);
        const int v = intAttribute(*this, QStringLiteral("VSPACE"), kMaxPictureSpacing);
        TRect target;
        target.Left = rtl ? moved(Rect.Right, -width - h) : moved(Rect.Left, h);
        if (sup)
            target.Top = moved(Rect.Top, v);
        else if (sub)
            target.Top = moved(Rect.Bottom, -height - v);
        else
            target.Top = static_cast<int>((qint64(Rect.Top) + Rect.Bottom - height) / 2);
        target.Right = target.Left + width;
        target.Bottom = target.Top + height;
        if (document) {
            const QImage &picture = document->GetImage(Attributes(QStringLiteral("SRC")));
            if (!picture.isNull())
                Canvas.StretchDraw(target, picture);
        }
        return QSize(width + 2 * h, height + 2 * v);
    }

    if (fText.isEmpty())
        return QSize(0, 0);
    unsigned format = DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
    format |= sup ? 0u : sub ? DT_BOTTOM : DT_VCENTER;
    if (rtl)
        format |= DT_RIGHT | DT_RTLREADING;
    TRect r = Rect;
    Canvas.DrawText(r, fText, format);
    return textExtent(Canvas, fText);
}

int TSimpleHTMLNode::ExtractLinks(TCanvas &Canvas, TRect &Rect, TSimpleLinks &Links)
{
    const bool isLink = isTag(*this, u"A") && HasAttribute(QStringLiteral("HREF"));
    QSize size;
    if (isLink || !HasChildren())
        size = Extend(Canvas);

    NodeScope scope(*this, Canvas);
    const std::uint32_t flags = Canvas.TextFlags();
    const bool rtl = flags & kTextRightToLeft;
    const int w = size.width();
    const int h = size.height();

    if (isLink) {
        TRect link;
        if (rtl) {
            link.Left = moved(Rect.Right, -w);
            link.Right = Rect.Right;
            Rect.Right = link.Left;
        } else {
            link.Left = Rect.Left;
            link.Right = moved(Rect.Left, w);
            Rect.Left = link.Right;
        }
        if (flags & kTextSuperscript)
            link.Top = Rect.Top;
        else if (flags & kTextSubscript)
            link.Top = Rect.Bottom - h;
        else
            link.Top = static_cast<int>(Rect.Top + (qint64(Rect.Bottom) - Rect.Top - h) / 2);
        link.Bottom = link.Top + h;
        Links.Add(Attributes(QStringLiteral("HREF")), link);
        return 1;
    }
    if (HasChildren()) {
        int found = 0;
        for (const auto &child : *fChildren)
            found += child->ExtractLinks(Canvas, Rect, Links);
        return found;
    }
    if (rtl)
        Rect.Right = moved(Rect.Right, -w);
    else
        Rect.Left = moved(Rect.Left, w);
    return 0;
}

int TSimpleHTML::CollectLinks(TCanvas &Canvas, const TRect &Rect, TSimpleLinks &Links)
{
    TRect r = Rect;
    return ExtractLinks(Canvas, r, Links);
}
