#include "ui/balances/bakiyedenetcisi.h"

#include "server/data/baglantiu.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/common/mesaj.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

BakiyeDenetcisi::BakiyeDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent)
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
}

Tbakiyesiparisler *BakiyeDenetcisi::yeniDiyalog(QWidget *sahip, bool sekmede)
{
    auto *d = new Tbakiyesiparisler(sahip);
    d->bagim = m_ortam.bagc;
    d->bilgi = m_ortam.sbilgi;
    const qint32 tip = m_ortam.sbilgi ? m_ortam.sbilgi->MusteriTipi() : 0;
    if (tip == 2) {
        d->KolonGoster(QStringLiteral("ILKFIYAT"), true);
        d->F1->setVisible(true);
    }
    if (tip == 1 || tip == 2) {
        d->KolonGoster(QStringLiteral("ELDEKI"), true);
        if (sekmede) {
            d->KolonGoster(QStringLiteral("ALINANSIPARIS"), true);
            d->KolonGoster(QStringLiteral("VERILENSIPARIS"), true);
        }
    }
    if (tip == 3)
        d->KolonGoster(QStringLiteral("DURUM"), false);
    return d;
}

void BakiyeDenetcisi::sTabbakiyelerShow()
{
    if (!m_k.sTabbakiyeler || !m_k.benimbakiyesiparisler)
        return;
    // A showing while the last dialog still stands (a hide that never came) replaces it.
    sTabbakiyelerHide();
    Tbakiyesiparisler *d = yeniDiyalog(m_k.sTabbakiyeler, true);
    *m_k.benimbakiyesiparisler = d;
    // Embedded: no border, no "Kapat", filling the tab sheet as it grows and shrinks.
    d->setWindowFlags(Qt::Widget);
    d->Button1->hide();
    d->hide(); // until its list is in: the layout would show it on its own
    m_k.sTabbakiyeler->layout()->addWidget(d);
    d->BakiyeAlalim();
    // A list that could not be loaded is not shown; the tab stays empty until it is shown again.
    if (d->Yuklendi())
        d->show();
}

void BakiyeDenetcisi::sTabbakiyelerHide()
{
    if (!m_k.benimbakiyesiparisler)
        return;
    QPointer<QDialog> d = *m_k.benimbakiyesiparisler;
    *m_k.benimbakiyesiparisler = nullptr;
    if (d) {
        d->hide();
        // Later, not now: the hide may come while one of the dialog's own handlers is still on the stack.
        d->deleteLater();
    }
}

void BakiyeDenetcisi::SipariBakiyeleriniz1Click()
{
    std::unique_ptr<Tbakiyesiparisler> d(yeniDiyalog(m_ortam.pencere, false));
    d->BakiyeAlalim();
    if (!d->Yuklendi())
        return;
    d->Goster();
    ModalGoster(*d);
}
