#include "server/shared/veri.h"

#include "platform/dataset/dataset.h"

bool VeriVarmi(const zi::dataset::Dataset *veri)
{
    return veri && veri->fieldCount() > 0 && veri->recordCount() != 0;
}

bool SeciliVarmi(zi::dataset::Dataset *veri)
{
    if (!VeriVarmi(veri))
        return false;
    const int sec = veri->fieldIndex(u"SEC");
    veri->first();
    while (!veri->eof()) {
        const QVariant v = veri->value(sec);
        bool sayi = false;
        if (!v.isNull() && v.toDouble(&sayi) == 1.0 && sayi)
            return true;
        veri->next();
    }
    return false;
}

void FloatAlanlariBicimle(zi::dataset::Dataset &veri)
{
    veri.formatFloatFields();
}
