#pragma once
// The totals of the selected basket lines, as the basket tab shows them and the order confirmation reads
// the general total.
#include "ui/common/onbildirimler.h"

#include <QString>

namespace zi::ui {

struct SepetToplamlari
{
    double ara = 0;   // sum of "TUTAR"
    double ind = 0;   // sum of "INDIRIMTUTAR"
    double vergi = 0; // sum of "VERGITUTARI"
    double net = 0;   // ara less ind
    double genel = 0; // net plus vergi
};

// Over the lines whose "SEC" is 1, first to last, each sum rounded to two decimals after every addition,
// so that amounts below a cent never add up to one. A missing column counts as 0. The cursor stays.
SepetToplamlari SepetToplamHesapla(const zi::dataset::Dataset &sepet);

} // namespace zi::ui
