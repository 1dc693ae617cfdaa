#pragma once

#include "ticker/marquee/marqueeitems.h"
#include "ticker/marquee/marqueetimer.h"

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

enum TMarqueeOrientation { moHorizontal, moVertical };
using TPercent = std::uint8_t; // 0 to 100

// A news ticker: scrolls its items through its client area, one step per tick
// of a one-shot timer that runs on a thread of its own and is re-armed after
// every tick. The tick scrolls a backing picture and paints only the strip that
// scrolling exposed; the GUI thread just shows that picture. All state sits
// behind one re-entrant lock, so properties and items may be changed from any
// thread while the timer scrolls. Text and HTML items are rendered before the
// tick from a copy, without the lock, and published under it, so that a long
// text never makes the GUI thread wait; while an item is being rendered the
// GUI thread shows the picture it has. Wrap notifications and cursor checks
// reach the GUI thread as posted events: the timer thread never waits for it.
class TRealTimeMarquee : public QWidget
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TRealTimeMarquee *sender)>;
    using TMarqueeLinkEvent = std::function<void(TRealTimeMarquee *sender, const QString &link)>;
    using TMarqueeImageEvent =
        std::function<void(TRealTimeMarquee *sender, const QString &uri, QImage &image)>;
    using TMarqueeDrawItemEvent =
        std::function<void(TRealTimeMarquee *sender, TMarqueeItem *item, QImage &bitmap)>;
    using TLinkOpener = std::function<void(const QUrl &url)>;

    // timer: null for the real one; tests pass one they fire by hand.
    explicit TRealTimeMarquee(QWidget *parent = nullptr, std::unique_ptr<TMarqueeTimer> timer = {});
    ~TRealTimeMarquee() override;

    bool Active() const;
    void SetActive(bool value);
    std::uint32_t Interval() const { return fInterval.load(); }
    void SetInterval(std::uint32_t value);
    std::uint8_t Step() const;
    void SetStep(std::uint8_t value);
    TPercent Spacing() const;
    void SetSpacing(TPercent value);
    TPercent LoopSpacing() const;
    void SetLoopSpacing(TPercent value);
    std::uint32_t NumLoops() const { return fNumLoops.load(); }
    void SetNumLoops(std::uint32_t value) { fNumLoops.store(value); }
    TMarqueeOrientation Orientation() const;
    void SetOrientation(TMarqueeOrientation value);
    TMarqueeCollection *Items() const { return fItems.get(); }
    void SetItems(const TMarqueeCollection &source);

    // Background colour of the control and of its items: the palette's Base
    // role (text is drawn in its Text role). GUI thread only, like setFont and
    // setLayoutDirection; right-to-left layout stands for right-to-left
    // reading and alignment together.
    QColor Color() const;
    void SetColor(const QColor &value);

    std::uint32_t LoopCount() const;
    std::uint32_t VisibleCount() const;
    int GapBetweenItems() const;
    int GapBetweenLoops() const;
    QString ActiveLink() const;
    // The control's current picture, as the GUI thread would show it.
    QImage Picture();

    void SetOnWrap(TNotifyEvent handler);
    void SetOnLink(TMarqueeLinkEvent handler);
    void SetOnImage(TMarqueeImageEvent handler);
    void SetOnDrawItem(TMarqueeDrawItemEvent handler);
    void SetOnMouseEnter(TNotifyEvent handler);
    void SetOnMouseLeave(TNotifyEvent handler);
    void SetOnClick(TNotifyEvent handler);
    // Where allowed links go when nobody handles OnLink; the desktop's default
    // handler unless replaced.
    void SetLinkOpener(TLinkOpener opener);

    void Lock() const { CS.lock(); }
    void Unlock() const { CS.unlock(); }
    // The same, so that std::lock_guard can hold the control's lock.
    void lock() const { CS.lock(); }
    void unlock() const { CS.unlock(); }

    // Starts the list afresh from its first item at the next tick.
    void Reset();
    // Repaints the whole picture; callable from any thread.
    void Invalidate();

    // Link under a point in client coordinates.
    bool LinkAt(QPoint p, QString &link);

    QSize sizeHint() const override { return {200, 20}; }

protected:
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual void DoWrap();
    virtual void DoLink(const QString &link);
    virtual void Click();
    // Where the pointer is, in client coordinates, for the cursor checks the
    // tick posts while links move under a still pointer.
    virtual QPoint PointerPos() const;

    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    friend class TMarqueeItem;
    friend class TMarqueeCollection;

    // What the items need of their ticker (all under the lock).
    // Fetches an HTML item's pictures; callable without the lock.
    std::function<void(const QString &uri, QImage &image)> ImageSource();
    void DoDrawItem(TMarqueeItem *item, QImage &bitmap);
    void ItemChanged(TMarqueeItem *item);
    QFont ItemFont() const { return fFont; }
    QColor ItemColor() const { return fColor; }
    QColor ItemFontColor() const { return fFontColor; }
    bool IsVertical() const { return fOrientation == moVertical; }
    bool UseRightToLeftAlignment() const { return fRightToLeft; }
    bool UseRightToLeftReading() const { return fRightToLeft; }
    int ClientWidth() const { return fClientSize.width(); }
    bool ItemShowing(int index) const;

    void MarqueeTimerProc(std::uint32_t id);
    // Renders, one at a time and without holding the lock, the items the
    // next tick or paint shows that are not prepared. Call without the lock.
    void RenderPending();
    // Under the lock: the first item of the visible run and the one after it
    // that is not prepared, or null.
    TMarqueeItem *NextToRender() const;
    bool VisibleRunPrepared() const;
    // Index of the oldest item of the visible run.
    int RunStart() const;
    // One tick's work under the lock; true when a loop ended.
    bool TickLocked();
    void StartTimer();
    void StopTimer();
    void UpdateTimer();
    void RecalcVisible();
    void RecalcGaps();
    int ClientExtent() const;
    void PaintItems(const QRect &clip);
    void RepaintWhole();
    void CursorCheck(QPoint clientPos);
    void PostPresent();
    void PostCursorCheckIfInside();

    // Copy the part of src at client position (x, y) inside clip into the
    // ring-buffered picture, and fill a client rectangle.
    void BackingFill(const QRect &r, QRgb color);
    void BackingBlit(const QImage &src, int x, int y, const QRect &clip);
    template<typename F>
    void ForRingParts(const QRect &r, F &&f);
    // Calls visit(item, x, y) for the visible run from the newest item back,
    // in client coordinates; stops early when visit returns true, or, with a
    // clip, once the next item would lie beyond it.
    template<typename F>
    void WalkVisible(const QRect *clip, F &&visit);
    void DrawBacking(QPainter &p) const;

    mutable std::recursive_mutex CS;
    std::unique_ptr<TMarqueeCollection> fItems;
    std::unique_ptr<TMarqueeTimer> fTimer;

    bool fActive = false;
    std::atomic<std::uint32_t> fInterval{10};
    std::uint8_t fStep = 1;
    TPercent fSpacing = 100;
    TPercent fLoopSpacing = 100;
    std::atomic<std::uint32_t> fNumLoops{0};
    TMarqueeOrientation fOrientation = moHorizontal;
    std::uint32_t fVisibleCount = 0;

    TNotifyEvent fOnWrap, fOnMouseEnter, fOnMouseLeave, fOnClick;
    TMarqueeLinkEvent fOnLink;
    TMarqueeImageEvent fOnImage;
    TMarqueeDrawItemEvent fOnDrawItem;
    TLinkOpener fLinkOpener;

    std::uint32_t TimerID = 0;
    int OldestIndex = 0;
    int NewestIndex = 0;
    int NewestOffset = 0;
    int OldestOffset = 0;
    std::uint32_t LoopsStarted = 0;
    std::uint32_t LoopsEnded = 0;
    QString fActiveLink;
    std::atomic<bool> MouseIsInside{false};
    std::atomic<bool> fEnabled{true};
    int fGapBetweenItems = 0;
    int fGapBetweenLoops = 0;
    bool fDestroying = false;

    // Copies of widget state that the timer thread reads, kept under the lock.
    QSize fClientSize{0, 0};
    QFont fFont;
    QColor fColor;
    QColor fFontColor;
    bool fRightToLeft = false;

    // The picture, a ring along the scrolling axis: client position c along
    // the axis lives at (c + fRingOrigin) mod extent. Scrolling moves the
    // origin instead of the pixels.
    QImage fBacking;
    int fRingOrigin = 0;
    bool fRingVertical = false;
    bool fBackingDirty = true;
    std::atomic<bool> fPresentPending{false};
    std::atomic<bool> fCursorCheckPending{false};
    bool fPressed = false;
    // Source of the items' revisions.
    std::uint64_t fRevisions = 0;
};
