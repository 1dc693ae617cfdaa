#include "ui/orders/ayrinti_siparis.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/balances/siparisaltpaneli.h"
#include "ui/common/excelkaydet.h"
#include "ui/common/izgara.h"
#include "ui/orders/sipariskolonlari.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zi::ui {

Tayrinti_siparis::Tayrinti_siparis(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , asagi(std::make_unique<TSiparisDipAyrinti>())
    , m_baglam(baglam)
{
    setObjectName(QStringLiteral("ayrinti_siparis"));
    setWindowTitle(QStringLiteral("Sipariş Ayrıntısı"));
    sepet = new zi::dataset::Dataset(this);
    sepet->setObjectName(QStringLiteral("sepet"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    cxGrid2 = new zi::grid::GridView(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setColumns(zi::ui::SiparisAyrintiKolonlari());
    zi::ui::SaltOkunurListe(*cxGrid2, 40, true);
    cxGrid2->setLook(QStringLiteral("VS2010"));
    cxGrid2->setDataset(sepet);
    dikey->addWidget(cxGrid2, 1);
    Panel1 = new TSiparisAltPaneli(this);
    dikey->addWidget(Panel1);
    Button1 = Panel1->Button1;
    Button2 = Panel1->Button2;
    connect(Button1, &QPushButton::clicked, this, &Tayrinti_siparis::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_siparis::Button2Click);
    connect(cxGrid2, &zi::grid::GridView::resized, this, &Tayrinti_siparis::cxGrid2Resize);
}

Tayrinti_siparis::~Tayrinti_siparis() = default;

bool Tayrinti_siparis::Yukle(int idno)
{
    const int carino = m_baglam.bilgi->CARINO();
    zi::dataset::Table satirlar;
    // Without the lines there is nothing to show: the footer is not asked for then.
    if (!Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
             if (const TDBXReader *okuyucu = c.SiparisAyrintisi2(carino, idno))
                 satirlar = okuyucu->table().clone();
         }).Bildir(Bildirim::HataMetniyle))
        return false;
    TSiparisDipAyrinti dip;
    const KonusmaSonucu dipSonucu =
        Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
            if (const TSiparisDipAyrinti *gelen = c.SiparisAytintisiDip(0, idno))
                dip.Kopyala(*gelen);
        });
    if (dipSonucu.Sonuc() == KonusmaSonucu::Durum::Hata) {
        dipSonucu.Bildir(Bildirim::HataMetniyle);
        return false;
    }
    cxGrid2->beginUpdate();
    sepet->setData(std::move(satirlar));
    zi::ui::FloatAlanlariBicimle(*sepet);
    cxGrid2->endUpdate();
    asagi->Kopyala(dip);
    SepetHesapla();
    return true;
}

void Tayrinti_siparis::SepetHesapla()
{
    Panel1->ToplamYaz(SiparisToplamlariHesapla(sepet->table()));
    SiparisBilgileriYaz();
}

void Tayrinti_siparis::SiparisBilgileriYaz()
{
    Panel1->DipYaz(*asagi, true);
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect alan = ekran->availableGeometry();
    setGeometry(alan.left() + 50, y(), alan.width() - 100, alan.height() - 150);
}

void Tayrinti_siparis::Button1Click()
{
    close();
}

void Tayrinti_siparis::Button2Click()
{
    zi::ui::ExcelKaydet(*cxGrid2);
}

void Tayrinti_siparis::cxGrid2Resize()
{
    cxGrid2->beginUpdate();
    cxGrid2->sizeColumnsByWeight();
    cxGrid2->endUpdate();
}

} // namespace zi::ui
