#include "ui/common/denetci.h"

Denetci::Denetci(const AnaPencereOrtami &ortam, QObject *parent)
    : QObject(parent)
    , m_ortam(ortam)
{}

void Denetci::MusteriTipiUygula(qint32) {}
