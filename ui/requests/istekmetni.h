#pragma once
// Texts of the requests to the seller: the emptiness rule of their boxes and the mail body's form.
#include <QString>
#include <QStringList>

namespace zi::ui {

// True when nothing but blanks and control characters (every character up to U+0020) stands in `metin`.
bool BosMu(const QString &metin);

// The lines of a multi-line box as the platform's line list sees them: a line break at the very end does
// not start another line.
QStringList SatirlaraBol(const QString &metin);

// The lines as one comma text: separated by ","; a line holding a blank, a control character, a comma or a
// double quote goes in double quotes, with each double quote in it doubled.
QString VirgulluMetin(const QStringList &satirlar);

} // namespace zi::ui
