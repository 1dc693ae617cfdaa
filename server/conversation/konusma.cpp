#include "server/conversation/konusma.h"

#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "server/shared/baglantiac.h"
#include "server/shared/istem.h"

namespace {

// Closes the clone when the conversation ends, on every path; the client, declared after it, goes first,
// and with it everything it handed out.
struct Kapatici
{
    zi::rpc::Connection &baglanti;
    ~Kapatici() { baglanti.close(); }
};

} // namespace

KonusmaSonucu Konus(const zi::rpc::Connection &sablon, Acilis acilis,
                    const std::function<void(TServerMethods1Client &istemci)> &is)
{
    // The clone is made here, before any wait, from settings that only the GUI thread changes (at start-up).
    std::unique_ptr<zi::rpc::Connection> klon = sablon.clone();
    KonusmaSonucu sonuc;
    bool acik = false; // the clone is open: from here on a call may be under way
    try {
        GirdiTutarakCalistir([&] {
            if (acilis == Acilis::TekSefer) {
                Kapatici kapatici{*klon};
                klon->open();
                acik = true;
                TServerMethods1Client istemci(*klon);
                is(istemci);
                return;
            }
            const int uyar = acilis == Acilis::DeneyerekSonMesajla ? 1 : 0;
            if (!BaglantiAc(*klon, uyar)) {
                sonuc = KonusmaSonucu(KonusmaSonucu::Durum::Baglanamadi);
                return;
            }
            acik = true;
            Kapatici kapatici{*klon};
            TServerMethods1Client istemci(*klon);
            is(istemci);
        });
    } catch (...) {
        // The one place that turns whatever a conversation throws into its result.
        sonuc = KonusmaSonucu(KonusmaSonucu::Durum::Hata, std::current_exception(), acik);
    }
    return sonuc;
}

QString KonusmaSonucu::HataMetni() const
{
    return m_hata ? ::HataMetni(m_hata) : QString();
}

bool KonusmaSonucu::CevapKayboldu() const
{
    if (!m_hata || !m_cagrida)
        return false;
    try {
        std::rethrow_exception(m_hata);
    } catch (const zi::rpc::Error &e) {
        return e.breaksConnection();
    } catch (...) {
        return false;
    }
}

bool KonusmaSonucu::Bildir(Bildirim kural) const
{
    if (m_durum == Durum::Tamam)
        return true;
    if (kural == Bildirim::BaglantiMetniyle)
        BaglantiKurulamadiGoster();
    else if (m_durum == Durum::Hata)
        BeklenmeyenHataBildir(m_hata);
    return false;
}

void BaglantiKurulamadiGoster()
{
    MesajGoster(QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"), TMsgDlgType::mtError,
                {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

std::unique_ptr<TSonucBilgisi> Kopya(const TSonucBilgisi &bilgi)
{
    auto kopya = std::make_unique<TSonucBilgisi>();
    kopya->Kopyala(bilgi);
    return kopya;
}
