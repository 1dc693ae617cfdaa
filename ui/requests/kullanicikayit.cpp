#include "ui/requests/kullanicikayit.h"

#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/istem.h"
#include "server/shared/kimlik.h"
#include "ui/requests/gonderkapat.h"
#include "ui/requests/istekmetni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace zi::ui {

namespace {

QLabel *BaslikEtiketi(const QString &metin, QWidget *sahip)
{
    auto *etiket = new QLabel(metin, sahip);
    etiket->setAlignment(Qt::AlignCenter);
    QFont f = etiket->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    etiket->setFont(f);
    return etiket;
}

} // namespace

Tkullanicikayit::Tkullanicikayit(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , con(baglam.bag->clone())
    , Bilgim(Kopya(*baglam.bilgi))
{
    setObjectName(QStringLiteral("kullanicikayit"));
    auto *dikey = new QVBoxLayout(this);
    lblid = new QLabel(this);
    lblid->setObjectName(QStringLiteral("lblid"));
    lblid->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dikey->addWidget(lblid);

    auto *izgara = new QGridLayout;
    izgara->setColumnStretch(1, 1);
    izgara->setColumnStretch(2, 1);
    // The boxes are made one by one in the order the tab key walks them, before any goes into the layout.
    const std::pair<QLineEdit **, const char *> kutular[] = {
        {&firmaadi, "firmaadi"},
        {&adres1, "adres1"},
        {&adres2, "adres2"},
        {&ilce, "ilce"},
        {&sehir, "sehir"},
        {&telefon, "telefon"},
        {&fax, "fax"},
        {&vd, "vd"},
        {&vn, "vn"},
        {&yetkili, "yetkili"},
        {&kullaniciadi, "kullaniciadi"},
        {&sifre, "sifre"},
        {&mail, "mail"},
        {&kargoambar, "kargoambar"},
    };
    for (const auto &[kutu, ad] : kutular) {
        *kutu = new QLineEdit(this);
        (*kutu)->setObjectName(QString::fromLatin1(ad));
    }
    int satir = 0;
    auto ekle = [&](const char *yazi, QLineEdit *bir, QLineEdit *iki = nullptr) {
        izgara->addWidget(new QLabel(QString::fromUtf8(yazi), this), satir, 0, Qt::AlignRight);
        izgara->addWidget(bir, satir, 1, 1, iki ? 1 : 2);
        if (iki)
            izgara->addWidget(iki, satir, 2);
        ++satir;
    };
    izgara->addWidget(BaslikEtiketi(QStringLiteral("Firma Bilgileri"), this), satir++, 0, 1, 3);
    ekle("Firma Adı:", firmaadi);
    ekle("Adres:", adres1);
    ekle("Adres2:", adres2);
    ekle("İlçe/Şehir:", ilce, sehir);
    ekle("Telefon/Fax:", telefon, fax);
    ekle("Vergi Dairesi / No:", vd, vn);
    ekle("Yetkili:", yetkili);
    izgara->addWidget(BaslikEtiketi(QStringLiteral("Kullanıcı Bilgileri"), this), satir++, 0, 1, 3);
    ekle("Kullanıcı Adı:", kullaniciadi);
    ekle("Şifre:", sifre); // shown as typed: the seller reads it from the mail anyway
    ekle("Mail:", mail);
    ekle("Kargo Ambar:", kargoambar);
    dikey->addLayout(izgara);
    dikey->addStretch(1);

    dikey->addLayout(GonderKapatSatiri(this, Button1, Button2));
    connect(Button1, &QPushButton::clicked, this, &Tkullanicikayit::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(560);
}

Tkullanicikayit::~Tkullanicikayit() = default;

std::unique_ptr<Tkullanicikayit> Tkullanicikayit::Ac(QWidget *AOwner, const Baglam &baglam)
{
    std::unique_ptr<Tkullanicikayit> d(new Tkullanicikayit(AOwner, baglam));
    d->lblid->setText(QStringLiteral("Bilgisayar ID: ") + BilgisayarIdAl());
    d->kullaniciadi->setText(d->Bilgim->ADI());
    d->firmaadi->setText(d->Bilgim->CariAdi());
    if (!d->CariBilgileriniGetir())
        return nullptr;
    d->setWindowTitle(QStringLiteral("Şifre Değiştirme İsteği"));
    return d;
}

bool Tkullanicikayit::CariBilgileriniGetir()
{
    std::optional<TMobilCariBilgisi> kart;
    const KonusmaSonucu sonuc = Konus(*con, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
        // The server answers from the machine id; the serial goes as 0.
        if (const TMobilCariBilgisi *gelen = c.MobilCariBilgisiGetir(0, BilgisayarIdAl())) {
            kart.emplace();
            kart->Kopyala(*gelen);
        }
    });
    // A connection that could not be opened has been told by its boxes: the dialog opens with the boxes
    // empty. A failed request is told by its text, and the dialog is not shown.
    if (sonuc.Baglanamadi())
        return true;
    if (!sonuc.Bildir(Bildirim::HataMetniyle))
        return false;
    // A machine the server has no card for leaves the boxes empty for the user to fill.
    if (!kart)
        return true;
    const std::pair<QLineEdit *, QString> degerler[] = {
        {adres1, kart->ADRES1()},   {adres2, kart->ADRES2()}, {ilce, kart->ILCE()},
        {sehir, kart->SEHIR()},     {telefon, kart->TEL1()},  {fax, kart->FAX1()},
        {vd, kart->VERGIDAIRESI()}, {vn, kart->VERGINO()},
    };
    for (const auto &[k, metin] : degerler)
        k->setText(metin);
    return true;
}

void Tkullanicikayit::Button1Click()
{
    const std::pair<QLineEdit *, const char *> gerekenler[] = {
        {firmaadi, "Firma Adı boş olamaz !"},
        {adres1, "Adres boş olamaz !"},
        {ilce, "İlçe Adı boş olamaz !"},
        {sehir, "Şehir Adı boş olamaz !"},
        {telefon, "Telefon  boş olamaz !"},
        {yetkili, "Yetkili  boş olamaz !"},
        {kullaniciadi, "Kullanıcı  boş olamaz !"},
        {sifre, "Şifre  boş olamaz !"},
        {mail, "Mail  boş olamaz !"},
    };
    for (const auto &[k, mesaj] : gerekenler) {
        if (BosMu(k->text())) {
            k->selectAll();
            k->setFocus();
            MesajGoster(QString::fromUtf8(mesaj), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK},
                        TMsgDlgBtn::mbOK);
            return;
        }
    }
    SifreIstegiGonder();
}

void Tkullanicikayit::SifreIstegiGonder()
{
    // The texts go as typed, blanks and all.
    const QString metinler[] = {firmaadi->text(), adres1->text(),    adres2->text(),       ilce->text(),
                                sehir->text(),    telefon->text(),   fax->text(),          vd->text(),
                                vn->text(),       yetkili->text(),   kullaniciadi->text(), sifre->text(),
                                mail->text(),     kargoambar->text()};
    // A connection that could not be opened has been told by its boxes and its closing warning; a failed
    // request is told by its text.
    if (!Konus(*con, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
             c.MailGonserCari(BilgisayarIdAl(), QStringLiteral("Şifre Değiştirme İsteği"), metinler[0],
                              metinler[1], metinler[2], metinler[3], metinler[4], metinler[5], metinler[6],
                              metinler[7], metinler[8], metinler[9], metinler[10], metinler[11], metinler[12],
                              metinler[13]);
         }).Bildir(Bildirim::HataMetniyle))
        return;
    MesajGoster(QStringLiteral("İsteğiniz Gönderildi!"), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                TMsgDlgBtn::mbOK);
}

} // namespace zi::ui
