#pragma once

// The client's connection to the order server: a component holding settings
// ("HostName", "Port", "CommunicationProtocol", "DatasnapContext",
// "ConnectTimeout", "CommunicationTimeout"), opened and closed as a whole, and
// the session of one open TCP connection, on which commands are made.
//
// A connection, its session and its commands belong to one thread at a time;
// nothing here needs an event loop, so pool threads use them freely.

#include "platform/transport/command.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

namespace zi::rpc {

class Socket;
enum class Expect : std::uint8_t;

class Session
{
public:
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool isOpen() const;
    // Throws Error (Connection) when the session is closed.
    std::unique_ptr<Command> createCommand();

    // One request and its answer, within the call time-out (stretched for a
    // large answer that keeps arriving at a useful rate). The request carries
    // a number the answer must echo. Throws Error; an error that leaves the
    // connection unusable (time-out, short read, bad frame, an answer to
    // another request, a frame nobody asked for) also closes it.
    std::vector<Value> call(const QString &method, std::span<const Value> args,
                            std::span<const Expect> expected);

private:
    friend class Connection;
    friend class Command;
    Session(std::unique_ptr<Socket> socket, int callTimeoutMs);
    void close();
    void forget(Command *command);

    std::unique_ptr<Socket> m_socket;
    int m_callTimeoutMs;
    std::int64_t m_lastId = 0;
    std::vector<Command *> m_commands;
};

class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Settings by name, letter case ignored.
    QString param(const QString &name) const;
    void setParam(const QString &name, const QString &value);
    QStringList paramNames() const;

    // Connects and greets the server within "ConnectTimeout". Does nothing
    // when already open. Throws Error with a sentence the user can read.
    void open();
    // Closes the socket and detaches every command made on it. Safe to repeat.
    void close();
    bool isOpen() const;

    // The open connection's session; null while closed. Clients keep it
    // shared, so a client outliving the close fails cleanly.
    std::shared_ptr<Session> session() const { return m_session; }

    // A closed connection with the same settings. It reads nothing but the
    // settings, so background work may clone a connection that another
    // thread is opening, using or closing, as long as no setting changes.
    std::unique_ptr<Connection> clone() const;

private:
    QMap<QString, QString> m_params; // key: lower-case name
    QMap<QString, QString> m_names;  // lower-case name -> name as first set
    std::shared_ptr<Session> m_session;
};

} // namespace zi::rpc
