#include "ticker/marquee/marqueeitems.h"

#include "ticker/marquee/realtimemarquee.h"

#include <mutex>
#include <stdexcept>

TMarqueeItem::TMarqueeItem(TMarqueeCollection *collection)
    : m_collection(collection)
{
    Stale();
}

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
    Unprepare();
    Changed();
}

void TMarqueeItem::SetStyle(TMarqueeStyle value)
{
    std::lock_guard guard(*Marquee());
    if (value == fStyle)
        return;
    fStyle = value;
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

void TMarqueeItem::Stale()
{
    fRevision = ++Marquee()->fRevisions;
}

void TMarqueeItem::Prepare()
{
    std::lock_guard guard(*Marquee());
    if (fStyle != msOwnerDraw) {
        TItemRendering rendering;
        RenderItem(RenderInput(), rendering);
        Publish(std::move(rendering));
        return;
    }
    if (fLinks)
        fLinks->Clear();
    // A handler that throws must not unwind through the timer thread: the
    // item keeps what was drawn and counts as prepared, so that it is not
    // retried on every tick.
    try {
        PrepareOwnerDraw();
    } catch (...) {
    }
    fPrepared = true;
}

TItemRenderInput TMarqueeItem::RenderInput() const
{
    TRealTimeMarquee *m = Marquee();
    TItemRenderInput input;
    input.text = fText;
    input.style = fStyle;
    input.alignment = fAlignment;
    input.font = m->ItemFont();
    input.color = m->ItemColor();
    input.fontColor = m->ItemFontColor();
    input.vertical = m->IsVertical();
    input.rightToLeft = m->UseRightToLeftReading();
    input.clientWidth = m->ClientWidth();
    if (fStyle == msHTML)
        input.getImage = m->ImageSource();
    return input;
}

void TMarqueeItem::Publish(TItemRendering &&rendering)
{
    fSize = rendering.size;
    fBitmap = std::move(rendering.bitmap);
    fLinks = std::move(rendering.links);
    fPrepared = true;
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
    // Also when not prepared: a rendering may be under way from the old state.
    Stale();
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
