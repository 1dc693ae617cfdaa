#include "ui/balances/bakiyedegistir.h"

#include "server/shared/istem.h"
#include "ui/balances/adetkutusu.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zi::ui {

Tbakiyedegistir::Tbakiyedegistir(QWidget *AOwner)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("bakiyedegistir"));
    setWindowTitle(QStringLiteral("Bakiye Değiştir"));
    auto *dikey = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    struct Satir
    {
        QLabel **alan;
        const char *ad;
        const char *baslik;
    };
    const Satir satirlar[] = {
        {&barkod, "barkod", "Barkod:"},
        {&adi, "adi", "Açıklama:"},
        {&finishkod, "finishkod", "Finish Kod:"},
        {&marka, "marka", "Marka:"},
        {&model, "model", "Model:"},
        {&alinansiparis, "alinansiparis", "Alınan sipariş:"},
        {&teslimedilen, "teslimedilen", "Teslim Edilen:"},
        {&elimizde, "elimizde", "Elimizde:"},
        {&eskibakiye, "eskibakiye", "Eski bakiye:"},
    };
    for (const Satir &s : satirlar) {
        *s.alan = new QLabel(this);
        (*s.alan)->setObjectName(QString::fromLatin1(s.ad));
        (*s.alan)->setMinimumWidth(240);
        form->addRow(QString::fromUtf8(s.baslik), *s.alan);
    }
    adet = new TAdetKutusu(this);
    adet->setObjectName(QStringLiteral("adet"));
    adet->setRange(1, 1000);
    adet->setValue(1);
    adet->installEventFilter(this);
    form->addRow(QStringLiteral("Yeni bakiye:"), adet);
    dikey->addLayout(form);

    auto *dugmeler = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Değiştir"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(QStringLiteral("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    dikey->addLayout(dugmeler);
    connect(Button1, &QPushButton::clicked, this, &Tbakiyedegistir::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tbakiyedegistir::Button2Click);
    setTabOrder(adet, Button1);
    setTabOrder(Button1, Button2);
}

std::optional<int> Tbakiyedegistir::YeniBakiye() const
{
    return adet->Deger();
}

void Tbakiyedegistir::accept()
{
    // A quantity that is no whole number of the range is never replaced by one: the user chooses again.
    if (!YeniBakiye()) {
        MesajGoster(QStringLiteral("Yeni bakiye 1 ile 1000 arasında bir tam sayı olmalıdır !"),
                    TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
        adet->setFocus(Qt::OtherFocusReason);
        adet->selectAll();
        return;
    }
    QDialog::accept();
}

void Tbakiyedegistir::adetKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        accept();
}

void Tbakiyedegistir::Button1Click()
{
    accept();
}

void Tbakiyedegistir::Button2Click()
{
    reject();
}

bool Tbakiyedegistir::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == adet && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            adetKeyDown(key);
            return true; // swallowed
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tbakiyedegistir::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    adet->setFocus(Qt::OtherFocusReason);
    adet->selectAll();
}

} // namespace zi::ui
