#pragma once
// A port on this machine on which nothing listens. Links Qt6::Network.
#include <QTcpServer>

namespace zi::test {

// A port that was free a moment ago: a connection to it is refused at once.
inline quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

} // namespace zi::test
