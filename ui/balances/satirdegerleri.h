#pragma once
// Reading the values of one row of a screen's list for an operation: a value the operation needs that is
// empty (null), or that does not read as its kind, stops it with a message before anything is shown or
// sent; a text that is only shown may be empty.
#include "ui/common/onbildirimler.h"

#include <QString>

namespace zi::ui {

class SatirDegerleri
{
public:
    SatirDegerleri(const zi::dataset::Dataset &veri, int satir);

    qint32 TamSayi(const char *alan);
    double Sayi(const char *alan);
    // `gerekli`: a null text stops the operation too.
    QString Yazi(const char *alan, bool gerekli = true);

    // False (after the message has been shown, once) when a needed value was missing or unreadable.
    bool TamamMi();

private:
    const zi::dataset::Dataset &m_veri;
    int m_satir;
    QString m_eksik; // the first field that failed
};

// A number as plain text in the user's locale: the shortest form, no grouping, no fixed decimals.
QString DuzSayi(double deger);

} // namespace zi::ui
