#include "ui/requests/istekdenetcisi.h"

IstekDenetcisi::IstekDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{}

void IstekDenetcisi::M1Click() {}

void IstekDenetcisi::N4Click() {}
