#include "ui/customers/seccari.h"

Tseccari::Tseccari(QWidget *AOwner)
    : QDialog(AOwner)
{
    setObjectName(QStringLiteral("seccari"));
    setWindowTitle(QStringLiteral("Cari Seç"));
}

Tseccari::~Tseccari() = default;

void Tseccari::SepetSayisiYaz() {}

void Tseccari::TusSonuclari() {}
