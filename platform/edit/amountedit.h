#pragma once

// A box for an amount of money or a rate: it holds a number rounded to a
// fixed count of decimals and shows it in a picture format ("#,###,##0.00")
// while it does not have the focus. A zero shows as an empty box. While the
// user edits, the box shows the plain number (no grouping) and value() reads
// what is typed, rounded like a stored value; leaving the box or Enter stores
// it and shows the format again.
//
// Rounding is that of the picture formats: halves away from zero, decided on
// the value's first 18 significant digits (zi::dataset::formatFloat).

#include <QLineEdit>
#include <QString>

namespace zi::widgets {

class AmountEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit AmountEdit(QWidget *parent = nullptr);

    // The stored value, or while the user edits, what is typed (an empty or
    // unreadable text reads as 0), each rounded to decimals().
    double value() const;
    // Stores `v` rounded to decimals(); a value that is not finite stores 0.
    void setValue(double v);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format);

    // `v` rounded as the box rounds what it holds.
    static double round(double v, int decimals);

Q_SIGNALS:
    // The user stored a value (Enter or leaving the box after typing).
    void valueEdited(double value);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double parse(const QString &text) const;
    QString editText() const;
    void showValue();
    void commit();

    double m_value = 0;
    int m_decimals = 2;
    QString m_displayFormat = QStringLiteral("#,###,##0.00");
    bool m_editing = false;
};

} // namespace zi::widgets
