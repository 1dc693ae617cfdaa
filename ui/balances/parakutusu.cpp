#include "ui/balances/parakutusu.h"

#include "platform/dataset/floatformat.h"

#include <QRegularExpressionValidator>
#include <algorithm>

namespace zi::ui {

TParaKutusu::TParaKutusu(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits, signs, both separators, blanks and the currency: what the display format writes.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[-+0-9.,\\s]*(T|TL)?\\s*")), this));
    connect(this, &QLineEdit::editingFinished, this, &TParaKutusu::GosterimiYenile);
    DegerYaz(0);
}

void TParaKutusu::AralikBelirle(double enAz, double enCok)
{
    m_aralik = std::make_pair(enAz, enCok);
}

QString TParaKutusu::Bicimle(double deger) const
{
    return zi::dataset::formatFloat(deger, u",0.00 TL;-,0.00 TL", locale());
}

void TParaKutusu::DegerYaz(double deger)
{
    m_deger = deger;
    m_gosterilen = Bicimle(deger);
    setText(m_gosterilen);
}

std::optional<double> TParaKutusu::Deger() const
{
    double deger = m_deger;
    if (text() != m_gosterilen) {
        QString metin = text();
        metin.remove(QStringLiteral("TL")).remove(QLatin1Char('T'));
        metin = metin.simplified().remove(QLatin1Char(' '));
        bool tamam = false;
        deger = locale().toDouble(metin, &tamam);
        if (!tamam)
            return std::nullopt;
    }
    if (m_aralik)
        deger = std::clamp(deger, m_aralik->first, m_aralik->second);
    return deger;
}

void TParaKutusu::GosterimiYenile()
{
    if (text() == m_gosterilen)
        return;
    if (const std::optional<double> d = Deger())
        DegerYaz(*d);
}

} // namespace zi::ui
