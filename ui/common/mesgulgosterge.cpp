#include "ui/common/mesgulgosterge.h"

#include "ui/common/simgeler.h"

namespace zi::ui {

TMesgulGosterge::TMesgulGosterge(QWidget *parent, int boyut)
    : QLabel(parent)
    , m_boyut(boyut)
{
    setFixedSize(boyut, boyut);
    m_zamanlayici.setInterval(80);
    connect(&m_zamanlayici, &QTimer::timeout, this, &TMesgulGosterge::Ilerle);
    setPixmap(zi::ui::MesgulKaresi(0, m_boyut));
    QLabel::hide();
}

void TMesgulGosterge::showEvent(QShowEvent *e)
{
    QLabel::showEvent(e);
    m_zamanlayici.start();
}

void TMesgulGosterge::hideEvent(QHideEvent *e)
{
    // Hidden animations cost nothing: the timer only runs while one is seen.
    m_zamanlayici.stop();
    QLabel::hideEvent(e);
}

void TMesgulGosterge::Ilerle()
{
    m_adim = (m_adim + 1) % 12;
    setPixmap(zi::ui::MesgulKaresi(m_adim, m_boyut));
}

} // namespace zi::ui
