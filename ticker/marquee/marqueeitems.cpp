#include "ticker/marquee/marqueeitems.h"

#include "ticker/html/simplehtml.h"
#include "ticker/marquee/realtimemarquee.h"

#include <QFontMetrics>
#include <QPainter>
#include <climits>
#include <mutex>
#include <stdexcept>

namespace {

// An item image larger than this is not rendered (it keeps its size and
// scrolls as a blank): a very long text from the server must not be able to
// claim gigabytes.
constexpr qint64 kMaxItemPixels = qint64(32) * 1024 * 1024;

QImage NewItemImage(int width, int height, const QColor &fill)
{
    if (width <= 0 || height <= 0 || qint64(width) * height > kMaxItemPixels)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(fill);
    return image;
}

} // namespace

TMarqueeItem::TMarqueeItem(TMarqueeCollection *collection)
    : m_collection(collection)
{}

TMarqueeItem::~TMarqueeItem() = default;

TRealTimeMarquee *TMarqueeItem::Marquee() const
{
    return m_collection->Marquee();
}

QString TMarqueeItem::Text() const
{
    std::lock_guard guard(*Marquee());
    return fText;
}

TMarqueeStyle TMarqueeItem::Style() const
{
    std::lock_guard guard(*Marquee());
    return fStyle;
}

TMarqueeAlignment TMarqueeItem::Alignment() const
{
    std::lock_guard guard(*Marquee());
    return fAlignment;
}

int TMarqueeItem::Tag() const
{
    std::lock_guard guard(*Marquee());
    return fTag;
}

void TMarqueeItem::SetTag(int value)
{
    std::lock_guard guard(*Marquee());
    fTag = value;
}

void TMarqueeItem::SetText(const QString &value)
{
    std::lock_guard guard(*Marquee());
    if (value == fText)
        return;
    fText = value;
    if (fPrepared)
        Unprepare();
    Changed();
}

void TMarqueeItem::SetStyle(TMarqueeStyle value)
{
    std::lock_guard guard(*Marquee());
    if (value == fStyle)
        return;
    fStyle = value;
    if (fPrepared)
        Unprepare();
    Changed();
}

void TMarqueeItem::SetAlignment(TMarqueeAlignment value)
{
    std::lock_guard guard(*Marquee());
    if (value == fAlignment)
        return;
    fAlignment = value;
    // Alignment is baked into the image only where text wraps.
    if (Marquee()->IsVertical())
        Unprepare();
    Changed();
}

int TMarqueeItem::Index() const
{
    return m_collection->IndexOf(this);
}

bool TMarqueeItem::Showing() const
{
    std::lock_guard guard(*Marquee());
    return Marquee()->ItemShowing(Index());
}

QString TMarqueeItem::DisplayName() const
{
    const QString text = Text();
    return text.isEmpty() ? QStringLiteral("TMarqueeItem") : text;
}

void TMarqueeItem::Assign(const TMarqueeItem &source)
{
    if (&source == this)
        return;
    const QString text = source.Text();
    const TMarqueeStyle style = source.Style();
    std::lock_guard guard(*Marquee());
    SetText(text);
    SetStyle(style);
}

void TMarqueeItem::Changed()
{
    m_collection->Update(this);
}

bool TMarqueeItem::Prepared() const
{
    std::lock_guard guard(*Marquee());
    return fPrepared;
}

int TMarqueeItem::GetExtent()
{
    std::lock_guard guard(*Marquee());
    return Marquee()->IsVertical() ? GetHeight() : GetWidth();
}

int TMarqueeItem::GetWidth()
{
    std::lock_guard guard(*Marquee());
    if (!fPrepared)
        Prepare();
    return fSize.width();
}

int TMarqueeItem::GetHeight()
{
    std::lock_guard guard(*Marquee());
    if (!fPrepared)
        Prepare();
    return fSize.height();
}

QImage TMarqueeItem::Bitmap() const
{
    std::lock_guard guard(*Marquee());
    return fBitmap.copy();
}

void TMarqueeItem::SetBitmap(QImage image)
{
    fBitmap = std::move(image);
}

void TMarqueeItem::Prepare()
{
    std::lock_guard guard(*Marquee());
    if (fLinks)
        fLinks->Clear();
    // A renderer that throws (an owner-draw handler, say) must not unwind
    // through the timer thread: the item keeps what was drawn and counts as
    // prepared, so that it is not retried on every tick.
    try {
        switch (fStyle) {
        case msText:
            PrepareText();
            break;
        case msHTML:
            PrepareHTML();
            break;
        case msOwnerDraw:
            PrepareOwnerDraw();
            break;
        }
    } catch (...) {
    }
    fPrepared = true;
}

void TMarqueeItem::PrepareText()
{
    TRealTimeMarquee *m = Marquee();
    const bool vertical = m->IsVertical();
    int flags = Qt::TextExpandTabs | Qt::TextDontClip;
    Qt::Alignment horizontal = Qt::AlignHCenter;
    if (vertical) {
        flags |= Qt::TextWordWrap;
        horizontal = fAlignment == maLeftOrTop       ? Qt::AlignLeft
                     : fAlignment == maRightOrBottom ? Qt::AlignRight
                                                     : Qt::AlignHCenter;
    } else {
        flags |= Qt::TextSingleLine;
    }
    // Right-to-left alignment mirrors left and right. The sides are then the picture's own: the painter
    // reads right to left below and would otherwise mirror them a second time, back where they were.
    if (m->UseRightToLeftAlignment()) {
        if (horizontal == Qt::AlignLeft)
            horizontal = Qt::AlignRight;
        else if (horizontal == Qt::AlignRight)
            horizontal = Qt::AlignLeft;
    }
    flags |= int(horizontal) | Qt::AlignAbsolute | Qt::AlignTop;

    const QFont font = m->ItemFont();
    // Metrics of the device the text is drawn on, so that measured is drawn.
    QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetrics fm(font, &device);
    const int a = fm.averageCharWidth();
    const int limit = vertical ? std::max(1, m->ClientWidth() - a) : INT_MAX / 4;
    const QRect measured = fm.boundingRect(QRect(0, 0, limit, 0), flags, fText);
    const int width = measured.width() + a;
    const int height = measured.height();

    fSize = QSize(std::max(0, width), std::max(0, height));
    fBitmap = NewItemImage(fSize.width(), fSize.height(), m->ItemColor());
    if (fBitmap.isNull())
        return;
    QPainter p(&fBitmap);
    p.setFont(font);
    p.setPen(m->ItemFontColor());
    p.setLayoutDirection(m->UseRightToLeftReading() ? Qt::RightToLeft : Qt::LeftToRight);
    const QRect textRect(a / 2, 0, width - 2 * (a / 2), height);
    p.drawText(textRect, flags, fText);
}

void TMarqueeItem::PrepareHTML()
{
    TRealTimeMarquee *m = Marquee();
    // The document, and its picture cache, live for this one rendering.
    TSimpleHTML document(fText);
    document.OnGetImage = [m](TSimpleHTML *, const QString &uri, QImage &image) { m->DoImage(uri, image); };

    const QFont font = m->ItemFont();
    QSize measured;
    int a = 0;
    {
        TCompatibleCanvas canvas;
        canvas.SetFont(font);
        measured = document.Extend(canvas);
        a = canvas.AverageCharWidth();
    }
    const int width = measured.width() + a;
    const int height = measured.height();
    fSize = QSize(std::max(0, width), std::max(0, height));
    fBitmap = NewItemImage(fSize.width(), fSize.height(), m->ItemColor());

    if (!fLinks)
        fLinks = std::make_unique<TSimpleLinks>();
    const TRect rect{a / 2, 0, width - a / 2, height};
    // An image too large to keep still scrolls as a blank of the right size,
    // with its links where they would be.
    std::unique_ptr<TCanvas> canvas =
        fBitmap.isNull() ? std::make_unique<TCanvas>() : std::make_unique<TCanvas>(fBitmap);
    canvas->SetFont(font);
    canvas->SetFontColor(m->ItemFontColor());
    canvas->SetBrushColor(m->ItemColor());
    canvas->SetBrushStyle(Qt::SolidPattern);
    canvas->SetTextFlags(m->UseRightToLeftReading() ? kTextRightToLeft : 0u);
    if (!fBitmap.isNull())
        document.Draw(*canvas, rect);
    document.CollectLinks(*canvas, rect, *fLinks);
}

void TMarqueeItem::PrepareOwnerDraw()
{
    TRealTimeMarquee *m = Marquee();
    QImage bitmap;
    m->DoDrawItem(this, bitmap);
    if (bitmap.isNull() || qint64(bitmap.width()) * bitmap.height() > kMaxItemPixels) {
        fSize = bitmap.isNull() ? QSize(0, 0) : bitmap.size();
        fBitmap = QImage();
        return;
    }
    fSize = bitmap.size();
    fBitmap = bitmap.format() == QImage::Format_RGB32 ? std::move(bitmap)
                                                      : bitmap.convertToFormat(QImage::Format_RGB32);
}

void TMarqueeItem::Unprepare()
{
    std::lock_guard guard(*Marquee());
    if (!fPrepared)
        return;
    fPrepared = false;
    if (fLinks)
        fLinks->Clear();
    fBitmap = QImage();
    fSize = QSize(0, 0);
}

bool TMarqueeItem::LinkAt(int x, int y, QString &link) const
{
    std::lock_guard guard(*Marquee());
    link.clear();
    if (!fPrepared || fStyle != msHTML || !fLinks || fLinks->Count() == 0)
        return false;
    const int index = fLinks->IndexOfLinkAt(x, y);
    if (index < 0)
        return false;
    link = fLinks->Links(index);
    return true;
}

void TMarqueeItem::Draw(int x, int y, const QRect &clip)
{
    std::lock_guard guard(*Marquee());
    if (!fPrepared)
        Prepare();
    if (fBitmap.isNull())
        return;
    Marquee()->BackingBlit(fBitmap, x, y, clip);
}

// ---------------------------------------------------------------------------

TMarqueeCollection::TMarqueeCollection(TRealTimeMarquee *owner)
    : m_owner(owner)
{}

TMarqueeCollection::~TMarqueeCollection() = default;

int TMarqueeCollection::Count() const
{
    std::lock_guard guard(*m_owner);
    return int(m_items.size());
}

TMarqueeItem *TMarqueeCollection::Items(int index) const
{
    std::lock_guard guard(*m_owner);
    if (index < 0 || index >= int(m_items.size()))
        throw std::out_of_range("TMarqueeCollection: list index out of bounds (" + std::to_string(index) +
                                ")");
    return m_items[size_t(index)].get();
}

int TMarqueeCollection::IndexOf(const TMarqueeItem *item) const
{
    std::lock_guard guard(*m_owner);
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == item)
            return int(i);
    }
    return -1;
}

TMarqueeItem *TMarqueeCollection::Add()
{
    std::lock_guard guard(*m_owner);
    return Insert(int(m_items.size()));
}

TMarqueeItem *TMarqueeCollection::Insert(int index)
{
    std::lock_guard guard(*m_owner);
    if (index < 0 || index > int(m_items.size()))
        throw std::out_of_range("TMarqueeCollection: list index out of bounds (" + std::to_string(index) +
                                ")");
    auto item = std::unique_ptr<TMarqueeItem>(new TMarqueeItem(this));
    TMarqueeItem *raw = item.get();
    m_items.insert(m_items.begin() + index, std::move(item));
    Update(nullptr);
    return raw;
}

void TMarqueeCollection::Delete(int index)
{
    std::lock_guard guard(*m_owner);
    if (index < 0 || index >= int(m_items.size()))
        throw std::out_of_range("TMarqueeCollection: list index out of bounds (" + std::to_string(index) +
                                ")");
    m_items.erase(m_items.begin() + index);
    Update(nullptr);
}

void TMarqueeCollection::Clear()
{
    std::lock_guard guard(*m_owner);
    if (m_items.empty())
        return;
    BeginUpdate();
    m_items.clear();
    EndUpdate();
}

void TMarqueeCollection::BeginUpdate()
{
    m_owner->Lock();
    ++m_updateCount;
}

void TMarqueeCollection::EndUpdate()
{
    if (--m_updateCount == 0)
        Update(nullptr);
    m_owner->Unlock();
}

void TMarqueeCollection::Update(TMarqueeItem *item)
{
    if (m_updateCount > 0)
        return;
    m_owner->ItemChanged(item);
}

void TMarqueeCollection::UnprepareAll()
{
    std::lock_guard guard(*m_owner);
    for (const auto &item : m_items)
        item->Unprepare();
}

void TMarqueeCollection::LoadFromStrings(const QStringList &strings, TMarqueeTextStyle textStyle)
{
    BeginUpdate();
    try {
        m_items.clear();
        for (const QString &s : strings) {
            TMarqueeItem *item = Add();
            item->SetText(s);
            item->SetStyle(TMarqueeStyle(textStyle));
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TMarqueeCollection::SaveToStrings(QStringList &strings) const
{
    std::lock_guard guard(*m_owner);
    strings.clear();
    strings.reserve(qsizetype(m_items.size()));
    for (const auto &item : m_items)
        strings.append(item->fText);
}

void TMarqueeCollection::Assign(const TMarqueeCollection &source)
{
    if (&source == this)
        return;
    // Read the source under its own lock first, so that two tickers' locks are
    // never held together.
    std::vector<std::pair<QString, TMarqueeStyle>> copies;
    {
        std::lock_guard guard(*source.m_owner);
        for (const auto &item : source.m_items)
            copies.emplace_back(item->fText, item->fStyle);
    }
    BeginUpdate();
    m_items.clear();
    for (const auto &[text, style] : copies) {
        TMarqueeItem *item = Add();
        item->SetText(text);
        item->SetStyle(style);
    }
    EndUpdate();
}
