#pragma once
// A connection to a server on this machine. Links platform_transport.
#include "platform/transport/connection.h"

#include <memory>

namespace zi::test {

// The default time-outs hold on a loaded machine under the sanitizers; a test about time-outs sets its own.
inline std::unique_ptr<zi::rpc::Connection> loopbackConnection(quint16 port, int callTimeoutMs = 60000,
                                                               int connectTimeoutMs = 20000)
{
    auto c = std::make_unique<zi::rpc::Connection>();
    c->setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    c->setParam(QStringLiteral("Port"), QString::number(port));
    c->setParam(QStringLiteral("ConnectTimeout"), QString::number(connectTimeoutMs));
    c->setParam(QStringLiteral("CommunicationTimeout"), QString::number(callTimeoutMs));
    return c;
}

} // namespace zi::test
