#include "ui/common/asyncresim.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QTimer>

namespace zi::ui {

TAsyncResim::TAsyncResim(QWidget *AOwner)
    : QWidget(AOwner)
    , FHTTPClient(new QNetworkAccessManager(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

TAsyncResim::~TAsyncResim()
{
    iptal = true;
    if (m_yanit) {
        m_yanit->disconnect(this);
        m_yanit->abort();
    }
}

void TAsyncResim::SetUrl(const QString &deger)
{
    if (deger == FUrl)
        return;
    FUrl = deger;
    ResimIndir();
}

void TAsyncResim::ResimIndir()
{
    // Only the latest address may set the picture, an empty one included: an older answer arriving late
    // would show the previous item's picture.
    if (m_yanit) {
        m_yanit->disconnect(this);
        m_yanit->abort();
        m_yanit->deleteLater();
        m_yanit = nullptr;
    }
    m_veri.clear();
    if (FUrl.isEmpty())
        return;
    QNetworkReply *yanit = FHTTPClient->get(QNetworkRequest(QUrl(FUrl)));
    m_yanit = yanit;
    // The answer is taken in as it arrives and the reply holds little of its own, so a host that streams
    // without end is cut off at the limit instead of filling the memory.
    yanit->setReadBufferSize(kOkumaParcasi);
    connect(yanit, &QNetworkReply::readyRead, this, [this, yanit] {
        m_veri += yanit->readAll();
        if (iptal || m_veri.size() > kEnBuyukYanit) {
            m_veri.clear();
            yanit->disconnect(this);
            yanit->abort();
            yanit->deleteLater();
            m_yanit = nullptr;
        }
    });
    connect(yanit, &QNetworkReply::finished, this, [this, yanit] { Geldi(yanit); });
    // Tied to the reply, so it goes when the reply does; aborting ends the reply as a failed one.
    QTimer::singleShot(m_sure, yanit, [yanit] { yanit->abort(); });
}

void TAsyncResim::Geldi(QNetworkReply *yanit)
{
    yanit->deleteLater();
    if (m_yanit == yanit)
        m_yanit = nullptr;
    // A failed request keeps the picture, even when part of one came: a download cut off at its time
    // would otherwise show as much of the picture as had arrived.
    if (iptal || yanit->error() != QNetworkReply::NoError) {
        m_veri.clear();
        return;
    }
    const QByteArray icerik = m_veri + yanit->readAll();
    m_veri.clear();
    if (icerik.isEmpty() || icerik.size() > kEnBuyukYanit)
        return;
    if (ResimYukle(yanit->rawHeader("Content-Type"), icerik, m_resim)) {
        m_olcekli = QPixmap();
        update();
    }
}

bool TAsyncResim::ResimYukle(const QByteArray &icerikTuru, const QByteArray &icerik, QImage &hedef)
{
    const QByteArray tur = icerikTuru.mid(6).toLower();
    QByteArray bicim;
    if (tur == "png")
        bicim = "PNG";
    else if (tur == "bmp")
        bicim = "BMP";
    else if (tur == "jpeg" || tur == "jpg")
        bicim = "JPEG";
    else
        return false;

    QBuffer tampon;
    tampon.setData(icerik);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon, bicim);
    okuyucu.setAutoDetectImageFormat(false); // the header chose the decoder; other content fails
    QImage yeni;
    if (!okuyucu.read(&yeni) || yeni.isNull())
        return false;
    hedef = std::move(yeni);
    return true;
}

void TAsyncResim::paintEvent(QPaintEvent *)
{
    if (m_resim.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSize boy = m_resim.size().scaled(size(), Qt::KeepAspectRatio);
    if (m_olcekli.size() != boy)
        m_olcekli = QPixmap::fromImage(m_resim.scaled(boy, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QPainter p(this);
    p.drawPixmap((width() - boy.width()) / 2, (height() - boy.height()) / 2, m_olcekli);
}

} // namespace zi::ui
