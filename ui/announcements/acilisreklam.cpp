#include "ui/announcements/acilisreklam.h"

Tacilisreklam::Tacilisreklam(QWidget *AOwner)
    : QDialog(AOwner)
{
    setObjectName(QStringLiteral("acilisreklam"));
}

Tacilisreklam::~Tacilisreklam() = default;

void Tacilisreklam::Ac(QWidget *, zi::rpc::Connection *, TSonucBilgisi *) {}
