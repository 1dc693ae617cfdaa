#include "ui/announcements/duyurudenetcisi.h"

#include "platform/grid/gridview.h"
#include "ui/announcements/duyurukolonlari.h"

DuyuruDenetcisi::DuyuruDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    zi::grid::GridView &g = *m_k.cxGridduyuru;
    g.setColumns(zi::ui::DuyuruKolonlari());
    g.makeUnbound({{QStringLiteral("duyuru"), zi::dataset::FieldType::Blob},
                   {QStringLiteral("baslik"), zi::dataset::FieldType::String},
                   {QStringLiteral("arama"), zi::dataset::FieldType::String}});
    g.setReadOnly(true);
    g.setHeaderVisible(false);
    g.setSortingEnabled(false);
    g.setRowHeight(405);
    g.setColumnWidth(QStringLiteral("duyuru"), 605);
}

void DuyuruDenetcisi::sTabSheetduyuruShow() {}

void DuyuruDenetcisi::cxGridduyuruBandedDuyuruDblClick() {}
