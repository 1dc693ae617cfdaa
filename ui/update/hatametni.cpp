#include "ui/update/hatametni.h"

namespace zi::ui {

QString IndirmeHatasiMetni(QNetworkReply::NetworkError hata)
{
    switch (hata) {
    case QNetworkReply::NoError:
        return QString();
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("İndirme sunucusu bağlantıyı kabul etmedi.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("İndirme sunucusu bağlantıyı dosya bitmeden kapattı.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("İndirme sunucusunun adresi bulunamadı.");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("İndirme sunucusu zamanında cevap vermedi.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("Ağ bağlantısı kesildi.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("Vekil sunucu üzerinden bağlanılamadı.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("İndirme sunucusuyla güvenli bağlantı kurulamadı.");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("İndirme çok fazla yönlendirildi.");
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("Kurulum dosyası sunucuda bulunamadı.");
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError:
        return QStringLiteral("Kurulum dosyasına erişim izni yok.");
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolUnknownError:
        return QStringLiteral("İndirme sunucusunun cevabı anlaşılamadı.");
    default:
        return QStringLiteral("İndirme tamamlanamadı (ağ hatası %1).").arg(int(hata));
    }
}

QString DosyaHatasiMetni(QFileDevice::FileError hata)
{
    switch (hata) {
    case QFileDevice::NoError:
        return QString();
    case QFileDevice::PermissionsError:
        return QStringLiteral("Bu klasöre yazma izniniz yok.");
    case QFileDevice::ResourceError:
        return QStringLiteral("Diskte yer kalmadı ya da dosya açılamadı.");
    case QFileDevice::WriteError:
        return QStringLiteral("Dosyaya yazılamadı.");
    case QFileDevice::OpenError:
        return QStringLiteral("Dosya açılamadı.");
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
        return QStringLiteral("Eski dosyanın yerine yazılamadı.");
    default:
        return QStringLiteral("Dosya yazılamadı (dosya hatası %1).").arg(int(hata));
    }
}

} // namespace zi::ui
