#pragma once
// The price dialog `Tfiyatdegistir` ("Fiyat Değiştir"): the unit price `_fiyat` and the first discount rate
// `_iskonto` (0 to 100) of an open order line, with the net and VAT-included prices they give, worked out
// at every key release. It closes with OK only when both fields hold numbers.
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <optional>

namespace zi::ui {

class TParaKutusu;

class Tfiyatdegistir final : public QDialog
{
    Q_OBJECT

public:
    explicit Tfiyatdegistir(QWidget *AOwner);

    TParaKutusu *_fiyat = nullptr;
    TParaKutusu *_iskonto = nullptr;
    QLabel *LBLNET = nullptr;       // "Net Fiyat:"
    QLabel *LABELKDV = nullptr;     // "KDV Dahil Fiyat:"
    QPushButton *Button1 = nullptr; // "Değiştir"
    QPushButton *Button2 = nullptr; // "Vazgeç"

    // The net price and the price with 20 % VAT of what the fields hold (a field that is no number as 0).
    void FiyatHesapla();
    void _fiyatKeyUp();
    void _iskontoKeyUp();

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zi::ui
