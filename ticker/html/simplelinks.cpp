#include "ticker/html/simplelinks.h"

void TSimpleLinks::Add(const QString &Link, const TRect &Rect)
{
    fItems.emplace_back(Link, QRegion(Rect.toQRect()));
}

void TSimpleLinks::Add(const QString &Link, const QRegion &Rgn)
{
    fItems.emplace_back(Link, Rgn);
}

void TSimpleLinks::Clear()
{
    fItems.clear();
}

TRect TSimpleLinks::Bounds(int Index) const
{
    return TRect::fromQRect(Regions(Index).boundingRect());
}

int TSimpleLinks::IndexOfLinkAt(int X, int Y) const
{
    const QPoint point(X, Y);
    for (std::size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i].second.contains(point))
            return static_cast<int>(i);
    return -1;
}
