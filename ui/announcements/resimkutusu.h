#pragma once
// The picture box of the opening announcements (`cxImage1`): read-only, a hand cursor, no context menu.
// The picture is fitted into the box (shrunk, never grown, keeping its proportions) and centred; the zoom
// slider in its lower right corner scales it from 25 % to 400 % of that, about the centre. A left click
// on the box (not on the slider) is reported.
#include <QImage>
#include <QPixmap>
#include <QWidget>

class QSlider;

namespace zi::ui {

class TResimKutusu final : public QWidget
{
    Q_OBJECT

public:
    explicit TResimKutusu(QWidget *parent = nullptr);

    void Ata(const QImage &resim);
    const QImage &Resim() const { return m_resim; }
    QSlider *Yakinlastirma() const { return m_yakinlastirma; }
    // Where the picture is drawn now, in the box's coordinates.
    QRect ResimAlani() const;

Q_SIGNALS:
    void tiklandi();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_resim;
    QPixmap m_olcekli; // m_resim at the size last drawn
    QSlider *m_yakinlastirma;
    bool m_basili = false;
};

} // namespace zi::ui
