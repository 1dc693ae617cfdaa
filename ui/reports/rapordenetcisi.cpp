#include "ui/reports/rapordenetcisi.h"

#include <QAction>

RaporDenetcisi::RaporDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{}

void RaporDenetcisi::MusteriTipiUygula(qint32 tip)
{
    m_k.R1->setVisible(tip == 1 || tip == 2);
}

void RaporDenetcisi::R1Click() {}
