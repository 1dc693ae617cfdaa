#pragma once
// A money field of the price dialog: it shows its value as ",0.00 TL;-,0.00 TL" in the user's locale, also
// while it is being edited, and reads what is typed with or without the grouping and the " TL".
#include <QLineEdit>
#include <optional>

namespace zi::ui {

class TParaKutusu final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TParaKutusu(QWidget *parent = nullptr);

    // Limits what Deger reads; without it any number is taken.
    void AralikBelirle(double enAz, double enCok);

    // Shows `deger` in the display format. Deger gives it back unrounded until the text is edited.
    void DegerYaz(double deger);
    // The value: the one set while the text is untouched, else the typed number, clamped into the range;
    // nothing when the text is no number.
    std::optional<double> Deger() const;

    // The display format's text of a value.
    QString Bicimle(double deger) const;

private:
    void GosterimiYenile();

    double m_deger = 0;
    QString m_gosterilen;
    std::optional<std::pair<double, double>> m_aralik;
};

} // namespace zi::ui
