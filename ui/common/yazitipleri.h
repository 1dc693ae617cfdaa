#pragma once
// The faces the layout names, on whatever machine runs the program. The layout asks for Tahoma, Arial and
// Courier New; a Linux desktop may have none of them, and what fontconfig stands in for each depends on
// what else is installed (a printing package brings Nimbus Sans for Arial, a wider face; a monospace face
// that is not marked fixed-pitch may answer for Courier New). Each function here asks for the named face
// first and falls back by the property the layout needs of it; a text that must fit a band is fitted by
// measuring the face actually used.
#include <QFont>
#include <QSize>
#include <QString>

namespace zi::ui {

// A face of the layout's text (Tahoma, Arial): the named face where the machine has it, else the machine's
// sans-serif; `piksel` pixels high, bold or not.
QFont YerlesimYazisi(const QString &ad, int piksel, bool kalin = false);

// The fixed-pitch face of the summaries that line up in columns: Courier New where the machine has it, else
// the first fixed-pitch face it has (its own monospace face first). The face used is one that the font
// database marks fixed-pitch and whose letters (Turkish ones included), digits and punctuation all measure
// the same width; on a machine with no such face, the closest the machine offers for Courier New.
QFont SabitAralikliYazi(bool kalin);

// Whether the face `yazi` resolves to is fixed-pitch as SabitAralikliYazi needs it.
bool SabitAralikliMi(const QFont &yazi);

// The largest pixel size from `enBuyuk` down to `enKucuk` at which `metin` (its lines broken at line breaks
// only) fits `alan` in the face `yazi` resolves to; `enKucuk` when none does.
int SigdiranBoyut(QFont yazi, const QString &metin, QSize alan, int enBuyuk, int enKucuk);

} // namespace zi::ui
