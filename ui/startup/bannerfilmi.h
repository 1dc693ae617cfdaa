#pragma once
// An animated banner played into its label. The frames are decoded on a thread of the player's own, at the
// size the label shows them: a large picture takes longer to decode than its frame lasts, and the GUI thread
// only takes each finished frame as the label's picture. A pass that fits in kOnbellek bytes is decoded once
// and replayed from memory; a larger one is decoded anew on every pass, so memory stays bounded whatever the
// picture. The picture's own loop count is kept, as the platform's movies keep it: one that loops forever
// does, one without a count plays once; a picture of one frame is shown once.
//
// Made, shown and destroyed on the GUI thread, as a child of its label; destroying it stops the thread.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class QLabel;

namespace zi::ui {

class TBannerFilmi final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kOnbellek = qint64(32) * 1024 * 1024;

    // `veri`: a GIF that has passed the banner's checks; `kareBoyu`: the size each frame is decoded to.
    TBannerFilmi(QLabel &etiket, QByteArray veri, QSize kareBoyu);
    ~TBannerFilmi() override;

    QSize KareBoyu() const { return m_kareBoyu; }
    // How many frames the label has taken so far.
    int GosterilenKare() const { return m_gosterilen; }
    // Whether frames are still to come: false once the picture's loop count is spent.
    bool Oynuyor() const { return !m_bitti.load(); }

private:
    void Oynat(); // the player's thread
    // The player's thread: hands the frame over, then waits its time; false when the player is stopping.
    bool Ver(QImage kare, int sureMs);
    void KareAl(); // GUI thread

    QLabel &m_etiket;
    const QByteArray m_veri;
    const QSize m_kareBoyu;
    int m_gosterilen = 0;
    std::atomic<bool> m_bitti{false};

    std::mutex m_kilit;
    std::condition_variable m_uyandir;
    bool m_dur = false;               // under m_kilit
    std::optional<QImage> m_bekleyen; // under m_kilit: the frame the GUI thread has not taken yet
    std::thread m_iplik;
};

// The player of `etiket`, if it has one.
TBannerFilmi *BannerFilmi(const QLabel &etiket);

} // namespace zi::ui
