#include "ui/requests/istekdenetcisi.h"

#include "ui/common/mesaj.h"
#include "ui/requests/kullanicikayit.h"
#include "ui/requests/mailform.h"

#include <QAction>

namespace zi::ui {

IstekDenetcisi::IstekDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                               QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    connect(m_k.M1, &QAction::triggered, this, &IstekDenetcisi::M1Click);
    connect(m_k.N4, &QAction::triggered, this, &IstekDenetcisi::N4Click);
}

void IstekDenetcisi::M1Click()
{
    Tmailform d(m_pencere, m_baglam);
    ModalGoster(d);
}

void IstekDenetcisi::N4Click()
{
    // No dialog when the card could not be read: its error has been told.
    if (std::unique_ptr<Tkullanicikayit> d = Tkullanicikayit::Ac(m_pencere, m_baglam))
        ModalGoster(*d);
}

} // namespace zi::ui
