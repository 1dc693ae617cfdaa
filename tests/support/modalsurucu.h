#pragma once
// Drives a real modal window from a test: arm it before the code that opens the window, e.g.
//
//     ModalGelinceYap([](QWidget *w) { w->findChild<QPushButton *>("mbNo")->click(); });
//     pencere.kapatmayiDene();   // runs exec() inside
//
// The action runs on the GUI thread as soon as a modal widget other than `haric` is active (polled every
// 10 ms from the event loop that exec() runs); after `sureMs` without one the helper gives up silently and
// the test's own checks fail. Message boxes are QDialogs named "MesajDiyalogu" with buttons named after
// their TMsgDlgBtn ("mbYes", "mbOK", ...).
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

inline void ModalGelinceYap(std::function<void(QWidget *)> eylem, int sureMs = 10000,
                            QWidget *haric = nullptr)
{
    auto *t = new QTimer(qApp); // deletes itself once done
    const QDeadlineTimer son(sureMs);
    QPointer<QWidget> haricKoru(haric);
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [t, son, eylem = std::move(eylem), haricKoru, haric] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (!haricKoru || modal != haric)) {
            t->stop();
            t->deleteLater();
            eylem(modal);
            return;
        }
        if (son.hasExpired()) {
            t->stop();
            t->deleteLater();
        }
    });
    t->start();
}
