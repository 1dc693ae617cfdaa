// "Gönder": the order confirmation and the sending of the order.
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"
#include "server/shared/veri.h"
#include "ui/basket/onaysip.h"
#include "ui/basket/sepetdenetcisi.h"
#include "ui/common/mesaj.h"

#include <QLabel>

namespace zi::ui {

namespace {

void Bildir(const QString &metin, TMsgDlgType tip)
{
    MesajGoster(metin, tip, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

void SepetDenetcisi::Button1Click()
{
    // After an answer that was lost the server may hold another basket (an order already stored): the
    // dealer sees it before anything is sent again.
    if (m_sunucuBelirsiz && !SepetYukle()) {
        Bildir(QStringLiteral("Sepetin son hali sunucudan alınamadı. Sipariş, sepet yeniden yüklenmeden "
                              "gönderilemez; lütfen tekrar deneyiniz."),
               TMsgDlgType::mtWarning);
        return;
    }
    if (!SeciliVarmi(m_k.sepet)) {
        Bildir(QStringLiteral("Gönderilecek Parça Yok "), TMsgDlgType::mtWarning);
        return;
    }
    auto onay =
        std::make_unique<TONAYSIP>(m_pencere, m_baglam, m_s.lbluyarbakiye->text(), m_s.geneltoplaml->text());
    if (onay->Doldurulamadi() || ModalGoster(*onay) != QDialog::Accepted)
        return;
    const SiparisSonucu sonuc = SiparisGonder(onay->KN, onay->kt, onay->td, onay->Aciklama());
    onay.reset();
    switch (sonuc) {
    case SiparisSonucu::Gonderildi:
        Bildir(QStringLiteral("Siparişiniz Gönderildi !"), TMsgDlgType::mtInformation);
        SepetYukle();
        break;
    case SiparisSonucu::Gonderilmedi:
        Bildir(QStringLiteral("Sipariş Göndermede Hata"), TMsgDlgType::mtError);
        break;
    case SiparisSonucu::HataGosterildi:
        break;
    case SiparisSonucu::Belirsiz:
        Bildir(QStringLiteral("Sipariş gönderilirken bağlantı kesildi; siparişin kaydedilip kaydedilmediği "
                              "bilinmiyor. Sepet yeniden yüklenecek: tekrar göndermeden önce lütfen sepeti "
                              "ve önceki siparişlerinizi kontrol ediniz."),
               TMsgDlgType::mtWarning);
        SepetYukle();
        break;
    }
}

SepetDenetcisi::SiparisSonucu SepetDenetcisi::SiparisGonder(int kargoyeni, int kargo, int teslim,
                                                            const QString &aciklama)
{
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*m_baglam.bilgi);
    const int carino = m_baglam.bilgi->CARINO();
    const int verenid = m_baglam.bilgi->Sirano();
    bool kaydedildi = false;
    const KonusmaSonucu sonuc =
        Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
            kaydedildi =
                c.SiparisKaydet(std::move(kopya), carino, teslim, kargo, aciklama, verenid, kargoyeni);
        });
    if (sonuc.CevapKayboldu()) {
        // Not told as an error: the dealer is told that the order may be stored.
        BelirsizIsaretle();
        return SiparisSonucu::Belirsiz;
    }
    // A connection that could not be opened has told its tries; the order's failure follows. The server's
    // own error is told once, by its text.
    if (!sonuc.Bildir(Bildirim::HataMetniyle))
        return sonuc.Baglanamadi() ? SiparisSonucu::Gonderilmedi : SiparisSonucu::HataGosterildi;
    return kaydedildi ? SiparisSonucu::Gonderildi : SiparisSonucu::Gonderilmedi;
}

} // namespace zi::ui
