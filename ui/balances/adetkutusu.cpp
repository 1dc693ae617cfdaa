#include "ui/balances/adetkutusu.h"

#include <QLineEdit>
#include <QLocale>

namespace zi::ui {

TAdetKutusu::TAdetKutusu(QWidget *parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_yazilan.clear(); });
}

QValidator::State TAdetKutusu::validate(QString &text, int &) const
{
    const QChar ayrac = locale().decimalPoint().front();
    for (QChar c : text) {
        if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-') && c != ayrac)
            return QValidator::Invalid;
    }
    bool tamam = false;
    const int deger = text.toInt(&tamam);
    return tamam && deger >= minimum() && deger <= maximum() ? QValidator::Acceptable
                                                             : QValidator::Intermediate;
}

void TAdetKutusu::stepBy(int steps)
{
    m_yazilan.clear();
    QSpinBox::stepBy(steps);
}

void TAdetKutusu::focusOutEvent(QFocusEvent *event)
{
    const QString once = lineEdit()->text();
    QSpinBox::focusOutEvent(event);
    if (lineEdit()->text() != once && m_yazilan.isNull())
        m_yazilan = once;
}

QString TAdetKutusu::YazilanMetin() const
{
    return m_yazilan.isNull() ? lineEdit()->text() : m_yazilan;
}

std::optional<int> TAdetKutusu::Deger() const
{
    bool tamam = false;
    const int deger = YazilanMetin().trimmed().toInt(&tamam);
    if (!tamam || deger < minimum() || deger > maximum())
        return std::nullopt;
    return deger;
}

} // namespace zi::ui
