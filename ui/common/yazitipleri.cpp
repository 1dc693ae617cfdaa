#include "ui/common/yazitipleri.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

namespace zi::ui {

namespace {

// What the fixed-pitch summaries print: names and amounts in Turkish, and the colons they line up.
const QString kSabitOrnek = QStringLiteral("0123456789 .,:;-+%/()ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ"
                                           "abcçdefgğhıijklmnoöpqrsştuüvwxyz");

} // namespace

QFont YerlesimYazisi(const QString &ad, int piksel, bool kalin)
{
    QFont f(ad);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

bool SabitAralikliMi(const QFont &yazi)
{
    if (!QFontInfo(yazi).fixedPitch())
        return false;
    const QFontMetricsF olcu(yazi);
    const qreal genislik = olcu.horizontalAdvance(QLatin1Char('0'));
    if (genislik <= 0)
        return false;
    return std::all_of(kSabitOrnek.cbegin(), kSabitOrnek.cend(), [&](QChar c) {
        return olcu.inFont(c) && qFuzzyCompare(olcu.horizontalAdvance(c), genislik);
    });
}

QFont SabitAralikliYazi(bool kalin)
{
    QFont istek(QStringLiteral("Courier New"));
    istek.setStyleHint(QFont::TypeWriter);
    istek.setFixedPitch(true);
    istek.setBold(kalin);
    if (SabitAralikliMi(istek))
        return istek;
    // What stood in for Courier New is not fixed-pitch (a monospace face that the font database does not
    // mark so, or a proportional one): the machine's own monospace face, then every face marked fixed-pitch.
    QStringList adaylar{QFontDatabase::systemFont(QFontDatabase::FixedFont).family()};
    const QStringList aileler = QFontDatabase::families();
    std::copy_if(aileler.cbegin(), aileler.cend(), std::back_inserter(adaylar),
                 [](const QString &aile) { return QFontDatabase::isFixedPitch(aile); });
    for (const QString &aile : adaylar) {
        QFont f = istek;
        f.setFamily(aile);
        if (SabitAralikliMi(f))
            return f;
    }
    return istek;
}

int SigdiranBoyut(QFont yazi, const QString &metin, QSize alan, int enBuyuk, int enKucuk)
{
    const auto olc = [&](int piksel) {
        yazi.setPixelSize(piksel);
        return QFontMetrics(yazi).boundingRect(QRect(), 0, metin).size();
    };
    const auto sigar = [&](QSize s) { return s.width() <= alan.width() && s.height() <= alan.height(); };
    const QSize enBuyukte = olc(enBuyuk);
    if (sigar(enBuyukte) || enBuyuk <= enKucuk)
        return enBuyuk;
    // The extent follows the size nearly in proportion: start near the answer, for every size tried lays
    // the text out in a face loaded for it.
    const double oran = std::min(double(alan.width()) / std::max(1, enBuyukte.width()),
                                 double(alan.height()) / std::max(1, enBuyukte.height()));
    int boyut = std::clamp(int(enBuyuk * oran), enKucuk, enBuyuk - 1);
    while (boyut < enBuyuk - 1 && sigar(olc(boyut + 1)))
        ++boyut;
    while (boyut > enKucuk && !sigar(olc(boyut)))
        --boyut;
    return boyut;
}

} // namespace zi::ui
