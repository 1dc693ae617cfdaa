#include "ui/contact/iletisimdenetcisi.h"

IletisimDenetcisi::IletisimDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                     QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{}

void IletisimDenetcisi::tab_iletisimShow() {}
