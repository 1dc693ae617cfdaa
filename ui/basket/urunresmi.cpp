#include "ui/basket/urunresmi.h"

#include <QPainter>
#include <QPainterPath>

namespace zi::ui {

void UrunResmi::paintEvent(QPaintEvent *olay)
{
    if (!Resim().isNull()) {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
    }
    TAsyncResim::paintEvent(olay);
}

QPixmap YerTutucuResim(QSize boyut)
{
    QPixmap resim(boyut);
    resim.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cizgi(0xb8, 0xb8, 0xb8);
    p.setPen(QPen(cizgi, 2));
    p.drawRect(QRectF(resim.rect()).adjusted(1, 1, -1, -1));

    // A framed landscape: a sun over two hills, the usual sign of a missing picture.
    const int g = std::min(boyut.width(), boyut.height()) / 3;
    const QRectF cerceve(QPointF(boyut.width() / 2.0 - g / 2.0, boyut.height() / 2.0 - g / 2.0 - 12),
                         QSizeF(g, g * 0.75));
    p.drawRoundedRect(cerceve, 4, 4);
    p.setBrush(cizgi);
    p.drawEllipse(QPointF(cerceve.left() + g * 0.72, cerceve.top() + g * 0.2), g * 0.08, g * 0.08);
    QPainterPath tepeler;
    tepeler.moveTo(cerceve.left() + 3, cerceve.bottom() - 3);
    tepeler.lineTo(cerceve.left() + g * 0.35, cerceve.top() + g * 0.35);
    tepeler.lineTo(cerceve.left() + g * 0.55, cerceve.top() + g * 0.55);
    tepeler.lineTo(cerceve.left() + g * 0.7, cerceve.top() + g * 0.45);
    tepeler.lineTo(cerceve.right() - 3, cerceve.bottom() - 3);
    tepeler.closeSubpath();
    p.drawPath(tepeler);

    QFont yazi = p.font();
    yazi.setPixelSize(15);
    yazi.setBold(true);
    p.setFont(yazi);
    p.setPen(cizgi.darker(130));
    p.drawText(QRectF(0, cerceve.bottom() + 8, boyut.width(), 24), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Resim Yok"));
    return resim;
}

} // namespace zi::ui
