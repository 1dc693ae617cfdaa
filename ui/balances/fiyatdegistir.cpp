#include "ui/balances/fiyatdegistir.h"

#include "platform/dataset/floatformat.h"
#include "server/shared/istem.h"
#include "ui/balances/parakutusu.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zi::ui {

Tfiyatdegistir::Tfiyatdegistir(QWidget *AOwner)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fiyatdegistir"));
    setWindowTitle(QStringLiteral("Fiyat Değiştir"));
    setSizeGripEnabled(true);
    auto *dikey = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    _fiyat = new TParaKutusu(this);
    _fiyat->setObjectName(QStringLiteral("_fiyat"));
    _fiyat->setMinimumWidth(200);
    _iskonto = new TParaKutusu(this);
    _iskonto->setObjectName(QStringLiteral("_iskonto"));
    _iskonto->AralikBelirle(0, 100);
    LBLNET = new QLabel(QStringLiteral("Net Fiyat:"), this);
    LBLNET->setObjectName(QStringLiteral("LBLNET"));
    LABELKDV = new QLabel(QStringLiteral("Net Fiyat:"), this);
    LABELKDV->setObjectName(QStringLiteral("LABELKDV"));
    form->addRow(QStringLiteral("Fiyat:"), _fiyat);
    form->addRow(QStringLiteral("İndirim Oranı %:"), _iskonto);
    form->addRow(QStringLiteral("Net Fiyat:"), LBLNET);
    form->addRow(QStringLiteral("KDV Dahil Fiyat:"), LABELKDV);
    dikey->addLayout(form);

    auto *dugmeler = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Değiştir"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    dikey->addLayout(dugmeler);
    connect(Button1, &QPushButton::clicked, this, &Tfiyatdegistir::accept);
    connect(Button2, &QPushButton::clicked, this, &Tfiyatdegistir::reject);
    _fiyat->installEventFilter(this);
    _iskonto->installEventFilter(this);
}

void Tfiyatdegistir::FiyatHesapla()
{
    const double fiyat = _fiyat->Deger().value_or(0);
    const double iskonto = _iskonto->Deger().value_or(0);
    const double net = iskonto > 0 ? fiyat - fiyat * iskonto / 100 : fiyat;
    LBLNET->setText(zi::dataset::formatFloat(net, u"#,###,##00.00", locale()));
    LABELKDV->setText(zi::dataset::formatFloat(net * 1.2, u"#,###,##00.00", locale()));
}

void Tfiyatdegistir::_fiyatKeyUp()
{
    FiyatHesapla();
}

void Tfiyatdegistir::_iskontoKeyUp()
{
    FiyatHesapla();
}

void Tfiyatdegistir::accept()
{
    // A field that is no number would be read as 0: that price is never sent unless the user typed it.
    if (!_fiyat->Deger() || !_iskonto->Deger()) {
        MesajGoster(QStringLiteral("Fiyat ve indirim oranı sayı olmalıdır !"), TMsgDlgType::mtWarning,
                    {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
        return;
    }
    QDialog::accept();
}

bool Tfiyatdegistir::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        if (watched == _fiyat)
            _fiyatKeyUp();
        else if (watched == _iskonto)
            _iskontoKeyUp();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zi::ui
