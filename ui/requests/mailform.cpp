#include "ui/requests/mailform.h"

#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"
#include "server/shared/kimlik.h"
#include "ui/requests/gonderkapat.h"
#include "ui/requests/istekmetni.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zi::ui {

Tmailform::Tmailform(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , con(baglam.bag->clone())
    , Bilgim(Kopya(*baglam.bilgi))
{
    setObjectName(QStringLiteral("mailform"));
    setWindowTitle(QStringLiteral("Mail Gönder"));
    baslik = new QLineEdit(this);
    baslik->setObjectName(QStringLiteral("baslik"));
    konu = new QPlainTextEdit(this);
    konu->setObjectName(QStringLiteral("konu"));
    konu->setLineWrapMode(QPlainTextEdit::NoWrap);
    konu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    konu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    konu->setTabChangesFocus(true);

    auto *izgara = new QGridLayout;
    izgara->addWidget(new QLabel(QStringLiteral("Konu:"), this), 0, 0, Qt::AlignRight);
    izgara->addWidget(baslik, 0, 1);
    izgara->addWidget(new QLabel(QStringLiteral("Mail:"), this), 1, 0, Qt::AlignRight | Qt::AlignTop);
    izgara->addWidget(konu, 1, 1);
    izgara->setRowStretch(1, 1);

    QHBoxLayout *alt = GonderKapatSatiri(this, Button1, Button2);
    auto *dikey = new QVBoxLayout(this);
    dikey->addLayout(izgara, 1);
    dikey->addLayout(alt);
    connect(Button1, &QPushButton::clicked, this, &Tmailform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tmailform::reject);
    resize(620, 440);
    baslik->setFocus();
}

Tmailform::~Tmailform() = default;

void Tmailform::reject()
{
    // A running send keeps the dialog (and the connection it uses) until its answer has come.
    if (m_gonderiyor)
        return;
    QDialog::reject();
}

void Tmailform::closeEvent(QCloseEvent *olay)
{
    if (m_gonderiyor) {
        olay->ignore();
        return;
    }
    QDialog::closeEvent(olay);
}

void Tmailform::Button1Click()
{
    if (m_gonderiyor)
        return;
    const auto uyar = [](QWidget *kutu, const QString &mesaj) {
        kutu->setFocus();
        MesajGoster(mesaj, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
    };
    if (BosMu(baslik->text())) {
        baslik->selectAll();
        uyar(baslik, QStringLiteral("Lütfen Başlık Giriniz !"));
        return;
    }
    const QString govdeMetni = konu->toPlainText();
    if (BosMu(govdeMetni)) {
        konu->selectAll();
        uyar(konu, QStringLiteral("Lütfen Konu Giriniz !"));
        return;
    }
    MailGonder(baslik->text(), VirgulluMetin(SatirlaraBol(govdeMetni)));
}

void Tmailform::MailGonder(const QString &baslikMetni, const QString &govde)
{
    m_gonderiyor = true;
    Button1->setEnabled(false);
    auto basarili = std::make_shared<bool>(false);
    Async([sablon = con, baslikMetni, govde, basarili] {
        // Every failure, the connection's included, becomes the send's own message.
        *basarili = bool(Konus(*sablon, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
            const QString id = BilgisayarIdAl();
            const TMobilCariBilgisi *kart = c.MobilCariBilgisiGetir(0, id);
            if (!kart)
                throw zi::rpc::Error(zi::rpc::Error::Kind::Server,
                                     QStringLiteral("Bu bilgisayar için cari kartı bulunamadı."));
            c.MailGonserCariNormal(id, baslikMetni, kart->CARIADI(), kart->ADRES1(), kart->ADRES2(),
                                   kart->ILCE(), kart->SEHIR(), kart->TEL1(), kart->FAX1(),
                                   kart->VERGIDAIRESI(), kart->VERGINO(), kart->YETKILI(),
                                   kart->KULLANICIADI(), kart->SIFRE(), kart->MAIL(), QString(), govde);
        }));
    })->Await(this, [this, basarili] { Bitti(*basarili); });
}

void Tmailform::Bitti(bool basarili)
{
    if (basarili)
        MesajGoster(QStringLiteral("Mail Gönderildi !"), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                    TMsgDlgBtn::mbOK);
    else
        MesajGoster(QStringLiteral("Mail Göndermede Hata\nLütfen Tekrar Deneyin !"), TMsgDlgType::mtError,
                    {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
    m_gonderiyor = false;
    Button1->setEnabled(true);
    Q_EMIT gonderimBitti(basarili);
}

} // namespace zi::ui
