#pragma once
// The password-change request `Tkullanicikayit` ("Şifre Değiştirme İsteği"): the company and user details
// of the account, sent to the seller as a request mail. Every customer type may send one.
//
//     std::unique_ptr<Tkullanicikayit> d = Tkullanicikayit::Ac(anaPencere, bagc, sbilgi); // may throw
//     ModalGoster(*d);
//
// Ac keeps its own clone of the connection and copy of the login record, and asks the server for the
// account card of this machine before the dialog is shown (its conversations run on the GUI thread
// through Konus: the window keeps painting and holds input back). When the connection cannot be opened
// the address boxes stay empty; an error of the request itself is thrown, and the dialog is not shown.
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TSonucBilgisi;
namespace zi::rpc {
class Connection;
}

namespace zi::ui {

class Tkullanicikayit final : public QDialog
{
    Q_OBJECT

public:
    static std::unique_ptr<Tkullanicikayit> Ac(QWidget *AOwner, const zi::rpc::Connection &_c,
                                               const TSonucBilgisi &_b);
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
    explicit Tkullanicikayit(QWidget *AOwner);
    void CariBilgileriniGetir();
    void SifreIstegiGonder();

    std::unique_ptr<zi::rpc::Connection> con;
    std::unique_ptr<TSonucBilgisi> Bilgim;
};

} // namespace zi::ui
