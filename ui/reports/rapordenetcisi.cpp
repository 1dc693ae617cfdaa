#include "ui/reports/rapordenetcisi.h"

#include "platform/transport/connection.h"
#include "ui/common/mesaj.h"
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
    m_k.R1->setVisible(tip == 1 || tip == 2);
}

void RaporDenetcisi::R1Click()
{
    auto pencere = std::make_unique<Traporform>(m_pencere);
    pencere->bag = m_baglam.bag->clone();
    pencere->sbilgi = m_baglam.bilgi;
    ModalGoster(*pencere);
}

} // namespace zi::ui
