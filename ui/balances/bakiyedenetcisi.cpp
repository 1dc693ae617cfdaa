#include "ui/balances/bakiyedenetcisi.h"

#include "server/data/baglantiu.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/common/mesaj.h"
#include "ui/common/musteritipi.h"
#include "ui/common/sekmeolaylari.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace zi::ui {

BakiyeDenetcisi::BakiyeDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                 QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    if (m_k.SipariBakiyeleriniz1)
        connect(m_k.SipariBakiyeleriniz1, &QAction::triggered, this,
                &BakiyeDenetcisi::SipariBakiyeleriniz1Click);
    if (m_k.sTabbakiyeler && !m_k.sTabbakiyeler->layout()) {
        auto *l = new QVBoxLayout(m_k.sTabbakiyeler);
        l->setContentsMargins(0, 0, 0, 0);
    }
    if (m_k.sPageControl1 && m_k.sTabbakiyeler)
        zi::ui::SekmeOlaylariniDinle(
            *m_k.sPageControl1, *m_k.sTabbakiyeler, *this, [this] { sTabbakiyelerShow(); },
            [this] { sTabbakiyelerHide(); });
    connect(&m_yukleyici, &SekmeYukleyici::bitti, this, [this] {
        if (std::exchange(m_yuklemeBekliyor, false))
            SekmedekiniYukle();
    });
}

Tbakiyesiparisler *BakiyeDenetcisi::YeniDiyalog(QWidget *sahip, bool sekmede)
{
    auto *d = new Tbakiyesiparisler(sahip, m_baglam);
    const TipGorunumu &gorunum = Gorunum(m_baglam.bilgi->MusteriTipi());
    if (gorunum.fiyatlariDegistirir) {
        d->KolonGoster(QStringLiteral("ILKFIYAT"), true);
        d->F1->setVisible(true);
    }
    if (gorunum.stokMiktarlariniGorur) {
        d->KolonGoster(QStringLiteral("ELDEKI"), true);
        if (sekmede) {
            d->KolonGoster(QStringLiteral("ALINANSIPARIS"), true);
            d->KolonGoster(QStringLiteral("VERILENSIPARIS"), true);
        }
    }
    if (!gorunum.durumuGorur)
        d->KolonGoster(QStringLiteral("DURUM"), false);
    return d;
}

void BakiyeDenetcisi::sTabbakiyelerShow()
{
    if (!m_k.sTabbakiyeler)
        return;
    // A showing while the last dialog still stands (a hide that never came) replaces it.
    sTabbakiyelerHide();
    Tbakiyesiparisler *d = YeniDiyalog(m_k.sTabbakiyeler, true);
    benimbakiyesiparisler = d;
    // Embedded: no border, no "Kapat", filling the tab sheet as it grows and shrinks.
    d->setWindowFlags(Qt::Widget);
    d->Button1->hide();
    d->hide(); // until its list is in: the layout would show it on its own
    m_k.sTabbakiyeler->layout()->addWidget(d);
    SekmedekiniYukle();
}

void BakiyeDenetcisi::SekmedekiniYukle()
{
    const QPointer<Tbakiyesiparisler> d = benimbakiyesiparisler;
    if (!d)
        return;
    const bool basladi = m_yukleyici.Yukle({
        .getir = d->BakiyeGetirici(),
        .uygula =
            [d](zi::dataset::Table &&satirlar) {
                if (d)
                    d->BakiyeleriYaz(std::move(satirlar));
            },
        // A list that could not be loaded is not shown; the tab stays empty until it is shown again.
        .yuklendi =
            [this, d](int) {
                if (d && d == benimbakiyesiparisler)
                    d->show();
            },
    });
    if (!basladi)
        m_yuklemeBekliyor = true;
}

void BakiyeDenetcisi::sTabbakiyelerHide()
{
    QPointer<Tbakiyesiparisler> d = benimbakiyesiparisler;
    benimbakiyesiparisler = nullptr;
    if (d) {
        d->hide();
        // Out of the tab at once, so that the tab holds only the dialog it shows; freed later, not now: the
        // hide may come while one of the dialog's own handlers is still on the stack.
        d->setParent(nullptr);
        d->deleteLater();
    }
}

void BakiyeDenetcisi::SipariBakiyeleriniz1Click()
{
    std::unique_ptr<Tbakiyesiparisler> d(YeniDiyalog(m_pencere, false));
    d->BakiyeAlalim();
    if (!d->Yuklendi())
        return;
    d->Goster();
    ModalGoster(*d);
}

} // namespace zi::ui
