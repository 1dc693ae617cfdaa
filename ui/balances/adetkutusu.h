#pragma once
// The integer spin field of the quantity dialog: digits, signs and the decimal separator may be typed, the
// arrows step within the range. What the user typed is kept as typed, even where leaving the field puts a
// value of the range in its place, so that the dialog refuses what was typed instead of sending a value the
// user never chose.
#include <QSpinBox>
#include <optional>

namespace zi::ui {

class TAdetKutusu final : public QSpinBox
{
    Q_OBJECT

public:
    explicit TAdetKutusu(QWidget *parent = nullptr);

    // The text as the user left it: the field's text, or what was typed before leaving the field replaced
    // it with a value of the range.
    QString YazilanMetin() const;
    // The typed text as a whole number within the range.
    std::optional<int> Deger() const;

    QValidator::State validate(QString &text, int &pos) const override;
    void stepBy(int steps) override;

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_yazilan; // set while the field shows a replacement of what was typed
};

} // namespace zi::ui
