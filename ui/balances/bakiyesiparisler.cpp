#include "ui/balances/bakiyesiparisler.h"

#include "platform/grid/gridview.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

Tbakiyesiparisler::Tbakiyesiparisler(QWidget *AOwner)
    : QDialog(AOwner)
{
    setObjectName(QStringLiteral("bakiyesiparisler"));
    auto *dikey = new QVBoxLayout(this);
    cxGrid2 = new zi::grid::GridView(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    dikey->addWidget(cxGrid2, 1);
    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    dikey->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
    F1 = new QAction(QStringLiteral("Fiyat Değiştir"), this);
    F1->setObjectName(QStringLiteral("F1"));
    F1->setVisible(false);
}

Tbakiyesiparisler::~Tbakiyesiparisler() = default;

void Tbakiyesiparisler::BakiyeAlalim() {}

void Tbakiyesiparisler::Goster() {}
