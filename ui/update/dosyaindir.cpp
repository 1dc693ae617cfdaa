#include "ui/update/dosyaindir.h"

#include "server/shared/bitir.h"
#include "ui/common/mesaj.h"
#include "ui/common/yazitipleri.h"
#include "ui/config/uclar.h"
#include "ui/update/hatametni.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace zi::ui {

namespace {

const QString kDosyaAdi = QStringLiteral("ZirurIrizoSetup.exe");
const QString kYol = QStringLiteral("/exe/ZirurIrizoSetup.exe");
const QString kBaskaSunucu = QStringLiteral("İndirme başka bir sunucuya yönlendirildi.");

QString KlasorSec()
{
    for (const QString &aday : {QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                QDir::homePath(), QDir::tempPath()}) {
        if (!aday.isEmpty() && aday != QLatin1String("/"))
            return aday;
    }
    return QDir::tempPath();
}

// How much of the body's start is kept to tell a page sent without a type.
constexpr qsizetype kBasBoyu = 512;

// Whether a body begins as a web page does.
bool SayfaBasi(const QByteArray &bas)
{
    QByteArray b = bas.startsWith("\xEF\xBB\xBF") ? bas.mid(3) : bas;
    b = b.trimmed().left(14).toLower();
    return b.startsWith("<!doctype html") || b.startsWith("<html");
}

} // namespace

std::unique_ptr<Tdosyaindir> Tdosyaindir::Yeni(QWidget *AOwner, int _y)
{
    return std::unique_ptr<Tdosyaindir>(new Tdosyaindir(AOwner, _y));
}

Tdosyaindir::Tdosyaindir(QWidget *AOwner, int _y)
    : QDialog(AOwner)
{
    setObjectName(QStringLiteral("dosyaindir"));
    setWindowTitle(QStringLiteral("Dosya İndir"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(543, 309);
    setFont(YerlesimYazisi(QStringLiteral("Tahoma"), 11));

    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    kutu->setSpacing(0);

    sLabel1 = new QLabel(this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setFont(YerlesimYazisi(QStringLiteral("Tahoma"), 27));
    QPalette p = sLabel1->palette();
    p.setColor(QPalette::WindowText, QColor(0x43, 0x4C, 0x58));
    sLabel1->setPalette(p);
    sLabel1->setAlignment(Qt::AlignCenter);
    sLabel1->setWordWrap(true);
    sLabel1->setContentsMargins(3, 3, 3, 3);
    sLabel1->setText(QStringLiteral("ZirurIrizo B2B Programının\nYeni versiyonu indirilecektir\n"
                                    "Lütfen Bekleyiniz...!\nVersion: ") +
                     QString::number(_y) + QLatin1Char('-') + QString::number(zi::config::ProgramSurumu()));
    kutu->addWidget(sLabel1, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(58);
    auto *panelKutu = new QVBoxLayout(Panel1);
    panelKutu->setContentsMargins(0, 0, 0, 0);
    panelKutu->setSpacing(0);
    bilgi = new QLabel(QStringLiteral("bilgi"), Panel1);
    bilgi->setObjectName(QStringLiteral("bilgi"));
    bilgi->setFixedHeight(16);
    bilgi->setFont(YerlesimYazisi(QStringLiteral("Tahoma"), 13, true));
    panelKutu->addWidget(bilgi);
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panelKutu->addWidget(ProgressBar1, 1);
    kutu->addWidget(Panel1);
}

Tdosyaindir::~Tdosyaindir()
{
    if (m_yanit) {
        m_yanit->disconnect(this);
        m_yanit->abort();
    }
}

QString Tdosyaindir::KurulumDosyasiYolu()
{
    return KlasorSec() + QLatin1Char('/') + kDosyaAdi;
}

QString Tdosyaindir::IlerlemeMetni(qint64 okunan, qint64 boy, const QLocale &yerel)
{
    QLocale l = yerel;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    const double yuzde = double(okunan) / double(boy) * 100.0;
    const double okunanMb = double(okunan) / 1024.0 / 1024.0;
    const double toplamMb = double(boy) / 1024.0 / 1024.0;
    return QStringLiteral("Bilgi: %") + l.toString(yuzde, 'f', 2) + QStringLiteral("  İndirilen: ") +
           l.toString(okunanMb, 'f', 2) + QLatin1Char('/') + l.toString(toplamMb, 'f', 2) +
           QStringLiteral(" Mb");
}

void Tdosyaindir::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    // Started from the event loop, so the window is painted before the download begins.
    QTimer::singleShot(0, this, &Tdosyaindir::FormActivate);
}

void Tdosyaindir::closeEvent(QCloseEvent *olay)
{
    // The old client is of no use once the download has begun; the window goes with the program's end.
    if (m_indiriyor) {
        olay->ignore();
        return;
    }
    QDialog::closeEvent(olay);
}

void Tdosyaindir::reject()
{
    if (!m_indiriyor)
        QDialog::reject();
}

void Tdosyaindir::FormActivate()
{
    KurulumIndir();
}

void Tdosyaindir::KurulumIndir()
{
    if (basladi)
        return;
    basladi = true;

    const QString yol = KurulumDosyasiYolu();
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile::remove(yol); // a copy that cannot be removed shows up when the new one is written
    m_dosya = std::make_unique<QSaveFile>(yol);
    if (!m_dosya->open(QIODevice::WriteOnly)) {
        DosyaHatasi(DosyaHatasiMetni(m_dosya->error()));
        return;
    }

    m_ag = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest istek(zi::config::IndirmeAdresi(kYol));
    istek.setTransferTimeout(60000);
    // Another host's file is never started as ours: only redirects within the download host are followed.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    istek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    istek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    istek.setRawHeader("Accept",
                       "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,"
                       "*/*;q=0.8");
    // The file is asked for as it is: a compressed answer loses its length in the network layer, which
    // then passes a body cut short as complete, and a setup program must be known to be whole.
    istek.setRawHeader("Accept-Encoding", "identity");
    istek.setRawHeader("Accept-Language", "en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4");
    istek.setRawHeader("User-Agent",
                       "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                       "Gecko) Chrome/60.0.3112.32 Safari/537.36");

    m_indiriyor = true;
    m_yanit = m_ag->get(istek);
    m_okunan = 0;
    m_bas.clear();
    connect(m_yanit, &QNetworkReply::readyRead, this, [this] {
        if (!m_dosya || !m_yanit)
            return;
        // Written as it arrives: the whole setup program is never held in memory.
        ParcaYaz(m_yanit->readAll());
        // Counted here rather than from the reply's own progress signal, which is held back for a while
        // after the request starts and would leave the bar still on a slow line.
        const QVariant boy = m_yanit->header(QNetworkRequest::ContentLengthHeader);
        NetHTTPClient1ReceiveData(m_okunan, boy.isValid() ? boy.toLongLong() : -1);
    });
    connect(m_yanit, &QNetworkReply::finished, this, &Tdosyaindir::IndirmeBitti);
}

void Tdosyaindir::ParcaYaz(const QByteArray &parca)
{
    m_dosya->write(parca);
    m_okunan += parca.size();
    if (m_bas.size() < kBasBoyu)
        m_bas += parca.left(kBasBoyu - m_bas.size());
}

void Tdosyaindir::NetHTTPClient1ReceiveData(qint64 okunan, qint64 boy)
{
    if (boy <= 0)
        return;
    bilgi->setText(IlerlemeMetni(okunan, boy));
    // The bar counts in bytes while they fit its range, in KiB beyond.
    const int olcek = boy > std::numeric_limits<int>::max() ? 1024 : 1;
    ProgressBar1->setMaximum(int(boy / olcek));
    ProgressBar1->setValue(int(qMin(okunan, boy) / olcek));
}

void Tdosyaindir::IndirmeBitti()
{
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> yanit(
        std::exchange(m_yanit, nullptr), [](QNetworkReply *r) { r->deleteLater(); });
    m_indiriyor = false;

    QString hata;
    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (yanit->error() == QNetworkReply::InsecureRedirectError) {
        hata = kBaskaSunucu;
    } else if (durum.isValid() && (durum.toInt() < 200 || durum.toInt() > 299)) {
        // An error page is not a setup program, whatever the host sends with it.
        hata = QString::number(durum.toInt()) + QLatin1Char(' ') +
               yanit->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    } else if (yanit->error() != QNetworkReply::NoError) {
        hata = IndirmeHatasiMetni(yanit->error());
    } else {
        ParcaYaz(yanit->readAll());
        hata = KurulumDegil(*yanit);
    }
    if (!hata.isEmpty()) {
        m_dosya->cancelWriting();
        m_dosya.reset();
        NetHTTPClient1RequestError(hata.trimmed());
        return;
    }

    if (!m_dosya->commit()) {
        const QString neden = DosyaHatasiMetni(m_dosya->error());
        m_dosya.reset();
        DosyaHatasi(neden);
        return;
    }
    m_dosya.reset();
    KurulumuCalistir();
}

QString Tdosyaindir::KurulumDegil(const QNetworkReply &yanit) const
{
    const QUrl istenen = yanit.request().url();
    const QUrl gelen = yanit.url();
    if (gelen.scheme() != istenen.scheme() || gelen.host() != istenen.host() ||
        gelen.port(80) != istenen.port(80))
        return kBaskaSunucu;
    const QByteArray kodlama = yanit.rawHeader("Content-Encoding").trimmed().toLower();
    if (!kodlama.isEmpty() && kodlama != "identity")
        return QStringLiteral("Sunucu dosyayı sıkıştırarak gönderdi; tam indiği doğrulanamıyor.");
    if (m_okunan == 0)
        return QStringLiteral("Sunucu boş bir dosya gönderdi.");
    // A length, when the host announces one, must be met. A host may stream the file without one (in
    // chunks, whose end the network layer checks, or up to the connection's end): that is taken as it comes.
    const QVariant boy = yanit.header(QNetworkRequest::ContentLengthHeader);
    if (boy.isValid() && m_okunan != boy.toLongLong())
        return QStringLiteral("Dosya eksik indi (%1 / %2 bayt).").arg(m_okunan).arg(boy.toLongLong());
    // What a host sends when something went wrong on its side, or in front of it, is a page or a text. A
    // file sent without a type is taken unless it begins as a page does.
    const QByteArray tur = yanit.header(QNetworkRequest::ContentTypeHeader)
                               .toByteArray()
                               .split(';')
                               .constFirst()
                               .trimmed()
                               .toLower();
    if (tur.startsWith("text/") || tur == "application/xhtml+xml")
        return QStringLiteral("Gelen dosya bir kurulum programı değil (türü: %1).")
            .arg(QString::fromLatin1(tur));
    if (tur.isEmpty() && SayfaBasi(m_bas))
        return QStringLiteral("Gelen dosya bir kurulum programı değil (bir web sayfası).");
    return QString();
}

void Tdosyaindir::DosyaHatasi(const QString &neden)
{
    m_indiriyor = false;
    MesajGoster(QStringLiteral("\"%1\" dosyası yazılamıyor.\n%2").arg(KurulumDosyasiYolu(), neden),
                TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

void Tdosyaindir::KurulumuCalistir()
{
    const QString yol = KurulumDosyasiYolu();
    QFile::setPermissions(yol, QFile::permissions(yol) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    // Started on its own, not as our child: the setup replaces this program, which ends right away.
    if (!QProcess::startDetached(yol, {QStringLiteral("/silent")})) {
        NetHTTPClient1RequestError(QStringLiteral("Kurulum programı başlatılamadı: ") + yol);
        return;
    }
    ProgramiBitir(0);
}

void Tdosyaindir::NetHTTPClient1RequestError(const QString &hata)
{
    MesajGoster(QStringLiteral("Hata Oluştu !\nHata: ") + hata, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                TMsgDlgBtn::mbOK);
    ProgramiBitir(0);
}

} // namespace zi::ui
