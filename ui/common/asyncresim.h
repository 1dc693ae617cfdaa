#pragma once
// A picture control that loads its picture over HTTP: assigning a new, non-empty Url starts a GET in the
// background; when the answer arrives, its Content-Type ("image/" + png, bmp, jpeg or jpg) chooses the
// decoder and the picture is shown scaled to fit, keeping its aspect ratio, centred. Every failure leaves
// the current picture as it was, silently. A newer Url supersedes a download still running (an empty one
// cancels it and keeps the current picture), and destroying the control aborts its download, so no late
// answer ever reaches it. A download that has not ended within its time is abandoned like a failed one,
// however slowly the host still sends.
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace zi::ui {

class TAsyncResim : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE SetUrl)

public:
    explicit TAsyncResim(QWidget *AOwner = nullptr);
    ~TAsyncResim() override;

    QString Url() const { return FUrl; }
    void SetUrl(const QString &deger);

    const QImage &Resim() const { return m_resim; }
    bool Yukleniyor() const { return !m_yanit.isNull(); }

    // Decodes `icerik` by the content type's part after its first six characters, in lower case; false
    // (and `hedef` untouched) for an unlisted type or content that does not decode.
    static bool ResimYukle(const QByteArray &icerikTuru, const QByteArray &icerik, QImage &hedef);

    // Answers larger than this are abandoned: a picture never needs more, and a broken host must not
    // make the client buffer without end.
    static constexpr qint64 kEnBuyukYanit = 32 * 1024 * 1024;
    static constexpr qint64 kOkumaParcasi = 256 * 1024;

    // The time a whole download may take, from the request to the last byte. One bound for all of it, not
    // a wait per block: a host that trickles a byte now and then must not keep the control loading.
    static constexpr std::chrono::milliseconds kIndirmeSuresi{30000};
    // Another bound for the downloads started from now on (tests shorten it).
    void SetIndirmeSuresi(std::chrono::milliseconds sure) { m_sure = sure; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void ResimIndir();
    void Geldi(QNetworkReply *yanit);

    QString FUrl;
    QNetworkAccessManager *FHTTPClient; // child: goes with the control, taking its replies along
    QPointer<QNetworkReply> m_yanit;
    QByteArray m_veri; // what has arrived of m_yanit's answer
    bool iptal = false;
    std::chrono::milliseconds m_sure = kIndirmeSuresi;
    QImage m_resim;
    QPixmap m_olcekli; // m_resim scaled for the current size, made on first paint
};

} // namespace zi::ui
