#include "ui/orders/hareket_stok.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/common/izgara.h"
#include "ui/orders/sipariskolonlari.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace zi::ui {

Thareket_stok::Thareket_stok(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , m_baglam(baglam)
{
    setObjectName(QStringLiteral("hareket_stok"));
    setWindowTitle(QStringLiteral("Stok Hareketleri"));
    har = new zi::dataset::Dataset(this);
    har->setObjectName(QStringLiteral("har"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    cxGrid1DBTableView1 = new zi::grid::GridView(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setColumns(zi::ui::StokHareketKolonlari());
    zi::ui::SaltOkunurListe(*cxGrid1DBTableView1, 40, true);
    cxGrid1DBTableView1->setRowIndicator(true);
    cxGrid1DBTableView1->setAlternatingRows(true);
    cxGrid1DBTableView1->setDataset(har);
    dikey->addWidget(cxGrid1DBTableView1, 1);
    auto *serit = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    serit->addStretch(1);
    serit->addWidget(Button1);
    dikey->addLayout(serit);
    connect(Button1, &QPushButton::clicked, this, &Thareket_stok::Button1Click);

    // Laid out for a wide screen; on a smaller one the window keeps inside it, every control reachable.
    QSize boyut(1857, 619);
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        const QRect alan = ekran->availableGeometry();
        boyut = boyut.boundedTo(QSize(alan.width() - 40, alan.height() - 80));
    }
    resize(boyut);
}

bool Thareket_stok::Yukle(int stokno)
{
    const int carino = m_baglam.bilgi->CARINO();
    zi::dataset::Table paket;
    if (!Konus(*m_baglam.bag, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
             paket = c.StokHareketVer(carino, stokno);
         }).Bildir(Bildirim::HataMetniyle))
        return false;
    cxGrid1DBTableView1->beginUpdate();
    har->setData(std::move(paket));
    cxGrid1DBTableView1->endUpdate();
    return true;
}

void Thareket_stok::Button1Click()
{
    close();
}

} // namespace zi::ui
