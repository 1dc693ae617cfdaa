// Money rounding as the original client did it: format with "#,###,##.00", drop the thousands separator
// and read the text back. The formatter decides halves on the value's first 18 significant digits, which
// is why the double nearest to 1.005 (just below it) gives 1.00 while 0.125 gives 0.13.
#include "server/shared/para.h"

#include "platform/dataset/floatformat.h"

#include <cmath>

double ParaYuvarla(double deger)
{
    if (!std::isfinite(deger))
        return deger;
    const QLocale c = QLocale::c();
    QString metin = zi::dataset::formatFloat(deger, u"#,###,##.00", c);
    metin.remove(c.groupSeparator());
    bool tamam = false;
    const double sonuc = c.toDouble(metin, &tamam);
    return tamam ? sonuc : deger;
}

QString ParaBicimle(double deger, const QLocale &yerel)
{
    return zi::dataset::formatFloat(deger, zi::dataset::kFloatDisplayFormat, yerel);
}
