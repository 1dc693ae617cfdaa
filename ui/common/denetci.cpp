#include "ui/common/denetci.h"

namespace zi::ui {

Denetci::Denetci(const AnaPencereOrtami &ortam, QObject *parent)
    : QObject(parent)
    , m_pencere(ortam.pencere)
    , m_baglam(ortam.baglam)
{}

void Denetci::MusteriTipiUygula(qint32) {}

} // namespace zi::ui
