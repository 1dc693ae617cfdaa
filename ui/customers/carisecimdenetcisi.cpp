#include "ui/customers/carisecimdenetcisi.h"

#include "server/data/baglantiu.h"
#include "ui/common/mesaj.h"
#include "ui/common/musteritipi.h"
#include "ui/customers/seccari.h"

#include <QLabel>
#include <QPushButton>

namespace zi::ui {

CariSecimDenetcisi::CariSecimDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                       QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    connect(m_k.musteritus, &QPushButton::clicked, this, &CariSecimDenetcisi::CariSecimAc);
}

void CariSecimDenetcisi::MusteriTipiUygula(qint32 tip)
{
    if (Gorunum(tip).cariSecer)
        m_k.musteritus->show();
}

void CariSecimDenetcisi::CariSecimAc()
{
    {
        Tseccari pencere(m_pencere, m_baglam);
        pencere.SepetSayisiYaz();
        pencere.TusSonuclari();
        // Whatever the answer, the window refreshes with the account the record now holds.
        ModalGoster(pencere);
    }
    const TSonucBilgisi &b = *m_baglam.bilgi;
    m_k.kullanicilbl->setText(b.ADI());
    m_k.cariadilbl->setText(b.CariAdi());
    m_k.saticilbl->setText(b.SaticiAdi() + QStringLiteral(" Telefonu: ") + b.SaticiTelefon() +
                           QStringLiteral(" email: ") + b.SaticiMail());
    if (SepetAl)
        SepetAl();
    if (StokHesapDegisti)
        StokHesapDegisti();
}

} // namespace zi::ui
