#pragma once
// The order server on our remote-method protocol: a greeting, then one answer
// per request, each connection on its own thread. Fault options make it
// misbehave on purpose, for the client's failure tests.

#include "platform/protocol/codec.h"
#include "standin/core/listener.h"
#include "standin/core/requestlog.h"
#include "standin/core/service.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

namespace standin {

enum class Fault { None, Refuse, Drop, Garbage, Silent };

struct RpcOptions
{
    Fault fault = Fault::None;
    QHash<QString, QString> failures; // method name -> error text
    int latencyMs = 0;                // added before every answer frame, the greeting's too
    // A connection that sends nothing for this long is closed, so that silent sockets cannot hold
    // every connection slot for long.
    int idleTimeoutMs = 30 * 1000;
    std::shared_ptr<RequestLog> requestLog; // every call received, when set
};

// Turns a method's answer into the answer payload (tables row by row), echoing
// the request's number (0: none).
QByteArray encodeAnswer(const Answer &answer, zi::rpc::RequestId id = 0);

class RpcServer
{
public:
    RpcServer(Service &service, RpcOptions options);
    // Answers one request payload, echoing its number; also used by tests without a socket.
    QByteArray answer(const QByteArrayView &requestPayload);
    void serve(int fd);

private:
    Service &m_service;
    RpcOptions m_options;
};

} // namespace standin
