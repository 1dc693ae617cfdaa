#include "ui/startup/altbantresmi.h"

#include "ticker/marquee/realtimemarquee.h"

#include <mutex>

namespace zi::ui {

TAltBantResmi::TAltBantResmi(TRealTimeMarquee &serit, QImage resim)
    : m_serit(serit)
    , m_resim(std::move(resim))
{}

TAltBantResmi::~TAltBantResmi()
{
    m_serit.SetOnDrawItem({});
}

void TAltBantResmi::Ata(const QImage &resim)
{
    const std::lock_guard kilit(m_serit);
    m_resim = resim;
}

QImage TAltBantResmi::Resim() const
{
    const std::lock_guard kilit(m_serit);
    // A deep copy: the caller may keep it beyond the lock.
    return m_resim.copy();
}

void RealTimeMarquee1DrawItem(const TAltBantResmi &Image3, QImage &Bitmap)
{
    Bitmap = Image3.Resim();
}

} // namespace zi::ui
