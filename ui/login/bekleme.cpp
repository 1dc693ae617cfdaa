#include "bekleme.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int kNokta = 12;
}

BeklemeGostergesi::BeklemeGostergesi(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_zaman.setInterval(80);
    connect(&m_zaman, &QTimer::timeout, this, [this] {
        m_adim = (m_adim + 1) % kNokta;
        update();
    });
}

void BeklemeGostergesi::baslat()
{
    m_zaman.start();
}

void BeklemeGostergesi::durdur()
{
    m_zaman.stop();
}

void BeklemeGostergesi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal yaricap = qMin(width(), height()) / 2.0;
    const qreal nokta = yaricap / 5.0;
    p.translate(width() / 2.0, height() / 2.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kNokta; ++i) {
        // The dot at the current step is solid; the ones behind it fade out.
        const int geride = (m_adim - i + kNokta) % kNokta;
        QColor renk(200, 16, 32);
        renk.setAlphaF(1.0 - geride / qreal(kNokta));
        p.setBrush(renk);
        const qreal aci = 2 * M_PI * i / kNokta;
        const QPointF merkez(std::cos(aci) * (yaricap - nokta), std::sin(aci) * (yaricap - nokta));
        p.drawEllipse(merkez, nokta, nokta);
    }
}
