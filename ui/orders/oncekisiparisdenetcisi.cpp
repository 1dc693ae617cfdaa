#include "ui/orders/oncekisiparisdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"

OncekiSiparisDenetcisi::OncekiSiparisDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                               QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    m_k.cxGrid3->setReadOnly(true);
    m_k.cxGrid3->setDataset(m_k.ONCEKILER);
}

void OncekiSiparisDenetcisi::soncekiShow() {}

void OncekiSiparisDenetcisi::S1Click() {}

void OncekiSiparisDenetcisi::cxGridDBTableView2DblClick() {}

void OncekiSiparisDenetcisi::T1Click() {}

void OncekiSiparisDenetcisi::S3Click() {}

void OncekiSiparisDenetcisi::StokHareketleri1Click() {}
