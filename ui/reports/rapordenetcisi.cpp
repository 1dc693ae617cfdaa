#include "ui/reports/rapordenetcisi.h"

#include "ui/common/mesaj.h"
#include "ui/common/musteritipi.h"
#include "ui/reports/raporform.h"

#include <QAction>
#include <QEventLoop>
#include <QLayout>
#include <QTimer>
#include <functional>

namespace zi::ui {

namespace {

// Lets the event loop run one turn, the user's input held back.
void BirTurBekle()
{
    QEventLoop dongu;
    QTimer::singleShot(1, &dongu, &QEventLoop::quit);
    dongu.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

RaporDenetcisi::RaporDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                               QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    connect(m_k.R1, &QAction::triggered, this, &RaporDenetcisi::R1Click);
}

void RaporDenetcisi::MusteriTipiUygula(qint32 tip)
{
    m_k.R1->setVisible(Gorunum(tip).stokMiktarlariniGorur);
}

void RaporDenetcisi::R1Click()
{
    // Built, styled, laid out at the size it shows in and its buffer's pages written, each in a turn of the
    // event loop of its own, the user's input held back meanwhile: done at once with the showing, they held
    // the window some 15 ms.
    Traporform pencere(m_pencere, m_baglam);
    BirTurBekle();
    pencere.ensurePolished();
    BirTurBekle();
    pencere.EkraniKapla();
    pencere.layout()->activate();
    pencere.winId();
    for (int dilim = 0; BirTurBekle(), pencere.TamponDilimiYaz(dilim); ++dilim) {
    }
    ModalGoster(pencere);
}

} // namespace zi::ui
