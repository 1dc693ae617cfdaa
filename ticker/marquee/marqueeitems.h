#pragma once

#include "ticker/marquee/itemrender.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TRealTimeMarquee;
class TMarqueeCollection;
class TSimpleLinks;

// The styles that can be loaded from a list of strings.
enum TMarqueeTextStyle { mtsText = msText, mtsHTML = msHTML };

// One ticker item: plain text, HTML subset or owner-drawn. It is rendered once
// into its own image and re-rendered only when it or the ticker's look changes,
// so that scrolling only copies pixels. Every member takes the ticker's
// re-entrant lock, so items may be read and changed from any thread. The
// ticker renders text and HTML items from a copy, without its lock (see
// RenderInput); Prepare renders under the lock, for callers that need the
// size at once.
class TMarqueeItem
{
public:
    ~TMarqueeItem();
    TMarqueeItem(const TMarqueeItem &) = delete;
    TMarqueeItem &operator=(const TMarqueeItem &) = delete;

    QString Text() const;
    void SetText(const QString &value);
    TMarqueeStyle Style() const;
    void SetStyle(TMarqueeStyle value);
    TMarqueeAlignment Alignment() const;
    void SetAlignment(TMarqueeAlignment value);
    int Tag() const;
    void SetTag(int value);

    TRealTimeMarquee *Marquee() const;
    TMarqueeCollection *Collection() const { return m_collection; }
    int Index() const;
    // Whether the item is in the ticker's visible run.
    bool Showing() const;
    QString DisplayName() const;

    // Copies Text and Style (through their setters), nothing else.
    void Assign(const TMarqueeItem &source);

    // Sizes prepare the item first. Extent is the size along the scrolling direction.
    int GetExtent();
    int GetWidth();
    int GetHeight();

    bool Prepared() const;
    void Prepare();
    void Unprepare();
    // Copies the rendered image to the ticker's picture at client position
    // (x, y); only the part inside clip is touched.
    void Draw(int x, int y, const QRect &clip);
    // Link under (x, y) in image coordinates; only HTML items have links.
    bool LinkAt(int x, int y, QString &link) const;

    // A copy of the rendered image (for owners that show it elsewhere, and tests).
    QImage Bitmap() const;

private:
    friend class TMarqueeCollection;
    friend class TRealTimeMarquee;
    explicit TMarqueeItem(TMarqueeCollection *collection);

    void Changed();
    void PrepareOwnerDraw();
    // Marks what the item shows as out of date, so that a rendering begun
    // before is not published.
    void Stale();
    // What a text or HTML rendering needs, copied under the lock.
    TItemRenderInput RenderInput() const;
    void Publish(TItemRendering &&rendering);

    TMarqueeCollection *m_collection;
    QString fText;
    TMarqueeAlignment fAlignment = maCenter;
    TMarqueeStyle fStyle = msText;
    bool fPrepared = false;
    QImage fBitmap;
    std::unique_ptr<TSimpleLinks> fLinks;
    QSize fSize{0, 0};
    int fTag = 0;
    // Unique within the ticker, and renewed by every change.
    std::uint64_t fRevision = 0;
};

// The ticker's items. Owned by the ticker; every change runs under its lock and
// is reported to it, so that it can re-measure and repaint.
class TMarqueeCollection
{
public:
    explicit TMarqueeCollection(TRealTimeMarquee *owner);
    ~TMarqueeCollection();
    TMarqueeCollection(const TMarqueeCollection &) = delete;
    TMarqueeCollection &operator=(const TMarqueeCollection &) = delete;

    TRealTimeMarquee *Marquee() const { return m_owner; }

    int Count() const;
    // Throws std::out_of_range for a position outside the list.
    TMarqueeItem *Items(int index) const;
    TMarqueeItem *operator[](int index) const { return Items(index); }

    TMarqueeItem *Add();
    TMarqueeItem *Insert(int index);
    void Delete(int index);
    void Clear();

    // An update block holds the ticker's lock from start to end, so the timer
    // waits meanwhile; the closing of the outermost block reports one change.
    void BeginUpdate();
    void EndUpdate();

    void UnprepareAll();

    // Replaces the items with one per string, all of the given style.
    void LoadFromStrings(const QStringList &strings, TMarqueeTextStyle textStyle);
    // The items' texts, one per item, in order.
    void SaveToStrings(QStringList &strings) const;
    // Replaces the items with copies (Text and Style) of the source's.
    void Assign(const TMarqueeCollection &source);

private:
    friend class TMarqueeItem;
    friend class TRealTimeMarquee;
    // item null: everything changed.
    void Update(TMarqueeItem *item);
    int IndexOf(const TMarqueeItem *item) const;

    TRealTimeMarquee *m_owner;
    std::vector<std::unique_ptr<TMarqueeItem>> m_items;
    int m_updateCount = 0;
};
