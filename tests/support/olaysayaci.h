#pragma once
// Counts the events of one type that reach the objects it is installed on as an event filter:
//
//     zi::test::OlaySayaci boyamalar(QEvent::Paint);
//     pencere.installEventFilter(&boyamalar);
//     ... boyamalar.sayi ...

#include <QEvent>
#include <QObject>

namespace zi::test {

class OlaySayaci : public QObject
{
public:
    explicit OlaySayaci(QEvent::Type tur)
        : m_tur(tur)
    {}

    int sayi = 0;

    bool eventFilter(QObject *, QEvent *olay) override
    {
        sayi += olay->type() == m_tur;
        return false;
    }

private:
    const QEvent::Type m_tur;
};

} // namespace zi::test
