#include "beklesinu.h"

#include "mesaj.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace {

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
        QThreadPool::globalInstance()->start(
            [is = std::move(is), proc = std::move(proc), nobetci, korumali]() mutable {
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
                        if (proc)
                            proc();
                    }
                    if (hata)
                        BeklenmeyenHataBildir(hata);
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
        DuzMesajGoster(HataMetni(hata));
}
