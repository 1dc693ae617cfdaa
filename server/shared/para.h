#pragma once
// The money rule: amounts rounded to two decimals and shown in the display format of the screens.
#include <QLocale>
#include <QString>

// Rounds to two decimals, halves away from zero, decided on the value's first 18 significant digits:
// 1.005 (stored just below) gives 1.00, 0.125 gives 0.13. NaN and infinities come back unchanged.
double ParaYuvarla(double deger);
// The display format "#,###,##0.00" with the locale's separators, on the value rounded as above.
QString ParaBicimle(double deger, const QLocale &yerel = QLocale());
