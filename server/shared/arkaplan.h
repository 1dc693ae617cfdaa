#pragma once
// Background work with a continuation on the GUI thread.
//
//     Async([=] { ...pool thread: no widgets... })->Await(this, [this] { ...GUI thread... });
//
// The work runs on a thread of the client's own pool, which adds a thread whenever all are busy (up to 64),
// so a conversation waiting on the network or on the user never holds back the next one. Once the work has
// ended, the continuation runs on the GUI thread from its event loop. An exception that escapes the work is
// reported on the GUI thread after the continuation (or instead of it, when the guard is gone) through
// BeklenmeyenHataBildir; so is one that escapes the continuation. Call Async/Await on the GUI thread.
//
// Guarding work against a window that goes away while it runs:
//  - The continuation: pass the window as the guard to Await. When the guard has been destroyed by the
//    time the work ends, the continuation is dropped, so a closed window never receives a late answer.
//  - The work itself never touches the window or what the window owns: it reads copies (the login
//    record's Kopyala, a clone of the connection) or what it holds a share of. `this` may ride along only
//    to be used inside a hand-over (below), never on the pool thread.
//  - Something the work must hand to the window mid-way goes through AnaIplikteCalistir with a QPointer
//    to the window made on the GUI thread before Async; the hand-over runs only while the window lives.
//  - A window that goes away need not wait for its work: the guard drops whatever would have reached it.
//    Never block the GUI thread waiting for work, which may itself be waiting for the GUI thread in a
//    hand-over or a message box.
//
//     const QPointer<TForm1> pencere(this);
//     auto bilgi = std::make_shared<TSonucBilgisi>();
//     bilgi->Kopyala(*sbilgi);
//     Async([this, pencere, bilgi] {
//         const QString ad = bilgi->ADI();                                  // the copy, not the window's
//         AnaIplikteCalistir(pencere, [this, ad] { kullanicilbl->setText(ad); }); // runs only while alive
//     })->Await(this, [this] { ... });
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QObject;

class IAwait
{
public:
    virtual ~IAwait() = default;
    virtual void Await(std::function<void()> proc) = 0;
    virtual void Await(QObject *koruyucu, std::function<void()> proc) = 0;
};

std::shared_ptr<IAwait> Async(std::function<void()> async);

// Runs `is` to its end and rethrows what it throws. Called on the GUI thread, `is` runs on the pool while
// the GUI thread waits in a local event loop that keeps painting and timers (and other work's
// continuations) going but holds the user's input back until `is` has ended: this is how a call that the
// screens make on the GUI thread blocks the window's input but not its painting. `is` must then touch no
// widget. Anywhere else it runs in place.
void GirdiTutarakCalistir(const std::function<void()> &is);

// Runs `is` on the GUI thread, if `koruyucu` still lives there, and waits until it has run; returns
// whether it ran. Meant for background work; on the GUI thread it runs (or not) at once. The guard is
// looked at on the GUI thread only, so it must be a QPointer made there: a raw window pointer is refused
// at compile time, since the window may already be gone when the work would wrap it. The first form
// takes the test itself, which is then run on the GUI thread.
bool AnaIplikteCalistir(const std::function<bool()> &yasiyor, std::function<void()> is);
template<class T>
bool AnaIplikteCalistir(const QPointer<T> &koruyucu, std::function<void()> is)
{
    return AnaIplikteCalistir(std::function<bool()>([&koruyucu] { return !koruyucu.isNull(); }),
                              std::move(is));
}
bool AnaIplikteCalistir(QObject *koruyucu, std::function<void()> is) = delete;

// The program's default error report: an exception that background work let escape, and a failed
// conversation whose screen leaves it to the default report (KonusmaSonucu::Bildir). The default shows
// the error's own text as an error message with one OK button; tests may replace the reporter (GUI thread
// only). Returns the previous reporter.
using HataBildirici = std::function<void(std::exception_ptr)>;
HataBildirici BeklenmeyenHataBildiriciAyarla(HataBildirici bildirici);
void BeklenmeyenHataBildir(std::exception_ptr hata);

// The text of an exception: what() for std::exception, a fixed Turkish text otherwise.
QString HataMetni(std::exception_ptr hata);

// Tests: how many works Async has started, and how many of them have ended (their continuation run or
// dropped, their error reported), so that a test proves no work was started, or waits for every work to
// end, by counting instead of sleeping. Read on the GUI thread.
struct ArkaplanSayaci
{
    quint64 baslayan = 0;
    quint64 biten = 0;
};
ArkaplanSayaci ArkaplanIsleri();
