#pragma once

// The links of one rendered ticker document: the link text and the region
// where it was drawn, for hit-testing under the mouse pointer.

#include "ticker/html/canvas.h"

#include <QRegion>
#include <QString>
#include <utility>
#include <vector>

class TSimpleLinks
{
public:
    TSimpleLinks() = default;

    void Add(const QString &Link, const TRect &Rect);
    void Add(const QString &Link, const QRegion &Rgn);
    void Clear();

    int Count() const { return static_cast<int>(fItems.size()); }
    // Index must be valid (0 <= Index < Count()).
    const QString &Links(int Index) const { return fItems.at(static_cast<std::size_t>(Index)).first; }
    const QRegion &Regions(int Index) const { return fItems.at(static_cast<std::size_t>(Index)).second; }
    TRect Bounds(int Index) const;

    // The first link whose region holds the point, or -1.
    int IndexOfLinkAt(int X, int Y) const;

private:
    std::vector<std::pair<QString, QRegion>> fItems;
};
