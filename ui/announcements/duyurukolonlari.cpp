#include "ui/announcements/duyurukolonlari.h"

#include "ui/common/kolonlar.h"

namespace zi::ui {

using zi::grid::GridColumn;
using zi::grid::Presentation;

QList<GridColumn> DuyuruKolonlari()
{
    GridColumn resim = Kolon("duyuru", "", Acik, 1, Presentation::Picture);
    GridColumn baslik = Kolon("baslik", "", HicSunulmaz, 1);
    GridColumn arama = Kolon("arama", "", HicSunulmaz, 1);
    return {resim, baslik, arama};
}

} // namespace zi::ui
