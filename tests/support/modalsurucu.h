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
//
// The test hosts that drive the whole program (tests/app, the tour, bench_startup) look at what is in
// front the same way: AcikModal and MesajMetni.
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

// The modal window in front, when it shows (other than `haric`).
inline QWidget *AcikModal(const QWidget *haric = nullptr)
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && modal != haric ? modal : nullptr;
}

// The text of the program's message box `w`, its line breaks as spaces; nothing when `w` is none.
inline std::optional<QString> MesajMetni(const QWidget *w)
{
    if (!w || w->objectName() != QLatin1String("MesajDiyalogu"))
        return std::nullopt;
    const auto *metin = w->findChild<QLabel *>(QStringLiteral("metin"));
    return metin ? metin->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString();
}

inline void ModalGelinceYap(std::function<void(QWidget *)> eylem, int sureMs = 10000,
                            QWidget *haric = nullptr)
{
    auto *t = new QTimer(qApp); // deletes itself once done
    const QDeadlineTimer son(sureMs);
    QPointer<QWidget> haricKoru(haric);
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [t, son, eylem = std::move(eylem), haricKoru] {
        if (QWidget *modal = AcikModal(haricKoru)) {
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
