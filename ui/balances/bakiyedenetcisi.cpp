#include "ui/balances/bakiyedenetcisi.h"

BakiyeDenetcisi::BakiyeDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{}

void BakiyeDenetcisi::sTabbakiyelerShow() {}

void BakiyeDenetcisi::sTabbakiyelerHide() {}

void BakiyeDenetcisi::SipariBakiyeleriniz1Click() {}
