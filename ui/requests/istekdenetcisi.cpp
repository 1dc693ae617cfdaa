#include "ui/requests/istekdenetcisi.h"

#include "server/shared/arkaplan.h"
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
    std::unique_ptr<Tmailform> d = Tmailform::Ac(m_pencere, *m_baglam.bag, *m_baglam.bilgi);
    ModalGoster(*d);
}

void IstekDenetcisi::N4Click()
{
    std::unique_ptr<Tkullanicikayit> d;
    try {
        d = Tkullanicikayit::Ac(m_pencere, *m_baglam.bag, *m_baglam.bilgi);
    } catch (...) {
        // The card could not be read: its error is told, and the dialog is not shown.
        BeklenmeyenHataBildir(std::current_exception());
        return;
    }
    ModalGoster(*d);
}

} // namespace zi::ui
