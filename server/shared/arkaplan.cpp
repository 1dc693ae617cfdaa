#include "server/shared/arkaplan.h"

#include "server/shared/istem.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace {

std::atomic<quint64> g_baslayan{0};
std::atomic<quint64> g_biten{0};

QThreadPool &havuz()
{
    // Server conversations mostly wait: on the network, or on the user answering a failed try's box. A
    // pool as wide as the processor count would let two such waits on a small machine hold back every
    // other conversation, so this pool adds a thread whenever all are busy. It is never destroyed, so the end
    // of the program never waits on a work that is still waiting for the GUI thread.
    static QThreadPool *const h = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(std::max(64, QThread::idealThreadCount()));
        return p;
    }();
    return *h;
}

class TAwait final : public IAwait
{
public:
    explicit TAwait(std::function<void()> async)
        : FAsync(std::move(async))
    {}

    void Await(std::function<void()> proc) override { baslat(nullptr, false, std::move(proc)); }
    void Await(QObject *koruyucu, std::function<void()> proc) override
    {
        baslat(koruyucu, koruyucu != nullptr, std::move(proc));
    }

private:
    void baslat(QObject *koruyucu, bool korumali, std::function<void()> proc)
    {
        // The QPointer is made here, on the GUI thread, and read only there: the guard may die at any
        // time while the work runs, and only the GUI thread may look at it.
        QPointer<QObject> nobetci(koruyucu);
        auto is = std::move(FAsync);
        ++g_baslayan;
        havuz().start([is = std::move(is), proc = std::move(proc), nobetci, korumali]() mutable {
            std::exception_ptr hata;
            try {
                if (is)
                    is();
            } catch (...) {
                hata = std::current_exception();
            }
            is = nullptr; // captured state of the work is released on the pool thread, as it ends
            auto bitis = [proc = std::move(proc), nobetci, korumali, hata]() {
                if (!korumali || nobetci) {
                    // Nothing may leave through the event loop: the program would end there.
                    try {
                        if (proc)
                            proc();
                    } catch (...) {
                        BeklenmeyenHataBildir(std::current_exception());
                    }
                }
                if (hata)
                    BeklenmeyenHataBildir(hata);
                ++g_biten;
            };
            QCoreApplication *app = QCoreApplication::instance();
            if (app)
                QMetaObject::invokeMethod(app, std::move(bitis), Qt::QueuedConnection);
        });
    }

    std::function<void()> FAsync;
};

std::mutex g_kilit;
HataBildirici g_bildirici;

} // namespace

std::shared_ptr<IAwait> Async(std::function<void()> async)
{
    return std::make_shared<TAwait>(std::move(async));
}

void GirdiTutarakCalistir(const std::function<void()> &is)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        is();
        return;
    }
    struct Durum
    {
        std::mutex kilit;
        bool bitti = false;
        std::exception_ptr hata;
    };
    auto durum = std::make_shared<Durum>();
    QEventLoop dongu;
    QPointer<QEventLoop> bekleyen(&dongu);
    // The work holds only a reference to `is`: the caller waits below until the work has ended.
    havuz().start([&is, durum, bekleyen, app] {
        std::exception_ptr hata;
        try {
            is();
        } catch (...) {
            hata = std::current_exception();
        }
        {
            const std::lock_guard kilit(durum->kilit);
            durum->hata = hata;
            durum->bitti = true;
        }
        QMetaObject::invokeMethod(
            app,
            [bekleyen] {
                if (bekleyen)
                    bekleyen->quit();
            },
            Qt::QueuedConnection);
    });
    for (;;) {
        {
            const std::lock_guard kilit(durum->kilit);
            if (durum->bitti)
                break;
        }
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (durum->hata)
        std::rethrow_exception(durum->hata);
}

bool AnaIplikteCalistir(const std::function<bool()> &yasiyor, std::function<void()> is)
{
    std::exception_ptr hata;
    // An exception must not cross the event dispatch of the GUI thread: it goes back to the work.
    auto calistir = [&]() -> bool {
        if (!yasiyor || !yasiyor())
            return false;
        try {
            if (is)
                is();
        } catch (...) {
            hata = std::current_exception();
        }
        return true;
    };
    bool calisti = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        calisti = calistir();
    else
        QMetaObject::invokeMethod(app, calistir, Qt::BlockingQueuedConnection, &calisti);
    if (hata)
        std::rethrow_exception(hata);
    return calisti;
}

ArkaplanSayaci ArkaplanIsleri()
{
    return {g_baslayan.load(), g_biten.load()};
}

QString HataMetni(std::exception_ptr hata)
{
    if (!hata)
        return {};
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Beklenmeyen bir hata oluştu.");
    }
}

HataBildirici BeklenmeyenHataBildiriciAyarla(HataBildirici bildirici)
{
    std::lock_guard lock(g_kilit);
    return std::exchange(g_bildirici, std::move(bildirici));
}

void BeklenmeyenHataBildir(std::exception_ptr hata)
{
    HataBildirici bildirici;
    {
        std::lock_guard lock(g_kilit);
        bildirici = g_bildirici;
    }
    if (bildirici)
        bildirici(hata);
    else
        MesajGoster(HataMetni(hata), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}
