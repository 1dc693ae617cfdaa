#include "ui/customers/aramametni.h"

namespace zi::ui {

QString NoktasizIDuzelt(const QString &metin)
{
    QString sonuc = metin;
    sonuc.replace(QChar(0x0131), QLatin1Char('i'));
    return sonuc;
}

QString KenarlariKirp(const QString &metin)
{
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin.at(bas).unicode() <= 0x20)
        ++bas;
    while (son > bas && metin.at(son - 1).unicode() <= 0x20)
        --son;
    return metin.mid(bas, son - bas);
}

QString AramaMetni(const QString &kutu)
{
    return KenarlariKirp(NoktasizIDuzelt(kutu));
}

QValidator::State BuyukHarfDenetcisi::validate(QString &girdi, int &konum) const
{
    // Upper case may be longer than the text it comes from (ß gives SS): the cursor follows what stood
    // before it.
    const QString once = girdi.left(konum).toUpper();
    girdi = girdi.toUpper();
    konum = int(once.size());
    return Acceptable;
}

} // namespace zi::ui
