#pragma once
// One conversation with the order server, with the same set-up, clean-up and failure rules everywhere.
//
//     const KonusmaSonucu sonuc = Konus(*sablon, Acilis::Deneyerek, [&](TServerMethods1Client &istemci) {
//         tablo = istemci.YenilerVer2(carino);
//     });
//     if (!sonuc.Bildir(Bildirim::HataMetniyle))
//         return;
//
// The conversation clones the connection `sablon` (its settings only; `sablon` itself is never opened),
// opens the clone as the screen does (Acilis), creates a TServerMethods1Client on it and runs `is`.
// Whatever happens, the client is freed and the clone closed and freed before Konus returns. Nothing is
// thrown: the result says whether the conversation ran, could not connect, or failed (with the error), and
// the screen reports a failure the one way its rule says (Bildir), when its rule says.
//
// Konus may be called on any thread. On the GUI thread the conversation runs on the pool while the window
// keeps painting and holds input back (GirdiTutarakCalistir): `is` must then touch no widget, only the
// client and the caller's variables. A login record sent as an object argument is a fresh copy (Kopya),
// which the client frees; results the client hands out are valid only inside `is`: copy what you keep.
#include "server/client/servermethods.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>

namespace zi::rpc {
class Connection;
}
class TSonucBilgisi;

// How a conversation opens its connection.
enum class Acilis {
    // BaglantiAc: up to 11 tries, each failure's own text shown in a plain box; no final message.
    Deneyerek,
    // The same, and after the last failed try "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!".
    DeneyerekSonMesajla,
    // One plain open, no tries and no box of its own: a failure to open is the conversation's error.
    TekSefer,
};

// How a failed conversation is told to the user.
enum class Bildirim {
    // A call that failed (or a single open that failed): the error's own text, as an error message. An
    // opening with tries that failed has already been told by its boxes: nothing more.
    HataMetniyle,
    // Any failure: "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!", once.
    BaglantiMetniyle,
};

class [[nodiscard]] KonusmaSonucu
{
public:
    enum class Durum {
        Tamam,       // the conversation ran to its end
        Baglanamadi, // the opening with tries failed (its boxes have been shown as the opening asked)
        Hata,        // the single open or a call failed: `Hata()` holds the error
    };

    KonusmaSonucu() = default;
    // `cagrida`: the error came once the connection was open, so a call may have been under way.
    KonusmaSonucu(Durum durum, std::exception_ptr hata = nullptr, bool cagrida = true)
        : m_durum(durum)
        , m_hata(std::move(hata))
        , m_cagrida(cagrida)
    {}

    explicit operator bool() const { return m_durum == Durum::Tamam; }
    Durum Sonuc() const { return m_durum; }
    bool Baglanamadi() const { return m_durum == Durum::Baglanamadi; }
    const std::exception_ptr &Hata() const { return m_hata; }
    // The error's own text; empty unless the conversation failed with an error.
    QString HataMetni() const;
    // Whether the error left the connection in doubt (lost, timed out, garbled) while a call was under way:
    // the call may have been carried out by the server without its answer arriving. A connection that
    // could not be opened sent no call: false.
    bool CevapKayboldu() const;

    // Tells a failure to the user by `kural` (on the GUI thread, or handed to it); returns whether the
    // conversation succeeded, so that `if (!Konus(...).Bildir(...)) return;` reads as the screen's rule.
    bool Bildir(Bildirim kural) const;

private:
    Durum m_durum = Durum::Tamam;
    std::exception_ptr m_hata;
    bool m_cagrida = true;
};

KonusmaSonucu Konus(const zi::rpc::Connection &sablon, Acilis acilis,
                    const std::function<void(TServerMethods1Client &istemci)> &is);

// The connection failure's message, "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!", as an error with OK.
void BaglantiKurulamadiGoster();

// A fresh copy of the login record, for an object argument.
std::unique_ptr<TSonucBilgisi> Kopya(const TSonucBilgisi &bilgi);
