#pragma once

// Formatting numbers with picture patterns of the "#,###,##0.00" kind, the
// form in which the screens state how floating-point fields are shown.
//
// A pattern holds up to three sections separated by ';' (positive, negative,
// zero). In a section, '0' is a digit always shown, '#' a digit shown when
// significant, ',' anywhere in the integer part turns on thousands grouping
// and '.' marks the decimal point; any other character is copied as it
// stands, and text in quotes ('...' or "...") is copied without the quotes.
// Separators come from the given locale. Halves round away from zero, decided
// on the value's first 18 significant decimal digits, so that the double
// nearest to 1.005 (just below it) gives 1.00 while 0.125 gives 0.13.

#include <QLocale>
#include <QString>
#include <QStringView>

namespace zi::dataset {

// The display format of floating-point fields throughout the screens.
inline constexpr QStringView kFloatDisplayFormat = u"#,###,##0.00";

QString formatFloat(double value, QStringView pattern, const QLocale &locale = QLocale());

} // namespace zi::dataset
