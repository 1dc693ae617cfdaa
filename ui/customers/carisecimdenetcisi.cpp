#include "ui/customers/carisecimdenetcisi.h"

#include <QPushButton>

CariSecimDenetcisi::CariSecimDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                       QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{}

void CariSecimDenetcisi::MusteriTipiUygula(qint32 tip)
{
    if (tip == 1 || tip == 2)
        m_k.musteritus->show();
}

void CariSecimDenetcisi::CariSecimAc() {}
