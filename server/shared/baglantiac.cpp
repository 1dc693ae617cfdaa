#include "server/shared/baglantiac.h"

#include "platform/transport/connection.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {

std::atomic<int> g_beklemeMs{kBaglantiBeklemeMs};

void duraklat()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        // The GUI thread keeps painting and running timers during the pause, but the user cannot start
        // anything new in the middle of a connection attempt.
        const int bekleme = g_beklemeMs;
        QElapsedTimer saat;
        saat.start();
        QEventLoop dongu;
        for (qint64 kalan = bekleme; kalan > 0; kalan = bekleme - saat.elapsed()) {
            QTimer::singleShot(std::chrono::milliseconds(kalan), Qt::PreciseTimer, &dongu, &QEventLoop::quit);
            dongu.exec(QEventLoop::ExcludeUserInputEvents);
        }
    } else {
        QThread::msleep(static_cast<unsigned long>(g_beklemeMs.load()));
    }
}

} // namespace

bool BaglantiAcDene(const std::function<void()> &ac, const std::function<void()> &kapat, int uyar,
                    const std::function<void()> &bekle)
{
    kapat();
    int hataSayisi = 0;
    bool basarili = false;
    do {
        try {
            ac();
            basarili = true;
        } catch (...) {
            DuzMesajGoster(HataMetni(std::current_exception()));
            kapat();
            ++hataSayisi;
            bekle();
        }
    } while (!basarili && hataSayisi < kBaglantiDenemeSayisi);

    if (!basarili && uyar == 1)
        MesajGoster(QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"), TMsgDlgType::mtError,
                    {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
    return basarili;
}

bool BaglantiAc(zi::rpc::Connection &baglanti, int uyar)
{
    return BaglantiAcDene([&] { baglanti.open(); }, [&] { baglanti.close(); }, uyar, duraklat);
}

BaglantiBeklemesiKapsami::BaglantiBeklemesiKapsami(int ms)
    : m_onceki(g_beklemeMs.exchange(ms))
{}

BaglantiBeklemesiKapsami::~BaglantiBeklemesiKapsami()
{
    g_beklemeMs = m_onceki;
}
