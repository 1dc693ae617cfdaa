#pragma once
// The add-to-basket dialog "Sepete Ekle": one stock item with its pictures, the quantity and (for the
// seller's people) the price and four discount rates, and the line's money worked out as they change.
//
// The opener creates it, fills the header labels, `kdvoran`, the price and rate boxes, the captions
// of `Label2` and `indirimoran`, the read-only state of the boxes and the discount panel, shows it modally
// and after OK reads Adet(), `birimfiyat` and the rates.
#include "ui/basket/satirhesabi.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>

class QSpinBox;
namespace zi::widgets {
class AmountEdit;
}

namespace zi::ui {

class TAsyncResim;

class Tstokayarinti final : public QDialog
{
    Q_OBJECT

public:
    // `_stokno` picks the item's pictures; `_maxadet`, the remaining stock, limits the quantity. The
    // dialog asks nothing of the order server: its pictures come from the seller's web host.
    Tstokayarinti(QWidget *AOwner, int _stokno, double _maxadet);

    // The seller's people type the price and the rates; the discount panel shows for them.
    void FiyatDuzenlenebilir(bool acik, bool paneliGoster);
    zi::ui::IndirimOranlari Oranlar() const;
    // The quantity confirmed with OK: a whole number within the box's limits.
    int Adet() const;
    // The most the remaining stock allows (the box's own maximum, 10000, when the stock sets none). A
    // quantity above it (a basket line that holds more than is left) shows as it is until the dealer
    // leaves the box or confirms; then it is cut to this and the dealer is told before anything is sent.
    int AzamiAdet() const;
    // Puts a basket line's quantity into the box as it is, above the limits too (see AzamiAdet).
    void AdetYaz(int miktar);
    int Sira() const { return Fsira; }

    void SatirHesapla();

    double kdvoran = 0; // VAT rate in percent, set by the opener

    QLabel *barkod = nullptr;
    QLabel *adi = nullptr;
    QLabel *finishkod = nullptr;
    QLabel *marka = nullptr;
    QLabel *model = nullptr;
    QLabel *Image1 = nullptr;
    TAsyncResim *AsyncResim1 = nullptr;
    QPushButton *Button1 = nullptr; // "Önceki"
    QPushButton *Button2 = nullptr; // "Sonraki"
    QSpinBox *adet = nullptr;
    QLabel *Label2 = nullptr; // "Fiyat:"
    zi::widgets::AmountEdit *birimfiyat = nullptr;
    QLabel *indirimoran = nullptr; // "İndirim:"
    zi::widgets::AmountEdit *indtutar = nullptr;
    zi::widgets::AmountEdit *kdvdahiltutar = nullptr;
    zi::widgets::AmountEdit *geneltutar = nullptr;
    QWidget *GridPanel2 = nullptr;
    zi::widgets::AmountEdit *edindirim1 = nullptr;
    zi::widgets::AmountEdit *edindirim2 = nullptr;
    zi::widgets::AmountEdit *edindirim3 = nullptr;
    zi::widgets::AmountEdit *edindirim4 = nullptr;
    QPushButton *ParcaliTus1 = nullptr; // "Sipariş ekle"
    QPushButton *ParcaliTus2 = nullptr; // "Vazgeç"

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    void YerlesimKur();
    void FormShow();
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void ParcaliTus1Click();
    void KdvCikar();
    void ResimYukle(bool numarali);
    // Cuts a quantity above AzamiAdet() down to it and keeps what was asked, until told.
    void StokSiniriniUygula();
    // Tells the dealer of a cut not yet told; true when there was one.
    bool KesintiyiBildir();

    int stokno = 0;
    double maxadet = 0;
    int m_azami = 0;   // AzamiAdet()
    int m_istenen = 0; // the quantity a cut took away, until the dealer is told; 0 for none
    int Fsira = 1;
    bool m_gosterildi = false;
};

} // namespace zi::ui
