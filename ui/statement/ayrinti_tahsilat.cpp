#include "ui/statement/ayrinti_tahsilat.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/results.h"
#include "server/conversation/konusma.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"
#include "server/shared/klasor.h"
#include "ui/common/excelkaydet.h"
#include "ui/common/izgara.h"
#include "ui/statement/ekstrekolonlari.h"
#include "ui/statement/makbuz.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zi::ui {

namespace {

void Uyar(const QString &metin)
{
    MesajGoster(metin, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , con(baglam.bag)
{
    setObjectName(QStringLiteral("ayrinti_tahsilat"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntı"));
    TAH = new zi::dataset::Dataset(this);
    TAH->setObjectName(QStringLiteral("TAH"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    cxGrid2 = new zi::grid::GridView(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setColumns(zi::ui::TahsilatKolonlari());
    zi::ui::SaltOkunurListe(*cxGrid2, 40, true);
    cxGrid2->setLook(QStringLiteral("VS2010"));
    cxGrid2->setDataset(TAH);
    dikey->addWidget(cxGrid2, 1);
    auto *serit = new QHBoxLayout;
    belgeyaz = new QPushButton(QStringLiteral("PDF Al"), this);
    belgeyaz->setObjectName(QStringLiteral("belgeyaz"));
    belgeyaz->hide();
    Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    serit->addWidget(belgeyaz);
    serit->addStretch(1);
    serit->addWidget(Button2);
    serit->addWidget(Kapat);
    dikey->addLayout(serit);
    connect(belgeyaz, &QPushButton::clicked, this, &Tayrinti_tahsilat::belgeyazClick);
    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_tahsilat::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_tahsilat::Button2Click);

    // Laid out at 1064 × 529; a smaller screen keeps the whole window, every control reachable.
    QSize boyut(1064, 529);
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        const QRect alan = ekran->availableGeometry();
        boyut = boyut.boundedTo(QSize(alan.width() - 40, alan.height() - 80));
    }
    resize(boyut);
}

bool Tayrinti_tahsilat::Yukle(int idno)
{
    int n = 0;
    zi::dataset::Table satirlar;
    const KonusmaSonucu sonuc = Konus(*con, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
        if (const TDBXReader *okuyucu = c.Tahsilat(idno))
            satirlar = okuyucu->table().clone();
        n = c.SanalposSiranoVer(idno);
    });
    if (sonuc.Sonuc() == KonusmaSonucu::Durum::Hata) {
        sonuc.Bildir(Bildirim::HataMetniyle);
        return false;
    }
    // Rows that could not be loaded leave the window empty, without "PDF Al".
    if (sonuc) {
        cxGrid2->beginUpdate();
        TAH->setData(std::move(satirlar));
        cxGrid2->endUpdate();
    }
    EnIyile();
    sirano = n;
    belgeyaz->setVisible(n > 0);
    return true;
}

void Tayrinti_tahsilat::EnIyile()
{
    zi::ui::FloatAlanlariBicimle(*TAH);
}

void Tayrinti_tahsilat::belgeyazClick()
{
    if (sirano <= 0)
        return;
    const QString klasor = BelgelerKlasoruAl();
    if (klasor.isEmpty()) {
        Uyar(QStringLiteral("Belgeler klasörü bulunamadı; ödeme dekontu kaydedilemedi !"));
        return;
    }
    const QString yol = MakbuzYolu(klasor, sirano);
    const int no = sirano;
    std::optional<QByteArray> baytlar;
    bool acildi = false;
    const KonusmaSonucu sonuc = Konus(*con, Acilis::TekSefer, [&](TServerMethods1Client &c) {
        acildi = true;
        std::int64_t boy = 0;
        if (zi::rpc::ByteStream *akis = c.SAnalPosPdfVer(no, boy))
            baytlar = MakbuzOku(*akis, boy);
    });
    // A connection that could not be opened stops the download with its own text. An error while the
    // receipt is fetched is not shown: the receipt has not come whole, as when it came short.
    if (!acildi) {
        sonuc.Bildir(Bildirim::HataMetniyle);
        return;
    }
    // What was saved before stays until a whole receipt replaces it.
    if (!baytlar) {
        Uyar(QStringLiteral("Ödeme dekontu eksik geldi; dosya kaydedilmedi. Lütfen tekrar deneyin !"));
        return;
    }
    // The write ends with a flush to the disk, which may take long: it runs off the GUI thread.
    QString hata;
    bool yazildi = false;
    GirdiTutarakCalistir([&] {
        QDir().mkpath(klasor); // a home without its documents folder yet
        yazildi = MakbuzYaz(*baytlar, yol, &hata);
    });
    if (!yazildi) {
        Uyar(QStringLiteral("Ödeme dekontu kaydedilemedi: %1\n%2").arg(yol, hata));
        return;
    }
    if (!BelgeAc(yol))
        Uyar(QStringLiteral("Ödeme dekontu kaydedildi ancak açılamadı: %1").arg(yol));
}

void Tayrinti_tahsilat::KapatClick()
{
    close();
}

void Tayrinti_tahsilat::Button2Click()
{
    zi::ui::ExcelKaydet(*cxGrid2);
}

} // namespace zi::ui
