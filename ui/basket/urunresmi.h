#pragma once
// The picture of a stock item in the add-to-basket dialog, over a placeholder that shows until it comes.
#include "ui/common/asyncresim.h"

#include <QPixmap>
#include <QSize>

namespace zi::ui {

// Covers the placeholder behind it whole once its picture has come, also where a picture of another
// shape leaves room around it.
class UrunResmi final : public TAsyncResim
{
    Q_OBJECT

public:
    using TAsyncResim::TAsyncResim;

protected:
    void paintEvent(QPaintEvent *olay) override;
};

// The placeholder: a framed picture glyph with "Resim Yok", `boyut` large.
QPixmap YerTutucuResim(QSize boyut);

} // namespace zi::ui
