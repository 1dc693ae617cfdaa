#include "ui/orders/tumsiparisler.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/common/excelkaydet.h"
#include "ui/common/izgara.h"
#include "ui/orders/sipariskolonlari.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zi::ui {

Ttumsiparisler::Ttumsiparisler(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , bagim(baglam.bag->clone())
    , bilgi(baglam.bilgi)
{
    setObjectName(QStringLiteral("tumsiparisler"));
    setWindowTitle(QStringLiteral("Sipariş Hareketleri"));
    bakiyesepet = new zi::dataset::Dataset(this);
    bakiyesepet->setObjectName(QStringLiteral("bakiyesepet"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    cxGrid1 = new zi::grid::GridView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setColumns(zi::ui::TumSiparisKolonlari());
    zi::ui::SaltOkunurListe(*cxGrid1, 40, true);
    cxGrid1->setLook(QStringLiteral("VS2010"));
    cxGrid1->setAutoColumnWidth(true);
    cxGrid1->setDataset(bakiyesepet);
    dikey->addWidget(cxGrid1, 1);
    auto *serit = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    serit->addStretch(1);
    serit->addWidget(Button2);
    serit->addWidget(Button1);
    dikey->addLayout(serit);
    connect(Button1, &QPushButton::clicked, this, &Ttumsiparisler::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Ttumsiparisler::Button2Click);
}

Ttumsiparisler::~Ttumsiparisler() = default;

bool Ttumsiparisler::Getir()
{
    const int carino = bilgi->CARINO();
    const int stok = stokno;
    zi::dataset::Table tablo;
    if (!Konus(*bagim, Acilis::TekSefer, [&](TServerMethods1Client &c) {
             if (const TDBXReader *okuyucu = c.TumSiparislerVer(carino, stok))
                 tablo = okuyucu->table().clone();
         }).Bildir(Bildirim::HataMetniyle))
        return false;
    cxGrid1->beginUpdate();
    bakiyesepet->setData(std::move(tablo));
    zi::ui::FloatAlanlariBicimle(*bakiyesepet);
    cxGrid1->endUpdate();
    return true;
}

void Ttumsiparisler::Goster()
{
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect alan = ekran->availableGeometry();
    setGeometry(alan.left() + 50, alan.top() + 50, alan.width() - 100, alan.height() - 150);
}

void Ttumsiparisler::KolonGoster(const QString &alan, bool acik)
{
    cxGrid1->setColumnVisible(alan, acik);
    cxGrid1->setColumnOffered(alan, acik);
}

void Ttumsiparisler::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The columns fit the width the grid has once the window stands, not the one it was laid out with.
    QTimer::singleShot(0, cxGrid1, [g = cxGrid1] { g->setAutoColumnWidth(true); });
}

void Ttumsiparisler::Button1Click()
{
    close();
}

void Ttumsiparisler::Button2Click()
{
    zi::ui::ExcelKaydet(*cxGrid1);
}

} // namespace zi::ui
