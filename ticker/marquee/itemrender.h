#pragma once

// Renders a text or HTML ticker item from a copy of everything it depends on,
// so that the work, which grows with the text, runs without the ticker's lock.

#include "ticker/html/simplelinks.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

enum TMarqueeStyle { msText, msHTML, msOwnerDraw };
// Placement across the scrolling direction.
enum TMarqueeAlignment { maCenter, maLeftOrTop, maRightOrBottom };

// An item image larger than this is not rendered (it keeps its size and
// scrolls as a blank): a very long text from the server must not be able to
// claim gigabytes.
constexpr qint64 kMaxItemPixels = qint64(32) * 1024 * 1024;

struct TItemRenderInput
{
    QString text;
    TMarqueeStyle style = msText;
    TMarqueeAlignment alignment = maCenter;
    QFont font;
    QColor color;
    QColor fontColor;
    bool vertical = false;
    bool rightToLeft = false;
    int clientWidth = 0;
    // Fetches the pictures of an HTML item.
    std::function<void(const QString &uri, QImage &image)> getImage;
};

struct TItemRendering
{
    QSize size{0, 0};
    QImage bitmap;
    std::unique_ptr<TSimpleLinks> links; // HTML items only
};

// Renders a text or HTML item into out. Never throws: a renderer that fails
// part way leaves what it had done, so that the item is not retried on every tick.
void RenderItem(const TItemRenderInput &input, TItemRendering &out) noexcept;
