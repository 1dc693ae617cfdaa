#pragma once
// The mail to the seller `Tmailform` ("Mail Gönder"): a title and a free text, sent with the account card
// of this machine. Every customer type may send one.
//
//     Tmailform d(anaPencere, baglam);
//     ModalGoster(d);
//
// The dialog keeps its own clone of the connection and copy of the login record, made from the Baglam. A
// send runs in the background and opens the clone with BaglantiAc's tries and its closing warning;
// meanwhile "Gönder" is disabled and the dialog cannot be closed. Its outcome, "Mail Gönderildi !" or, for
// any failure, "Mail Göndermede Hata" / "Lütfen Tekrar Deneyin !", comes in a message box; the boxes keep
// their texts, so the same mail can be sent again.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <memory>

namespace zi::ui {

class Tmailform final : public QDialog
{
    Q_OBJECT

public:
    Tmailform(QWidget *AOwner, const Baglam &baglam);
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
    void MailGonder(const QString &baslikMetni, const QString &govde);
    void Bitti(bool basarili);

    // Shared with a running send, which clones it on the pool.
    const std::shared_ptr<const zi::rpc::Connection> con;
    const std::unique_ptr<TSonucBilgisi> Bilgim;
    bool m_gonderiyor = false;
};

} // namespace zi::ui
