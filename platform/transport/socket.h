#pragma once

// A blocking TCP socket whose every wait is bounded by poll, so that any
// thread can use it without an event loop and no peer can hang it.

#include <QString>
#include <cstddef>
#include <cstdint>

namespace zi::rpc {

class Socket
{
public:
    Socket() = default;
    ~Socket();
    Socket(Socket &&other) noexcept;
    Socket &operator=(Socket &&other) noexcept;
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    // Throws Error (Connection, or Timeout after timeoutMs).
    static Socket connectTo(const QString &host, std::uint16_t port, int timeoutMs);

    bool isOpen() const { return m_fd >= 0; }
    void close();

    // Throws Error (Connection or Timeout); each wait for the peer may last
    // at most timeoutMs.
    void sendAll(const char *data, std::size_t size, int timeoutMs);
    void readExact(char *data, std::size_t size, int timeoutMs);

private:
    explicit Socket(int fd)
        : m_fd(fd)
    {}
    void waitFor(short events, int timeoutMs);

    int m_fd = -1;
};

} // namespace zi::rpc
