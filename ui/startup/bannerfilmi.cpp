#include "ui/startup/bannerfilmi.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <chrono>
#include <utility>

namespace zi::ui {

namespace {

// A frame that asks for no time, or next to none, is shown for a tenth of a second, as browsers do: the
// picture would otherwise spin as fast as it decodes.
int KareSuresi(int sureMs)
{
    return sureMs <= 10 ? 100 : sureMs;
}

} // namespace

TBannerFilmi::TBannerFilmi(QLabel &etiket, QByteArray veri, QSize kareBoyu)
    : QObject(&etiket)
    , m_etiket(etiket)
    , m_veri(std::move(veri))
    , m_kareBoyu(kareBoyu)
{
    m_iplik = std::thread([this] { Oynat(); });
}

TBannerFilmi::~TBannerFilmi()
{
    {
        const std::lock_guard kilit(m_kilit);
        m_dur = true;
    }
    m_uyandir.notify_all();
    m_iplik.join();
}

TBannerFilmi *BannerFilmi(const QLabel &etiket)
{
    return etiket.findChild<TBannerFilmi *>(QString(), Qt::FindDirectChildrenOnly);
}

void TBannerFilmi::Oynat()
{
    struct Kare
    {
        QImage resim;
        int sureMs;
    };
    QList<Kare> onbellek;
    bool onbellekte = false; // a whole pass is in memory
    int dongu = 0;
    for (int tur = 0;; ++tur) {
        if (onbellekte) {
            for (const Kare &k : std::as_const(onbellek)) {
                if (!Ver(k.resim, k.sureMs))
                    return;
            }
        } else {
            QBuffer tampon;
            tampon.setData(m_veri);
            tampon.open(QIODevice::ReadOnly);
            QImageReader okuyucu(&tampon, "gif");
            okuyucu.setAutoDetectImageFormat(false);
            okuyucu.setDecideFormatFromContent(false);
            okuyucu.setScaledSize(m_kareBoyu);
            if (tur == 0)
                dongu = okuyucu.loopCount();
            qint64 bayt = 0;
            bool sigiyor = tur == 0;
            int okunan = 0;
            QImage kare;
            while (okuyucu.read(&kare)) {
                ++okunan;
                const int sure = KareSuresi(okuyucu.nextImageDelay());
                if (sigiyor) {
                    bayt += kare.sizeInBytes();
                    sigiyor = bayt <= kOnbellek;
                    if (sigiyor)
                        onbellek.append(Kare{kare, sure});
                    else
                        onbellek.clear();
                }
                if (!Ver(std::move(kare), sure))
                    return;
                kare = QImage();
            }
            if (okunan == 0)
                break;
            onbellekte = sigiyor;
            // A still picture is shown once, whatever its loop count says.
            if (okunan == 1)
                break;
        }
        if (dongu >= 0 && tur >= dongu)
            break;
    }
    m_bitti = true;
}

bool TBannerFilmi::Ver(QImage kare, int sureMs)
{
    std::unique_lock kilit(m_kilit);
    if (m_dur)
        return false;
    // Only the newest frame waits for the GUI thread: a busy GUI thread skips frames, it never piles them up.
    const bool cagir = !m_bekleyen.has_value();
    m_bekleyen = std::move(kare);
    if (cagir)
        QMetaObject::invokeMethod(this, &TBannerFilmi::KareAl, Qt::QueuedConnection);
    return !m_uyandir.wait_for(kilit, std::chrono::milliseconds(sureMs), [this] { return m_dur; });
}

void TBannerFilmi::KareAl()
{
    std::optional<QImage> kare;
    {
        const std::lock_guard kilit(m_kilit);
        kare.swap(m_bekleyen);
    }
    if (!kare)
        return;
    m_etiket.setPixmap(QPixmap::fromImage(*kare));
    ++m_gosterilen;
}

} // namespace zi::ui
