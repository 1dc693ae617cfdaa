#pragma once

#include "tests/support/qtyazdir.h"
#include "ticker/marquee/realtimemarquee.h"

#include <QImage>
#include <QString>
#include <cstdint>

// A timer that fires only when the test says so, so that ticks are driven
// directly and counted exactly.
class ManualTimer final : public TMarqueeTimer
{
public:
    std::uint32_t Arm(std::uint32_t delayMs) override
    {
        lastDelay = delayMs;
        armed = ++lastId;
        return armed;
    }
    void Kill(std::uint32_t id) override
    {
        if (armed == id)
            armed = 0;
    }

    bool Armed() const { return armed != 0; }
    // Fires the armed timer once, as the real one would; false when none is armed.
    bool Tick()
    {
        if (armed == 0)
            return false;
        const std::uint32_t id = armed;
        armed = 0;
        Fire(id);
        return true;
    }
    // Fires n times; returns how many ticks happened before the timer stopped.
    int Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            if (!Tick())
                return i;
        }
        return n;
    }

    std::uint32_t armed = 0;
    std::uint32_t lastId = 0;
    std::uint32_t lastDelay = 0;
};

// Owner-drawn items whose image is a solid block: width from the item's Tag,
// the given height, and a colour per item index.
inline QRgb BlockColour(int index)
{
    static const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 160, 0), qRgb(200, 0, 200),
                                   qRgb(0, 200, 200)};
    return colours[index % 5];
}

inline void UseBlockItems(TRealTimeMarquee &m, int height)
{
    m.SetOnDrawItem([height](TRealTimeMarquee *, TMarqueeItem *item, QImage &bitmap) {
        bitmap = QImage(item->Tag(), height, QImage::Format_RGB32);
        bitmap.fill(BlockColour(item->Index()));
    });
}

inline TMarqueeItem *AddBlock(TRealTimeMarquee &m, int width)
{
    TMarqueeItem *item = m.Items()->Add();
    item->SetTag(width);
    item->SetStyle(msOwnerDraw);
    return item;
}
