#pragma once
// Whether a wait on the GUI thread holds the user's input back: a window that counts the key presses
// delivered to it, and a key press queued the way the window system queues a user's (it reaches the window
// only from an event loop that takes user input). Links Qt6::GuiPrivate.
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

class TusSayaci : public QWidget
{
public:
    int tuslar = 0;

    // Shows the window and makes it the active one, so that key presses go to it.
    bool gosterVeEtkinlestir()
    {
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return false;
        activateWindow();
        return true;
    }
    // Queues a press of A for this window, as a user's would be queued.
    void tusKuyrukla()
    {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    }

protected:
    void keyPressEvent(QKeyEvent *) override { ++tuslar; }
};
