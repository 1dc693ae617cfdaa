#pragma once
// The mail to the seller `Tmailform` ("Mail Gönder"): a title and a free text, sent with the account card
// of this machine. Every customer type may send one.
//
//     std::unique_ptr<Tmailform> d = Tmailform::Ac(anaPencere, bagc, sbilgi);
//     ModalGoster(*d);
//
// The dialog keeps its own clone of the connection and copy of the login record. A send runs in the
// background; meanwhile "Gönder" is disabled and the dialog cannot be closed. Its outcome, "Mail Gönderildi
// !" or "Mail Göndermede Hata" / "Lütfen Tekrar Deneyin !", comes in a message box; the boxes keep their
// texts, so the same mail can be sent again.
#include <QDialog>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSonucBilgisi;
namespace zi::rpc {
class Connection;
}

namespace zi::ui {

class Tmailform final : public QDialog
{
    Q_OBJECT

public:
    static std::unique_ptr<Tmailform> Ac(QWidget *AOwner, const zi::rpc::Connection &_c,
                                         const TSonucBilgisi &_b);
    ~Tmailform() override;

    QLineEdit *baslik = nullptr;    // captioned "Konu:": the title
    QPlainTextEdit *konu = nullptr; // captioned "Mail:": the body
    QPushButton *Button1 = nullptr; // "Gönder"
    QPushButton *Button2 = nullptr; // "Kapat"

    void Button1Click();
    bool Gonderiyor() const { return m_gonderiyor; }

Q_SIGNALS:
    // After every send's message box, on the GUI thread.
    void gonderimBitti(bool basarili);

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *olay) override;

private:
    explicit Tmailform(QWidget *AOwner);
    void MailGonder(const QString &baslikMetni, const QString &govde);
    void bitti(bool basarili);

    std::shared_ptr<const zi::rpc::Connection> con;
    std::unique_ptr<TSonucBilgisi> Bilgim;
    bool m_gonderiyor = false;
};

} // namespace zi::ui
