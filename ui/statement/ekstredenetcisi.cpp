#include "ui/statement/ekstredenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"

EkstreDenetcisi::EkstreDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    m_k.cxGrid5->setReadOnly(true);
    m_k.cxGrid5->setDataset(m_k.EKSTRE);
}

void EkstreDenetcisi::sccariekstreShow() {}

void EkstreDenetcisi::H1Click() {}

void EkstreDenetcisi::cxGridDBTableView4DblClick() {}
