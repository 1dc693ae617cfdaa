#pragma once
// Real, small files for the demo data: pictures in the formats the client
// decodes, and PDF documents for receipts and reports.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace standin::media {

// A picture of a stock item or an announcement; seed varies its colours and shapes.
QByteArray png(int width, int height, int seed);
QByteArray jpeg(int width, int height, int seed);
QByteArray bmp(int width, int height, int seed);
// An animated GIF of the given number of frames (a banner).
QByteArray gif(int width, int height, int seed, int frames = 2);

// A one-page PDF with a title and lines of text (Turkish letters are written in
// their closest Latin form, as the built-in PDF fonts have no glyphs for them).
QByteArray pdf(const QString &title, const QStringList &lines);

QByteArray hexText(const QByteArray &bytes); // upper-case pairs, as announcements carry pictures

} // namespace standin::media
