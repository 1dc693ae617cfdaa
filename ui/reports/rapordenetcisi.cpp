#include "ui/reports/rapordenetcisi.h"

#include "ui/common/mesaj.h"
#include "ui/common/musteritipi.h"
#include "ui/reports/raporform.h"

#include <QAction>

namespace zi::ui {

RaporDenetcisi::RaporDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                               QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    connect(m_k.R1, &QAction::triggered, this, &RaporDenetcisi::R1Click);
}

void RaporDenetcisi::MusteriTipiUygula(qint32 tip)
{
    m_k.R1->setVisible(Gorunum(tip).stokMiktarlariniGorur);
}

void RaporDenetcisi::R1Click()
{
    Traporform pencere(m_pencere, m_baglam);
    ModalGoster(pencere);
}

} // namespace zi::ui
