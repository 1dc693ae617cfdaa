#include "ui/customers/tarihsec.h"

#include "platform/dataset/table.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zi::ui {

namespace {

QDateEdit *TarihKutusu(const char *ad, QWidget *sahip)
{
    auto *kutu = new QDateEdit(QDate::currentDate(), sahip);
    kutu->setObjectName(QString::fromLatin1(ad));
    kutu->setCalendarPopup(true);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return kutu;
}

} // namespace

Ttarihsec::Ttarihsec(QWidget *AOwner)
    : QDialog(AOwner, Qt::Tool)
{
    setObjectName(QStringLiteral("tarihsec"));
    setWindowTitle(QStringLiteral("Tarih Seç"));

    Label1 = new QLabel(QStringLiteral("Tarih 1:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DateTimePicker1 = TarihKutusu("DateTimePicker1", this);
    Label2 = new QLabel(QStringLiteral("Tarih 2:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    DateTimePicker2 = TarihKutusu("DateTimePicker2", this);
    Button1 = new QPushButton(QStringLiteral("Seç"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumHeight(34);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto *izgara = new QGridLayout(this);
    izgara->addWidget(Label1, 0, 0, Qt::AlignRight);
    izgara->addWidget(DateTimePicker1, 0, 1);
    izgara->addWidget(Label2, 1, 0, Qt::AlignRight);
    izgara->addWidget(DateTimePicker2, 1, 1);
    izgara->addWidget(Button1, 2, 0, 1, 2);
    izgara->setColumnStretch(1, 1);
    setMinimumWidth(260);
}

Ttarihsec::~Ttarihsec() = default;

void Ttarihsec::TekTarih()
{
    Label2->hide();
    DateTimePicker2->hide();
}

double Ttarihsec::GunSayisi(const QDate &tarih)
{
    return zi::dataset::dayNumberFromDateTime(QDateTime(tarih, QTime(0, 0)));
}

void Ttarihsec::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    adjustSize();
    // Centred on its owner, as a tool window of it.
    if (const QWidget *sahip = parentWidget())
        move(sahip->frameGeometry().center() - rect().center());
}

} // namespace zi::ui
