#pragma once
// The login's busy spinner: a ring of dots turning while the login talks to the server.
#include <QTimer>
#include <QWidget>

class BeklemeGostergesi final : public QWidget
{
public:
    explicit BeklemeGostergesi(QWidget *parent = nullptr);

    void baslat();
    void durdur();
    bool calisiyor() const { return m_zaman.isActive(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QTimer m_zaman;
    int m_adim = 0;
};
