#include "ui/requests/gonderkapat.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zi::ui {

QHBoxLayout *GonderKapatSatiri(QWidget *sahip, QPushButton *&gonder, QPushButton *&kapat)
{
    gonder = new QPushButton(QStringLiteral("Gönder"), sahip);
    gonder->setObjectName(QStringLiteral("Button1"));
    kapat = new QPushButton(QStringLiteral("Kapat"), sahip);
    kapat->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *d : {gonder, kapat}) {
        d->setAutoDefault(false);
        d->setMinimumSize(120, 32);
    }
    auto *satir = new QHBoxLayout;
    satir->addWidget(gonder);
    satir->addStretch(1);
    satir->addWidget(kapat);
    return satir;
}

} // namespace zi::ui
