#include "ui/common/izgara.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"

namespace zi::ui {

void SaltOkunurListe(zi::grid::GridView &izgara, int satir, bool baslikYuksek)
{
    izgara.setReadOnly(true);
    izgara.setRowSelect(true);
    izgara.setIncrementalSearch(true);
    izgara.setRowHeight(satir);
    if (baslikYuksek)
        izgara.setHeaderHeight(40);
    izgara.setFilterButtons(true);
    izgara.setFooterVisible(true);
}

void KolonlariBoyutla(zi::grid::GridView &izgara, int ekranGenisligi)
{
    if (ekranGenisligi > kGenisEkran) {
        izgara.beginUpdate();
        izgara.sizeColumnsByWeight();
        izgara.endUpdate();
    } else {
        izgara.bestFit();
    }
}

void FloatAlanlariBicimle(zi::dataset::Dataset &veri)
{
    veri.formatFloatFields();
}

} // namespace zi::ui
