#pragma once
// The login window. Start-up creates it with the main window's connection and login record, shows it
// modally and goes on only when the result is QDialog::Accepted; any other result ends the program. The
// window itself also ends the program at once (ProgramiBitir(0)) for "Vazgeç", for a machine the server
// does not know once the request form is closed, for a customer selection closed without a choice, and
// inside the self-update.
//
//     Tgirisform giris(nullptr, baglam); // no owner: a taskbar button while the main window is hidden
//     if (ModalGoster(giris) != QDialog::Accepted) { ProgramiBitir(0); return; }
//
// The connection and the record are not owned; the login points the connection at the seller's host and
// fills the record.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QKeyEvent;

namespace zi::ui {

class Tgirisform final : public QDialog
{
    Q_OBJECT

public:
    Tgirisform(QWidget *sahip, const Baglam &baglam);
    ~Tgirisform() override;

    // This machine's id, as the server knows it (BilgisayarIdAl at creation).
    QString idsi;

    QPushButton *Button1 = nullptr; // "Giriş"
    QPushButton *Button2 = nullptr; // "Vazgeç"
    QCheckBox *benihatirla = nullptr;
    QLineEdit *adi = nullptr;
    QLineEdit *sifre = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *RxLabel1 = nullptr;
    TMesgulGosterge *RxGIFAnimator1 = nullptr;

    void Button1Click();
    void Button2Click();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void FormCreate();
    void AyarOku();
    bool AyarKaydet();
    void adiKeyDown();
    void sifreKeyDown();
    static QString DisIpAl();
    void Devamet();
    void HesapSonucu(bool basarili);
    void GuncellemeIndir();
    void IstekFormuAc();
    void CariSecimGoster();
    void CariSecimiAc(std::unique_ptr<QDialog> secim);
    // Whether the box holds more than blanks; if not, the warning `uyari` and the box to type again.
    bool Dolu(QLineEdit *kutu, const QString &uyari);
    void TekrarDenet();

    // The main window's connection and login record (not owned).
    zi::rpc::Connection *const bagim;
    TSonucBilgisi *const Bilgim;
    // The customer selection, from its making to its filling in the next turn.
    std::unique_ptr<QDialog> m_cariSecimi;
};

// The customer selection of the types that choose an account (zi::ui::Gorunum's `cariSecer`): `Tseccari`,
// unless a test registers a maker of another window. A maker gets the owner, the connection and the login
// record (which the window writes the chosen account into) and returns the window ready to show (its
// basket count and status buttons filled). A result other than QDialog::Accepted ends the program.
using CariSecimYapici = std::function<std::unique_ptr<QDialog>(QWidget *sahip, const Baglam &baglam)>;
// Returns the previous maker.
CariSecimYapici CariSecimPenceresiAyarla(CariSecimYapici yapici);

} // namespace zi::ui
