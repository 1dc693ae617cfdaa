#pragma once
// The password-change request `Tkullanicikayit` ("Şifre Değiştirme İsteği"): the company and user details
// of the account, sent to the seller as a request mail. Every customer type may send one.
//
//     if (std::unique_ptr<Tkullanicikayit> d = Tkullanicikayit::Ac(anaPencere, baglam))
//         ModalGoster(*d);
//
// The dialog keeps its own clone of the connection and copy of the login record, made from the Baglam,
// and asks the server for the account card of this machine before it is shown. Its conversations run on
// the GUI thread through Konus (the window keeps painting and holds input back) and open the clone with
// BaglantiAc's tries and its closing warning. When the connection cannot be opened the address boxes stay
// empty; an error of the card's request is told by its text, and there is no dialog to show.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <memory>

namespace zi::ui {

class Tkullanicikayit final : public QDialog
{
    Q_OBJECT

public:
    // The dialog, filled with this machine's card; null when the card's request failed (the user was told).
    static std::unique_ptr<Tkullanicikayit> Ac(QWidget *AOwner, const Baglam &baglam);
    ~Tkullanicikayit() override;

    QLabel *lblid = nullptr; // "Bilgisayar ID: " and this machine's id
    QLineEdit *firmaadi = nullptr, *adres1 = nullptr, *adres2 = nullptr, *ilce = nullptr, *sehir = nullptr,
              *telefon = nullptr, *fax = nullptr, *vd = nullptr, *vn = nullptr, *yetkili = nullptr;
    QLineEdit *kullaniciadi = nullptr, *sifre = nullptr, *mail = nullptr, *kargoambar = nullptr;
    QPushButton *Button1 = nullptr; // "Gönder"
    QPushButton *Button2 = nullptr; // "Kapat"

    // "Gönder": the required boxes checked in order, then the request sent. The dialog stays open.
    void Button1Click();

private:
    Tkullanicikayit(QWidget *AOwner, const Baglam &baglam);
    // Fills the address boxes from the card; false when its request failed (told by its error's text).
    bool CariBilgileriniGetir();
    void SifreIstegiGonder();

    const std::unique_ptr<zi::rpc::Connection> con;
    const std::unique_ptr<TSonucBilgisi> Bilgim;
};

} // namespace zi::ui
