#include "ui/statement/ayrinti_tahsilat.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/results.h"
#include "server/shared/istem.h"
#include "server/shared/klasor.h"
#include "ui/common/excelkaydet.h"
#include "ui/common/izgara.h"
#include "ui/common/tekkonusma.h"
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

void uyar(const QString &metin)
{
    MesajGoster(metin, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget *AOwner)
    : QDialog(AOwner)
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

void Tayrinti_tahsilat::EnIyile()
{
    zi::ui::FloatAlanlariBicimle(*TAH);
}

void Tayrinti_tahsilat::belgeyazClick()
{
    if (!con || sirano <= 0)
        return;
    const QString klasor = BelgelerKlasoruAl();
    if (klasor.isEmpty()) {
        uyar(QStringLiteral("Belgeler klasörü bulunamadı; ödeme dekontu kaydedilemedi !"));
        return;
    }
    const QString yol = MakbuzYolu(klasor, sirano);
    const int no = sirano;
    std::optional<QByteArray> baytlar;
    try {
        TekAcilistaKonus(*con, [&](TServerMethods1Client &c) {
            std::int64_t boy = 0;
            if (zi::rpc::ByteStream *akis = c.SAnalPosPdfVer(no, boy))
                baytlar = MakbuzOku(*akis, boy);
        });
    } catch (...) {
        HataGoster(std::current_exception());
        return;
    }
    // What was saved before stays until a whole receipt replaces it.
    if (!baytlar) {
        uyar(QStringLiteral("Ödeme dekontu eksik geldi; dosya kaydedilmedi. Lütfen tekrar deneyin !"));
        return;
    }
    QString hata;
    QDir().mkpath(klasor); // a home without its documents folder yet
    if (!MakbuzYaz(*baytlar, yol, &hata)) {
        uyar(QStringLiteral("Ödeme dekontu kaydedilemedi: %1\n%2").arg(yol, hata));
        return;
    }
    if (!BelgeAc(yol))
        uyar(QStringLiteral("Ödeme dekontu kaydedildi ancak açılamadı: %1").arg(yol));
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
