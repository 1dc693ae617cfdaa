#pragma once
// The set-up of a host that runs the whole program against a stand-in on this machine (the tour, the days,
// bench_startup): the program's endpoints pointed at the stand-in, and the environment of a child process
// that runs the program with a home of its own.
#include "ui/config/uclar.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QString>

namespace zi::test {

// Points the program's endpoints at a stand-in on this machine: the order server at `port`, the seller's web
// host and the download host at `httpPort`; the partner site at this machine too.
inline void UclariStandineYonelt(quint16 port, quint16 httpPort)
{
    zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
    u.saticiHost = u.indirmeHost = u.partnerHost = QStringLiteral("127.0.0.1");
    u.saticiPort = port;
    u.webPort = u.indirmePort = httpPort;
    zi::config::UclariDegistir(u);
}

// This process's environment with `ev` (created) as the home, so that the remembered login and the settings
// go there and not to the user's; the web view's sandbox off unless the caller set it.
inline QProcessEnvironment ProgramOrtami(const QString &ev)
{
    QDir().mkpath(ev);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), ev);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ev);
    if (!env.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")))
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return env;
}

} // namespace zi::test
