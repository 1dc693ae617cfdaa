#pragma once
// The quantity dialog `Tbakiyedegistir` ("Bakiye Değiştir"): the line's identity and quantities, and the new
// open quantity in `adet`. It closes with OK only on a whole number from 1 to 1000 as the user typed it
// (by "Değiştir" or Enter); anything else is refused with a message and the dialog stays open.
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <optional>

namespace zi::ui {

class TAdetKutusu;

class Tbakiyedegistir final : public QDialog
{
    Q_OBJECT

public:
    explicit Tbakiyedegistir(QWidget *AOwner);

    QLabel *barkod = nullptr;
    QLabel *adi = nullptr;
    QLabel *finishkod = nullptr;
    QLabel *marka = nullptr;
    QLabel *model = nullptr;
    QLabel *alinansiparis = nullptr;
    QLabel *teslimedilen = nullptr;
    QLabel *elimizde = nullptr;
    QLabel *eskibakiye = nullptr;
    TAdetKutusu *adet = nullptr;    // "Yeni bakiye:", 1 to 1000, starting at 1
    QPushButton *Button1 = nullptr; // "Değiştir"
    QPushButton *Button2 = nullptr; // "Vazgeç"

    // The new quantity as typed, when it is a whole number from 1 to 1000.
    std::optional<int> YeniBakiye() const;

    void adetKeyDown(int key); // Enter closes with OK (when the quantity is acceptable)
    void Button1Click();
    void Button2Click();

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace zi::ui
