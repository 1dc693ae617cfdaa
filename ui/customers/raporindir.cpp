#include "ui/customers/raporindir.h"

#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/istem.h"
#include "server/shared/klasor.h"

#include <QDesktopServices>
#include <QDir>
#include <QSaveFile>
#include <QUrl>
#include <exception>
#include <utility>

namespace zi::ui {

namespace {

PdfAcici &KayitliPdfAcici()
{
    static PdfAcici acici;
    return acici;
}

void RaporHatasiGoster(const QString &metin)
{
    MesajGoster(metin, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

QString RaporYolu(const QString &klasor, int raporno, int carino)
{
    if (klasor.isEmpty())
        return {};
    return QDir(klasor).filePath(QStringLiteral("rapor%1.pdf").arg(qint64(raporno) + carino));
}

QString RaporKaydet(TStream *akis, std::int64_t boy, const QString &yol)
{
    if (!akis)
        return QStringLiteral("Rapor alınamadı: sunucu rapor göndermedi.");
    if (boy == 0)
        return QStringLiteral("Rapor alınamadı: sunucu boş bir rapor gönderdi.");
    akis->seek(0);
    QByteArray tampon(qsizetype(akis->size()), Qt::Uninitialized);
    tampon.resize(qsizetype(akis->read(tampon.data(), tampon.size())));
    if (tampon.size() != boy)
        return QStringLiteral("Rapor alınamadı: sunucunun bildirdiği %1 bayt yerine %2 bayt geldi.")
            .arg(boy)
            .arg(tampon.size());
    // Written beside the earlier file and put in its place only when whole.
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(tampon) != tampon.size() || !dosya.commit())
        return QStringLiteral("Rapor kaydedilemedi: %1\n%2")
            .arg(QDir::toNativeSeparators(yol), dosya.errorString());
    return {};
}

bool RaporGoster(const zi::rpc::Connection &bag, const TSonucBilgisi &bilgi, const RaporIstegi &istek)
{
    const QString klasor = BelgelerKlasoruAl();
    const QString yol = RaporYolu(klasor, istek.raporno, istek.carino);
    if (yol.isEmpty()) {
        RaporHatasiGoster(QStringLiteral("Belgeler klasörü bulunamadı; rapor kaydedilemez."));
        return false;
    }
    if (!QDir().mkpath(klasor)) {
        RaporHatasiGoster(
            QStringLiteral("Belgeler klasörü oluşturulamadı: %1").arg(QDir::toNativeSeparators(klasor)));
        return false;
    }
    const int idno = bilgi.Sirano();
    QString hata;
    // The connection opened once; a failure to open it is told by its error's text. What goes wrong with
    // the report itself is caught here and told as the report's failure.
    const KonusmaSonucu sonuc = Konus(bag, Acilis::TekSefer, [&](TServerMethods1Client &c) {
        // The report number goes as the section too, and the user's serial as the id.
        try {
            std::int64_t boy = 0;
            TStream *akis = c.RaporGetir(istek.raporno, istek.raporno, idno, istek.carino, istek.saticiadi,
                                         istek.tarih1, istek.tarih2, boy);
            hata = RaporKaydet(akis, boy, yol);
        } catch (const std::exception &e) {
            hata = QStringLiteral("Rapor alınamadı: ") + QString::fromUtf8(e.what());
        }
    });
    if (!sonuc.Bildir(Bildirim::HataMetniyle))
        return false;
    if (!hata.isEmpty()) {
        RaporHatasiGoster(hata);
        return false;
    }
    if (!PdfAc(yol)) {
        RaporHatasiGoster(
            QStringLiteral("Rapor kaydedildi, ancak açılamadı: %1").arg(QDir::toNativeSeparators(yol)));
        return false;
    }
    return true;
}

PdfAciciKapsami::PdfAciciKapsami(PdfAcici acici)
    : m_onceki(std::exchange(KayitliPdfAcici(), std::move(acici)))
{}

PdfAciciKapsami::~PdfAciciKapsami()
{
    KayitliPdfAcici() = std::move(m_onceki);
}

bool PdfAc(const QString &yol)
{
    if (KayitliPdfAcici())
        return KayitliPdfAcici()(yol);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

} // namespace zi::ui
