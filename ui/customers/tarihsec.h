#pragma once
// The date dialog `Ttarihsec` of the customer selection's reports: one or two dates and "Seç". Both pickers
// start at today; an opener hides the second row when it needs one date only, shows the dialog modally and
// reads the pickers after OK.
#include "ui/common/onbildirimler.h"

#include <QDate>
#include <QDialog>

class QDateEdit;

namespace zi::ui {

class Ttarihsec final : public QDialog
{
    Q_OBJECT

public:
    explicit Ttarihsec(QWidget *AOwner);
    ~Ttarihsec() override;

    QLabel *Label1 = nullptr; // "Tarih 1:"
    QDateEdit *DateTimePicker1 = nullptr;
    QLabel *Label2 = nullptr; // "Tarih 2:"
    QDateEdit *DateTimePicker2 = nullptr;
    QPushButton *Button1 = nullptr; // "Seç"

    // Hides the second label and picker.
    void TekTarih();

    // A picker's whole day as the platform's day count (days since 30 December 1899, no time of day).
    static double GunSayisi(const QDate &tarih);

protected:
    void showEvent(QShowEvent *olay) override;
};

} // namespace zi::ui
