#pragma once
// A small busy animation for the search bar: hidden when idle, turning while shown.
#include <QLabel>
#include <QTimer>

namespace zi::ui {

class TMesgulGosterge final : public QLabel
{
    Q_OBJECT

public:
    explicit TMesgulGosterge(QWidget *parent = nullptr, int boyut = 28);
    bool Donuyor() const { return m_zamanlayici.isActive(); }

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void Ilerle();

    QTimer m_zamanlayici;
    int m_boyut;
    int m_adim = 0;
};

} // namespace zi::ui
