#include "platform/edit/amountedit.h"

#include "platform/dataset/floatformat.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cmath>

namespace zi::widgets {
namespace {

// What may be typed: an optional minus, digits with the locale's group
// separators, one decimal separator (the locale's or a point) and digits.
QRegularExpression typedNumber()
{
    const QLocale l;
    const QString group = QRegularExpression::escape(l.groupSeparator());
    const QString dec = QRegularExpression::escape(l.decimalPoint());
    return QRegularExpression(QStringLiteral("^-?[0-9%1]*((%2|\\.)[0-9]*)?$").arg(group, dec));
}

} // namespace

AmountEdit::AmountEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(typedNumber(), this));
    connect(this, &QLineEdit::textEdited, this, [this] { m_editing = true; });
}

double AmountEdit::round(double v, int decimals)
{
    if (!std::isfinite(v))
        return v;
    const QString pattern =
        decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
    bool ok = false;
    const double r = zi::dataset::formatFloat(v, pattern, QLocale::c()).toDouble(&ok);
    return ok ? r : v;
}

double AmountEdit::value() const
{
    return m_editing ? round(parse(text()), m_decimals) : m_value;
}

void AmountEdit::setValue(double v)
{
    m_value = std::isfinite(v) ? round(v, m_decimals) : 0.0;
    m_editing = false;
    showValue();
}

void AmountEdit::setDecimals(int decimals)
{
    m_decimals = qBound(0, decimals, 15);
    setValue(m_value);
}

void AmountEdit::setDisplayFormat(const QString &format)
{
    m_displayFormat = format;
    showValue();
}

double AmountEdit::parse(const QString &text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString AmountEdit::editText() const
{
    if (m_value == 0)
        return QString();
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(m_value, 'f', m_decimals);
}

void AmountEdit::showValue()
{
    if (hasFocus() && !isReadOnly())
        setText(editText());
    else
        setText(m_value == 0 ? QString() : zi::dataset::formatFloat(m_value, m_displayFormat, QLocale()));
}

void AmountEdit::commit()
{
    if (!m_editing)
        return;
    const double v = value();
    m_value = v;
    m_editing = false;
    Q_EMIT valueEdited(v);
}

void AmountEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!isReadOnly() && !m_editing) {
        setText(editText());
        selectAll();
    }
}

void AmountEdit::focusOutEvent(QFocusEvent *event)
{
    commit();
    QLineEdit::focusOutEvent(event);
    showValue();
}

void AmountEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        commit();
        showValue();
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zi::widgets
