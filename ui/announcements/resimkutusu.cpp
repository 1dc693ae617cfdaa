#include "ui/announcements/resimkutusu.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

namespace zi::ui {

TResimKutusu::TResimKutusu(QWidget *parent)
    : QWidget(parent)
    , m_yakinlastirma(new QSlider(Qt::Horizontal, this))
{
    setCursor(Qt::PointingHandCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMinimumSize(200, 150);
    m_yakinlastirma->setObjectName(QStringLiteral("yakinlastirma"));
    m_yakinlastirma->setRange(25, 400);
    m_yakinlastirma->setValue(100);
    m_yakinlastirma->setFocusPolicy(Qt::NoFocus);
    m_yakinlastirma->setCursor(Qt::ArrowCursor);
    m_yakinlastirma->setFixedWidth(140);
    m_yakinlastirma->setToolTip(QStringLiteral("Yakınlaştır"));
    connect(m_yakinlastirma, &QSlider::valueChanged, this, qOverload<>(&QWidget::update));
}

void TResimKutusu::Ata(const QImage &resim)
{
    m_resim = resim;
    m_olcekli = QPixmap();
    update();
}

QRect TResimKutusu::ResimAlani() const
{
    if (m_resim.isNull())
        return {};
    QSize sigan = m_resim.size();
    if (sigan.width() > width() || sigan.height() > height())
        sigan = sigan.scaled(size(), Qt::KeepAspectRatio);
    const QSize boy = sigan * (m_yakinlastirma->value() / 100.0);
    return {QPoint((width() - boy.width()) / 2, (height() - boy.height()) / 2), boy};
}

void TResimKutusu::paintEvent(QPaintEvent *)
{
    const QRect alan = ResimAlani();
    if (alan.isEmpty())
        return;
    if (m_olcekli.size() != alan.size())
        m_olcekli =
            QPixmap::fromImage(m_resim.scaled(alan.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPainter p(this);
    p.drawPixmap(alan.topLeft(), m_olcekli);
}

void TResimKutusu::resizeEvent(QResizeEvent *)
{
    const QSize boy = m_yakinlastirma->sizeHint();
    m_yakinlastirma->setGeometry(width() - m_yakinlastirma->width() - 6, height() - boy.height() - 6,
                                 m_yakinlastirma->width(), boy.height());
}

void TResimKutusu::mousePressEvent(QMouseEvent *e)
{
    m_basili = e->button() == Qt::LeftButton;
}

void TResimKutusu::mouseReleaseEvent(QMouseEvent *e)
{
    const bool tik = m_basili && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_basili = false;
    if (tik)
        Q_EMIT tiklandi();
}

} // namespace zi::ui
