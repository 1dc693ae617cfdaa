#pragma once
// Background work with a continuation on the GUI thread.
//
//     Async([=] { ...pool thread: no widgets... })->Await(this, [=] { ...GUI thread... });
//
// The work runs on a pooled thread. Once it has ended, the continuation runs on the GUI thread from its
// event loop. With a guard object (usually the window that started the work) the continuation is dropped
// when the guard has been destroyed in the meantime, so a closed window never receives a late answer.
// An exception that escapes the work is reported on the GUI thread after the continuation (or instead of
// it, when the guard is gone) through BeklenmeyenHataBildir. Call Async/Await on the GUI thread.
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

// Reports an exception that background work let escape. The default shows its text in a plain message
// box; tests may replace the reporter (GUI thread only). Returns the previous reporter.
using HataBildirici = std::function<void(std::exception_ptr)>;
HataBildirici BeklenmeyenHataBildiriciAyarla(HataBildirici bildirici);
void BeklenmeyenHataBildir(std::exception_ptr hata);

// The text of an exception: what() for std::exception, a fixed Turkish text otherwise.
QString HataMetni(std::exception_ptr hata);
