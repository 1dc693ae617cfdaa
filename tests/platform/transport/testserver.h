#pragma once

// A tiny order-server stand-in for transport tests: listens on 127.0.0.1 on a
// free port and runs a handler per accepted connection on its own thread. The
// handler gets the raw socket, so a test can misbehave in any way it needs.

#include "platform/protocol/codec.h"

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zi::rpc::test {

class TestServer
{
public:
    using Handler = std::function<void(int fd)>;

    explicit TestServer(Handler handler);
    ~TestServer();
    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    std::uint16_t port() const { return m_port; }
    int connections() const { return m_connections.load(); }

private:
    void run();

    Handler m_handler;
    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<int> m_fds;
    std::vector<std::thread> m_workers;
};

// Blocking helpers for handlers; both return false when the peer has gone.
std::optional<QByteArray> readFrame(int fd);
bool writeAll(int fd, const QByteArray &bytes);
bool writeFrame(int fd, const QByteArray &payload);

// Answers the greeting; false when the client went away.
bool greet(int fd);

// An answer payload that carries the request's number, as a server writes it.
QByteArray numbered(const QByteArray &answer, RequestId id);

// A handler that greets and answers each request with reply(request payload),
// under the request's number.
TestServer::Handler serving(std::function<QByteArray(const QByteArray &)> reply);

} // namespace zi::rpc::test
