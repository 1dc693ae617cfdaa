#include "ticker/marquee/itemrender.h"

#include "ticker/html/simplehtml.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>

namespace {

QImage NewItemImage(int width, int height, const QColor &fill)
{
    if (width <= 0 || height <= 0 || qint64(width) * height > kMaxItemPixels)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(fill);
    return image;
}

void RenderText(const TItemRenderInput &in, TItemRendering &out)
{
    int flags = Qt::TextExpandTabs | Qt::TextDontClip;
    Qt::Alignment horizontal = Qt::AlignHCenter;
    if (in.vertical) {
        flags |= Qt::TextWordWrap;
        horizontal = in.alignment == maLeftOrTop       ? Qt::AlignLeft
                     : in.alignment == maRightOrBottom ? Qt::AlignRight
                                                       : Qt::AlignHCenter;
    } else {
        flags |= Qt::TextSingleLine;
    }
    // Right-to-left alignment mirrors left and right. The sides are then the picture's own: the painter
    // reads right to left below and would otherwise mirror them a second time, back where they were.
    if (in.rightToLeft) {
        if (horizontal == Qt::AlignLeft)
            horizontal = Qt::AlignRight;
        else if (horizontal == Qt::AlignRight)
            horizontal = Qt::AlignLeft;
    }
    flags |= int(horizontal) | Qt::AlignAbsolute | Qt::AlignTop;

    // Metrics of the device the text is drawn on, so that measured is drawn.
    QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetrics fm(in.font, &device);
    const int a = fm.averageCharWidth();
    const int limit = in.vertical ? std::max(1, in.clientWidth - a) : INT_MAX / 4;
    const QRect measured = fm.boundingRect(QRect(0, 0, limit, 0), flags, in.text);
    const int width = measured.width() + a;
    const int height = measured.height();

    out.size = QSize(std::max(0, width), std::max(0, height));
    out.bitmap = NewItemImage(out.size.width(), out.size.height(), in.color);
    if (out.bitmap.isNull())
        return;
    QPainter p(&out.bitmap);
    p.setFont(in.font);
    p.setPen(in.fontColor);
    p.setLayoutDirection(in.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QRect textRect(a / 2, 0, width - 2 * (a / 2), height);
    p.drawText(textRect, flags, in.text);
}

void RenderHTML(const TItemRenderInput &in, TItemRendering &out)
{
    // The document, and its picture cache, live for this one rendering.
    TSimpleHTML document(in.text);
    document.OnGetImage = [&in](TSimpleHTML *, const QString &uri, QImage &image) {
        if (in.getImage)
            in.getImage(uri, image);
    };

    QSize measured;
    int a = 0;
    {
        TCompatibleCanvas canvas;
        canvas.SetFont(in.font);
        measured = document.Extend(canvas);
        a = canvas.AverageCharWidth();
    }
    const int width = measured.width() + a;
    const int height = measured.height();
    out.size = QSize(std::max(0, width), std::max(0, height));
    out.bitmap = NewItemImage(out.size.width(), out.size.height(), in.color);

    out.links = std::make_unique<TSimpleLinks>();
    const TRect rect{a / 2, 0, width - a / 2, height};
    // An image too large to keep still scrolls as a blank of the right size,
    // with its links where they would be.
    std::unique_ptr<TCanvas> canvas =
        out.bitmap.isNull() ? std::make_unique<TCanvas>() : std::make_unique<TCanvas>(out.bitmap);
    canvas->SetFont(in.font);
    canvas->SetFontColor(in.fontColor);
    canvas->SetBrushColor(in.color);
    canvas->SetBrushStyle(Qt::SolidPattern);
    canvas->SetTextFlags(in.rightToLeft ? kTextRightToLeft : 0u);
    if (!out.bitmap.isNull())
        document.Draw(*canvas, rect);
    document.CollectLinks(*canvas, rect, *out.links);
}

} // namespace

void RenderItem(const TItemRenderInput &input, TItemRendering &out) noexcept
{
    try {
        if (input.style == msHTML)
            RenderHTML(input, out);
        else
            RenderText(input, out);
    } catch (...) {
    }
}
