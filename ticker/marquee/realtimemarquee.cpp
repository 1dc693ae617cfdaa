#include "ticker/marquee/realtimemarquee.h"

#include "ticker/html/simplehtml.h"
#include "ticker/marquee/linkpolicy.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <mutex>

// Qt's event queue synchronises through primitives ThreadSanitizer cannot
// see, so it would take every event posted from the timer thread for a race:
// tell it where the hand-over happens.
#if defined(__SANITIZE_THREAD__)
#define MARQUEE_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MARQUEE_UNDER_TSAN 1
#endif
#endif
#ifdef MARQUEE_UNDER_TSAN
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace {

// Posts from any thread; the receiver's event() runs on the GUI thread.
void PostTo(QObject *receiver, QEvent::Type type)
{
    auto *e = new QEvent(type);
#ifdef MARQUEE_UNDER_TSAN
    __tsan_release(e);
#endif
    QCoreApplication::postEvent(receiver, e);
}

// The wrap notification keeps the number of the first user message.
constexpr QEvent::Type kWrapEvent = QEvent::User;
constexpr QEvent::Type kCursorCheckEvent = QEvent::Type(QEvent::User + 1);
constexpr QEvent::Type kPresentEvent = QEvent::Type(QEvent::User + 2);

// Renderings per tick before the tick goes ahead and prepares what is left
// itself: items changed faster than they render must not hold it back for ever.
constexpr int kMaxRenderRounds = 16;

// a * b / c rounded to the nearest, halves away from zero (for a, b >= 0, c > 0).
int MulDiv(int a, int b, int c)
{
    return int((qint64(a) * b + c / 2) / c);
}

int PositiveMod(int a, int m)
{
    const int r = a % m;
    return r < 0 ? r + m : r;
}

// Handlers may be replaced from any thread: the one fired is a copy taken
// under the lock, so a replacement cannot free it while it runs, and it runs
// without the lock held.
template<typename Handler>
Handler HandlerCopy(const TRealTimeMarquee &marquee, const Handler &handler)
{
    std::lock_guard guard(marquee);
    return handler;
}

} // namespace

TRealTimeMarquee::TRealTimeMarquee(QWidget *parent, std::unique_ptr<TMarqueeTimer> timer)
    : QWidget(parent)
    , fItems(std::make_unique<TMarqueeCollection>(this))
    , fTimer(timer ? std::move(timer) : std::make_unique<TThreadMarqueeTimer>())
{
    // Everything is painted from the backing picture; nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    fFont = font();
    fColor = palette().color(QPalette::Base);
    fFontColor = palette().color(QPalette::Text);
    fRightToLeft = layoutDirection() == Qt::RightToLeft;
    fEnabled = isEnabled();
    fLinkOpener = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // Items render desktop colour names on the timer thread, from this copy.
    RefreshSystemColours();
    fTimer->SetCallback([this](std::uint32_t id) { MarqueeTimerProc(id); });
    fInterval = 0; // so that the setter below stores the clamped default
    SetInterval(10);
    resize(200, 20);
}

TRealTimeMarquee::~TRealTimeMarquee()
{
    {
        std::lock_guard guard(*this);
        fDestroying = true;
        StopTimer();
    }
    // Waits for a tick in progress; the lock must be free for it to finish.
    fTimer->Shutdown();
    fItems.reset();
}

// --- properties -------------------------------------------------------------

bool TRealTimeMarquee::Active() const
{
    std::lock_guard guard(*this);
    return fActive;
}

void TRealTimeMarquee::SetActive(bool value)
{
    std::lock_guard guard(*this);
    if (fActive == value)
        return;
    fActive = value;
    UpdateTimer();
}

void TRealTimeMarquee::SetInterval(std::uint32_t value)
{
    value = std::clamp(value, fTimer->PeriodMin(), fTimer->PeriodMax());
    // Read when the timer is next armed; an armed timer keeps its delay.
    fInterval.store(value);
}

std::uint8_t TRealTimeMarquee::Step() const
{
    std::lock_guard guard(*this);
    return fStep;
}

void TRealTimeMarquee::SetStep(std::uint8_t value)
{
    if (value == 0)
        value = 1;
    std::lock_guard guard(*this);
    fStep = value;
}

TPercent TRealTimeMarquee::Spacing() const
{
    std::lock_guard guard(*this);
    return fSpacing;
}

void TRealTimeMarquee::SetSpacing(TPercent value)
{
    value = std::min<TPercent>(value, 100);
    std::lock_guard guard(*this);
    if (fSpacing == value)
        return;
    fSpacing = value;
    RecalcGaps();
    if (fVisibleCount != 0) {
        RecalcVisible();
        Invalidate();
    }
}

TPercent TRealTimeMarquee::LoopSpacing() const
{
    std::lock_guard guard(*this);
    return fLoopSpacing;
}

void TRealTimeMarquee::SetLoopSpacing(TPercent value)
{
    value = std::min<TPercent>(value, 100);
    std::lock_guard guard(*this);
    if (fLoopSpacing == value)
        return;
    fLoopSpacing = value;
    RecalcGaps();
    if (fVisibleCount != 0) {
        RecalcVisible();
        Invalidate();
    }
}

TMarqueeOrientation TRealTimeMarquee::Orientation() const
{
    std::lock_guard guard(*this);
    return fOrientation;
}

void TRealTimeMarquee::SetOrientation(TMarqueeOrientation value)
{
    std::lock_guard guard(*this);
    if (fOrientation == value)
        return;
    fOrientation = value;
    RecalcGaps();
    Reset();
}

void TRealTimeMarquee::SetItems(const TMarqueeCollection &source)
{
    fItems->Assign(source);
}

QColor TRealTimeMarquee::Color() const
{
    return palette().color(QPalette::Base);
}

void TRealTimeMarquee::SetColor(const QColor &value)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, value);
    setPalette(p);
}

std::uint32_t TRealTimeMarquee::LoopCount() const
{
    std::lock_guard guard(*this);
    return LoopsEnded;
}

std::uint32_t TRealTimeMarquee::VisibleCount() const
{
    std::lock_guard guard(*this);
    return fVisibleCount;
}

int TRealTimeMarquee::GapBetweenItems() const
{
    std::lock_guard guard(*this);
    return fGapBetweenItems;
}

int TRealTimeMarquee::GapBetweenLoops() const
{
    std::lock_guard guard(*this);
    return fGapBetweenLoops;
}

QString TRealTimeMarquee::ActiveLink() const
{
    std::lock_guard guard(*this);
    return fActiveLink;
}

void TRealTimeMarquee::SetOnWrap(TNotifyEvent handler)
{
    std::lock_guard guard(*this);
    fOnWrap = std::move(handler);
}

void TRealTimeMarquee::SetOnLink(TMarqueeLinkEvent handler)
{
    std::lock_guard guard(*this);
    fOnLink = std::move(handler);
}

void TRealTimeMarquee::SetOnImage(TMarqueeImageEvent handler)
{
    std::lock_guard guard(*this);
    fOnImage = std::move(handler);
}

void TRealTimeMarquee::SetOnDrawItem(TMarqueeDrawItemEvent handler)
{
    std::lock_guard guard(*this);
    fOnDrawItem = std::move(handler);
}

void TRealTimeMarquee::SetOnMouseEnter(TNotifyEvent handler)
{
    std::lock_guard guard(*this);
    fOnMouseEnter = std::move(handler);
}

void TRealTimeMarquee::SetOnMouseLeave(TNotifyEvent handler)
{
    std::lock_guard guard(*this);
    fOnMouseLeave = std::move(handler);
}

void TRealTimeMarquee::SetOnClick(TNotifyEvent handler)
{
    std::lock_guard guard(*this);
    fOnClick = std::move(handler);
}

void TRealTimeMarquee::SetLinkOpener(TLinkOpener opener)
{
    std::lock_guard guard(*this);
    fLinkOpener = std::move(opener);
}

// --- public operations --------------------------------------------------------

void TRealTimeMarquee::Reset()
{
    std::lock_guard guard(*this);
    fVisibleCount = 0;
    LoopsStarted = 0;
    LoopsEnded = 0;
    Invalidate();
}

void TRealTimeMarquee::Invalidate()
{
    {
        std::lock_guard guard(*this);
        if (fDestroying)
            return;
        fBackingDirty = true;
    }
    PostPresent();
    PostCursorCheckIfInside();
}

void TRealTimeMarquee::PostPresent()
{
    // One pending repaint is enough however many ticks come before it.
    if (!fPresentPending.exchange(true))
        PostTo(this, kPresentEvent);
}

void TRealTimeMarquee::PostCursorCheckIfInside()
{
    if (!MouseIsInside.load() || !fEnabled.load())
        return;
    if (!fCursorCheckPending.exchange(true))
        PostTo(this, kCursorCheckEvent);
}

// --- timer --------------------------------------------------------------------

void TRealTimeMarquee::StartTimer()
{
    std::lock_guard guard(*this);
    if (TimerID == 0 && !fDestroying)
        TimerID = fTimer->Arm(fInterval.load());
}

void TRealTimeMarquee::StopTimer()
{
    std::lock_guard guard(*this);
    if (TimerID != 0) {
        fTimer->Kill(TimerID);
        TimerID = 0;
    }
}

void TRealTimeMarquee::UpdateTimer()
{
    std::lock_guard guard(*this);
    if (fActive && !fDestroying && fItems->Count() > 0)
        StartTimer();
    else
        StopTimer();
}

void TRealTimeMarquee::MarqueeTimerProc(std::uint32_t id)
{
    // A timer that was stopped, or replaced, since it was armed.
    const auto current = [&] { return TimerID != 0 && TimerID == id && fItems->Count() != 0; };
    {
        std::lock_guard guard(*this);
        if (!current())
            return;
    }
    RenderPending();
    bool wrapped = false;
    {
        std::lock_guard guard(*this);
        if (!current())
            return;
        TimerID = 0;
        wrapped = TickLocked();
    }
    PostPresent();
    PostCursorCheckIfInside();
    if (wrapped)
        PostTo(this, kWrapEvent);
    // Checked and re-armed in one step, so that a concurrent SetActive(false)
    // cannot be overtaken by a late re-arm.
    std::lock_guard guard(*this);
    if (fActive)
        StartTimer();
}

int TRealTimeMarquee::ClientExtent() const
{
    return fOrientation == moVertical ? fClientSize.height() : fClientSize.width();
}

bool TRealTimeMarquee::TickLocked()
{
    bool wrapped = false;
    const int count = fItems->Count();
    const int extent = ClientExtent();
    const QRect client(QPoint(0, 0), fClientSize);

    if (fVisibleCount == 0) {
        OldestIndex = NewestIndex = 0;
        OldestOffset = NewestOffset = 0;
        ++LoopsStarted;
        fVisibleCount = 1;
    }
    // Items deleted since the last recount must not be reached.
    OldestIndex = std::clamp(OldestIndex, 0, count - 1);
    NewestIndex = std::clamp(NewestIndex, 0, count - 1);

    OldestOffset += fStep;
    NewestOffset += fStep;

    QRect exposed = client;
    const bool scroll = !fBackingDirty && !fBacking.isNull() && fBacking.size() == fClientSize &&
                        fRingVertical == (fOrientation == moVertical);
    if (scroll) {
        const int s = std::min<int>(fStep, extent);
        if (fRingVertical) {
            fRingOrigin = PositiveMod(fRingOrigin + s, fClientSize.height());
            exposed = QRect(0, fClientSize.height() - s, fClientSize.width(), s);
        } else if (fRightToLeft) {
            fRingOrigin = PositiveMod(fRingOrigin - s, fClientSize.width());
            exposed = QRect(0, 0, s, fClientSize.height());
        } else {
            fRingOrigin = PositiveMod(fRingOrigin + s, fClientSize.width());
            exposed = QRect(fClientSize.width() - s, 0, s, fClientSize.height());
        }
    }

    // Drop the oldest item once it has left the window.
    const int oldestExtent = fItems->Items(OldestIndex)->GetExtent();
    if (OldestOffset >= extent + oldestExtent) {
        OldestOffset -= oldestExtent;
        --fVisibleCount;
        ++OldestIndex;
        if (OldestIndex >= count) {
            OldestIndex = 0;
            wrapped = true;
            ++LoopsEnded;
            const std::uint32_t numLoops = fNumLoops.load();
            if (numLoops != 0 && LoopsEnded >= numLoops) {
                fActive = false;
                LoopsStarted = 0;
                LoopsEnded = 0;
            }
            OldestOffset -= fGapBetweenLoops;
        } else {
            OldestOffset -= fGapBetweenItems;
        }
    }

    // Bring in the next item once the gap behind the newest has entered.
    if (fActive) {
        const bool last = NewestIndex == count - 1;
        const int gap = last ? fGapBetweenLoops : fGapBetweenItems;
        const int newestExtent = fItems->Items(NewestIndex)->GetExtent();
        const std::uint32_t numLoops = fNumLoops.load();
        if (NewestOffset >= newestExtent + gap && (numLoops == 0 || LoopsStarted < numLoops || !last)) {
            NewestOffset -= newestExtent + gap;
            if (++NewestIndex >= count) {
                NewestIndex = 0;
                ++LoopsStarted;
            }
            ++fVisibleCount;
        }
    }

    if (scroll)
        PaintItems(exposed);
    else
        RepaintWhole();
    return wrapped;
}

// --- rendering ----------------------------------------------------------------

int TRealTimeMarquee::RunStart() const
{
    const int count = fItems->Count();
    if (fVisibleCount == 0 || count == 0)
        return 0;
    const int run = int(std::min<std::uint32_t>(fVisibleCount, std::uint32_t(count)));
    return PositiveMod(std::clamp(NewestIndex, 0, count - 1) - run + 1, count);
}

TMarqueeItem *TRealTimeMarquee::NextToRender() const
{
    const int count = fItems->Count();
    if (count == 0)
        return nullptr;
    // The tick that starts a run begins with the first item.
    const int n = int(std::min<std::uint32_t>(fVisibleCount + 1, std::uint32_t(count)));
    for (int k = 0, i = RunStart(); k < n; ++k, i = (i + 1) % count) {
        TMarqueeItem *item = fItems->Items(i);
        if (!item->fPrepared)
            return item;
    }
    return nullptr;
}

bool TRealTimeMarquee::VisibleRunPrepared() const
{
    const int count = fItems->Count();
    const int n = int(std::min<std::uint32_t>(fVisibleCount, std::uint32_t(count)));
    for (int k = 0, i = RunStart(); k < n; ++k, i = (i + 1) % count) {
        if (!fItems->Items(i)->fPrepared)
            return false;
    }
    return true;
}

void TRealTimeMarquee::RenderPending()
{
    for (int round = 0; round < kMaxRenderRounds; ++round) {
        TMarqueeItem *item = nullptr;
        std::uint64_t revision = 0;
        TItemRenderInput input;
        {
            std::lock_guard guard(*this);
            if (fDestroying)
                return;
            item = NextToRender();
            if (!item)
                return;
            if (item->fStyle == msOwnerDraw) {
                // Its handler is given the item, which only the lock keeps alive.
                item->Prepare();
                continue;
            }
            revision = item->fRevision;
            input = item->RenderInput();
        }
        TItemRendering rendering;
        RenderItem(input, rendering);
        std::lock_guard guard(*this);
        // An item deleted or changed meanwhile gets no stale picture; revisions
        // are never reused, so a new item at the old address does not match.
        if (fItems->IndexOf(item) >= 0 && item->fRevision == revision)
            item->Publish(std::move(rendering));
    }
}

// --- painting -----------------------------------------------------------------

template<typename F>
void TRealTimeMarquee::WalkVisible(const QRect *clip, F &&visit)
{
    const int count = fItems->Count();
    if (fVisibleCount == 0 || count == 0)
        return;
    const int w = fClientSize.width();
    const int h = fClientSize.height();
    int i = std::clamp(NewestIndex, 0, count - 1);
    std::uint32_t left = fVisibleCount;
    auto across = [](TMarqueeAlignment a, int room, int size) {
        switch (a) {
        case maLeftOrTop:
            return 0;
        case maRightOrBottom:
            return room - size;
        case maCenter:
            break;
        }
        return (room - size) / 2;
    };
    auto gapBefore = [&](int &index) {
        if (index == 0) {
            index = count;
            return fGapBetweenLoops;
        }
        return fGapBetweenItems;
    };

    if (fOrientation == moVertical) {
        int y = h - NewestOffset;
        for (;;) {
            TMarqueeItem *item = fItems->Items(i);
            if (visit(item, across(item->fAlignment, w, item->GetWidth()), y))
                return;
            if (--left == 0)
                return;
            y -= gapBefore(i);
            if (clip && y < clip->top())
                return;
            --i;
            y -= fItems->Items(i)->GetHeight();
        }
    } else if (fRightToLeft) {
        int x = NewestOffset - fItems->Items(i)->GetWidth();
        for (;;) {
            TMarqueeItem *item = fItems->Items(i);
            if (visit(item, x, across(item->fAlignment, h, item->GetHeight())))
                return;
            if (--left == 0)
                return;
            x += item->GetWidth();
            x += gapBefore(i);
            if (clip && x > clip->x() + clip->width())
                return;
            --i;
        }
    } else {
        int x = w - NewestOffset;
        for (;;) {
            TMarqueeItem *item = fItems->Items(i);
            if (visit(item, x, across(item->fAlignment, h, item->GetHeight())))
                return;
            if (--left == 0)
                return;
            x -= gapBefore(i);
            if (clip && x < clip->left())
                return;
            --i;
            x -= fItems->Items(i)->GetWidth();
        }
    }
}

void TRealTimeMarquee::PaintItems(const QRect &clip)
{
    BackingFill(clip, fColor.rgb());
    WalkVisible(&clip, [&](TMarqueeItem *item, int x, int y) {
        item->Draw(x, y, clip);
        return false;
    });
}

void TRealTimeMarquee::RepaintWhole()
{
    if (fBacking.size() != fClientSize)
        fBacking = fClientSize.isEmpty() ? QImage() : QImage(fClientSize, QImage::Format_RGB32);
    fRingOrigin = 0;
    fRingVertical = fOrientation == moVertical;
    fBackingDirty = false;
    if (!fBacking.isNull())
        PaintItems(QRect(QPoint(0, 0), fClientSize));
}

bool TRealTimeMarquee::LinkAt(QPoint p, QString &link)
{
    std::lock_guard guard(*this);
    link.clear();
    // Positions are unknown until the run is rendered; the next tick renders it.
    if (!VisibleRunPrepared())
        return false;
    bool found = false;
    WalkVisible(nullptr, [&](TMarqueeItem *item, int x, int y) {
        found = item->LinkAt(p.x() - x, p.y() - y, link);
        return found;
    });
    return found;
}

template<typename F>
void TRealTimeMarquee::ForRingParts(const QRect &r, F &&f)
{
    // Client rectangle r in backing coordinates: at most two pieces, split
    // where the ring wraps.
    const QRect rect = r & QRect(QPoint(0, 0), fBacking.size());
    if (rect.isEmpty())
        return;
    if (fRingVertical) {
        const int h = fBacking.height();
        const int seam = h - fRingOrigin;
        const QRect a = rect & QRect(0, 0, fBacking.width(), seam);
        const QRect b = rect & QRect(0, seam, fBacking.width(), h - seam);
        if (!a.isEmpty())
            f(a, 0, fRingOrigin);
        if (!b.isEmpty())
            f(b, 0, fRingOrigin - h);
    } else {
        const int w = fBacking.width();
        const int seam = w - fRingOrigin;
        const QRect a = rect & QRect(0, 0, seam, fBacking.height());
        const QRect b = rect & QRect(seam, 0, w - seam, fBacking.height());
        if (!a.isEmpty())
            f(a, fRingOrigin, 0);
        if (!b.isEmpty())
            f(b, fRingOrigin - w, 0);
    }
}

void TRealTimeMarquee::BackingFill(const QRect &r, QRgb color)
{
    if (fBacking.isNull())
        return;
    ForRingParts(r, [&](const QRect &part, int dx, int dy) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(fBacking.scanLine(y + dy)) + part.left() + dx;
            std::fill(line, line + part.width(), color);
        }
    });
}

void TRealTimeMarquee::BackingBlit(const QImage &src, int x, int y, const QRect &clip)
{
    if (fBacking.isNull() || src.isNull() || src.format() != QImage::Format_RGB32)
        return;
    const QRect target = QRect(x, y, src.width(), src.height()) & clip;
    ForRingParts(target, [&](const QRect &part, int dx, int dy) {
        const std::size_t bytes = std::size_t(part.width()) * sizeof(QRgb);
        for (int row = part.top(); row <= part.bottom(); ++row) {
            auto *to = reinterpret_cast<QRgb *>(fBacking.scanLine(row + dy)) + part.left() + dx;
            const auto *from = reinterpret_cast<const QRgb *>(src.constScanLine(row - y)) + (part.left() - x);
            std::memcpy(to, from, bytes);
        }
    });
}

QImage TRealTimeMarquee::Picture()
{
    RenderPending();
    std::lock_guard guard(*this);
    if (fBackingDirty || fBacking.size() != fClientSize)
        RepaintWhole();
    if (fBacking.isNull())
        return {};
    QImage out(fBacking.size(), QImage::Format_RGB32);
    QPainter p(&out);
    DrawBacking(p);
    return out;
}

void TRealTimeMarquee::DrawBacking(QPainter &p) const
{
    const int w = fBacking.width();
    const int h = fBacking.height();
    if (fRingVertical) {
        p.drawImage(QPoint(0, 0), fBacking, QRect(0, fRingOrigin, w, h - fRingOrigin));
        if (fRingOrigin > 0)
            p.drawImage(QPoint(0, h - fRingOrigin), fBacking, QRect(0, 0, w, fRingOrigin));
    } else {
        p.drawImage(QPoint(0, 0), fBacking, QRect(fRingOrigin, 0, w - fRingOrigin, h));
        if (fRingOrigin > 0)
            p.drawImage(QPoint(w - fRingOrigin, 0), fBacking, QRect(0, 0, fRingOrigin, h));
    }
}

void TRealTimeMarquee::paintEvent(QPaintEvent *)
{
    std::unique_lock guard(*this);
    if (fBackingDirty || fBacking.size() != fClientSize) {
        // A running ticker renders in its timer thread and repaints at the
        // next tick; meanwhile the picture it has is shown. An idle one has
        // nobody else to render for it.
        if (!fActive && !VisibleRunPrepared()) {
            guard.unlock();
            RenderPending();
            guard.lock();
        }
        if (VisibleRunPrepared())
            RepaintWhole();
    }
    QPainter p(this);
    if (fBacking.size() != fClientSize)
        p.fillRect(rect(), fColor);
    if (!fBacking.isNull())
        DrawBacking(p);
}

// --- layout -------------------------------------------------------------------

void TRealTimeMarquee::RecalcGaps()
{
    const int extent = ClientExtent();
    fGapBetweenItems = MulDiv(extent, fSpacing, 100);
    fGapBetweenLoops = MulDiv(extent, fLoopSpacing, 100);
}

void TRealTimeMarquee::RecalcVisible()
{
    std::lock_guard guard(*this);
    if (fVisibleCount == 0)
        return;
    fVisibleCount = 0;
    const int count = fItems->Count();
    if (count == 0)
        return;
    const int extent = ClientExtent();
    NewestIndex = std::min(NewestIndex, count - 1);
    while (NewestIndex > 0 && !fItems->Items(NewestIndex)->fPrepared)
        --NewestIndex;

    // The newest item stays where it was; older ones are counted back while
    // they are prepared and still inside the window. Each step from the first
    // item back to the last uses up one started loop.
    int i = NewestIndex;
    int lead = NewestOffset; // leading-edge distance of item i from the entry edge
    std::uint32_t loops = LoopsStarted;
    fVisibleCount = 1;
    OldestIndex = i;
    OldestOffset = lead;
    // Zero-sized items with no gaps would never leave the window: bound the walk.
    const std::int64_t maxRun = std::int64_t(extent) + count + 1;
    while (fVisibleCount < maxRun) {
        int previous;
        int gap;
        if (i == 0) {
            if (loops <= 1)
                break;
            previous = count - 1;
            gap = fGapBetweenLoops;
        } else {
            previous = i - 1;
            gap = fGapBetweenItems;
        }
        TMarqueeItem *item = fItems->Items(previous);
        const int trailing = lead + gap;
        if (!item->fPrepared || trailing >= extent)
            break;
        if (i == 0)
            --loops;
        i = previous;
        lead = trailing + (fOrientation == moVertical ? item->fSize.height() : item->fSize.width());
        ++fVisibleCount;
        OldestIndex = i;
        OldestOffset = lead;
    }
}

bool TRealTimeMarquee::ItemShowing(int index) const
{
    if (fVisibleCount == 0)
        return false;
    const int count = fItems->Count();
    if (fVisibleCount > std::uint32_t(count))
        return true;
    if (OldestIndex <= NewestIndex)
        return index >= OldestIndex && index <= NewestIndex;
    return index >= OldestIndex || index <= NewestIndex;
}

void TRealTimeMarquee::ItemChanged(TMarqueeItem *item)
{
    std::lock_guard guard(*this);
    if (!item) {
        if (fVisibleCount != 0) {
            RecalcVisible();
            Invalidate();
        }
        UpdateTimer();
        return;
    }
    if (ItemShowing(item->Index())) {
        RecalcVisible();
        Invalidate();
    }
}

// --- events -------------------------------------------------------------------

void TRealTimeMarquee::DoMouseEnter()
{
    if (const TNotifyEvent handler = HandlerCopy(*this, fOnMouseEnter))
        handler(this);
}

void TRealTimeMarquee::DoMouseLeave()
{
    if (const TNotifyEvent handler = HandlerCopy(*this, fOnMouseLeave))
        handler(this);
}

void TRealTimeMarquee::DoWrap()
{
    if (const TNotifyEvent handler = HandlerCopy(*this, fOnWrap))
        handler(this);
}

void TRealTimeMarquee::DoLink(const QString &link)
{
    if (const TMarqueeLinkEvent handler = HandlerCopy(*this, fOnLink)) {
        handler(this, link);
        return;
    }
    if (link.isEmpty())
        return;
    // Anything but a web or mail address stays unopened (see OpenableLink).
    const TLinkOpener opener = HandlerCopy(*this, fLinkOpener);
    if (const std::optional<QUrl> url = OpenableLink(link); url && opener)
        opener(*url);
}

std::function<void(const QString &uri, QImage &image)> TRealTimeMarquee::ImageSource()
{
    return [this, handler = fOnImage](const QString &uri, QImage &image) {
        if (handler)
            handler(this, uri, image);
        else
            LoadPictureFile(uri, image);
    };
}

void TRealTimeMarquee::DoDrawItem(TMarqueeItem *item, QImage &bitmap)
{
    if (fOnDrawItem)
        fOnDrawItem(this, item, bitmap);
}

void TRealTimeMarquee::Click()
{
    if (const TNotifyEvent handler = HandlerCopy(*this, fOnClick))
        handler(this);
    const QString link = ActiveLink();
    if (!link.isEmpty())
        DoLink(link);
}

QPoint TRealTimeMarquee::PointerPos() const
{
    return mapFromGlobal(QCursor::pos());
}

void TRealTimeMarquee::CursorCheck(QPoint clientPos)
{
    if (!isEnabled())
        return;
    bool hit = false;
    {
        std::lock_guard guard(*this);
        hit = LinkAt(clientPos, fActiveLink);
        if (!hit)
            fActiveLink.clear();
    }
    if (hit)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

bool TRealTimeMarquee::event(QEvent *e)
{
#ifdef MARQUEE_UNDER_TSAN
    __tsan_acquire(e);
#endif
    switch (int(e->type())) {
    case kWrapEvent:
        DoWrap();
        return true;
    case kCursorCheckEvent:
        fCursorCheckPending = false;
        if (MouseIsInside.load())
            CursorCheck(PointerPos());
        return true;
    case kPresentEvent:
        fPresentPending = false;
        update();
        return true;
    default:
        return QWidget::event(e);
    }
}

void TRealTimeMarquee::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    std::lock_guard guard(*this);
    fClientSize = size();
    fBackingDirty = true;
    // Wrapped text depends on the width.
    if (fOrientation == moVertical)
        fItems->UnprepareAll();
    RecalcGaps();
    RecalcVisible();
}

void TRealTimeMarquee::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::LayoutDirectionChange: {
        RefreshSystemColours();
        std::lock_guard guard(*this);
        fFont = font();
        fColor = palette().color(QPalette::Base);
        fFontColor = palette().color(QPalette::Text);
        fRightToLeft = layoutDirection() == Qt::RightToLeft;
        fItems->UnprepareAll();
        RecalcVisible();
        Invalidate();
        break;
    }
    case QEvent::EnabledChange:
        fEnabled = isEnabled();
        break;
    default:
        break;
    }
}

void TRealTimeMarquee::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    MouseIsInside = true;
    DoMouseEnter();
}

void TRealTimeMarquee::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    MouseIsInside = false;
    DoMouseLeave();
}

void TRealTimeMarquee::mouseMoveEvent(QMouseEvent *e)
{
    CursorCheck(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void TRealTimeMarquee::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        fPressed = true;
    QWidget::mousePressEvent(e);
}

void TRealTimeMarquee::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = fPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        fPressed = false;
    QWidget::mouseReleaseEvent(e);
    if (click)
        Click();
}
