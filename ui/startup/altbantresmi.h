#pragma once
// The bottom banner's picture `Image3`: never shown itself, it is what the picture strip scrolls. The
// strip's own thread reads it whenever it renders its item, so the picture is an image held under the
// strip's lock, not a widget's pixmap.
#include "ui/common/onbildirimler.h"

#include <QImage>

namespace zi::ui {

class TAltBantResmi
{
public:
    // `serit`: the picture strip whose lock guards the picture; it outlives this holder.
    TAltBantResmi(TRealTimeMarquee &serit, QImage resim);
    // Takes the strip's draw handler away (waiting for a drawing in progress), so the strip's thread
    // never reaches a holder that is gone.
    ~TAltBantResmi();
    TAltBantResmi(const TAltBantResmi &) = delete;
    TAltBantResmi &operator=(const TAltBantResmi &) = delete;

    void Ata(const QImage &resim);
    QImage Resim() const;

private:
    TRealTimeMarquee &m_serit;
    QImage m_resim; // under m_serit's lock
};

// The picture strip's OnDrawItem handler: the item's bitmap becomes a copy of `Image3`'s picture.
void RealTimeMarquee1DrawItem(const TAltBantResmi &Image3, QImage &Bitmap);

} // namespace zi::ui
