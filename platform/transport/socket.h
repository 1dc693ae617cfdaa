#pragma once

// A blocking TCP socket whose every wait is bounded by poll, so that any
// thread can use it without an event loop and no peer can hang it. Waits are
// measured against deadlines for the whole exchange, never per read, so a peer
// that trickles bytes cannot stretch them.

#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <cstdint>

struct addrinfo;

namespace zi::rpc {

// How long a transfer may still take: a fixed budget from its start, which
// bytes arriving at a useful rate stretch (each byte earns 1/bytesPerSecond
// of a second), so that a large answer on a slow but working line completes
// while a trickle ends near the budget. A rate of 0 earns nothing.
class TransferDeadline
{
public:
    explicit TransferDeadline(int budgetMs, std::int64_t bytesPerSecond = 0);

    void credit(std::size_t bytes) { m_bytes += std::int64_t(bytes); }
    // Milliseconds left, 0 once the deadline has passed.
    int remainingMs() const;
    int budgetMs() const { return m_budgetMs; }

private:
    QElapsedTimer m_clock;
    int m_budgetMs;
    std::int64_t m_rate;
    std::int64_t m_bytes = 0;
};

// The name lookup, getaddrinfo's signature. A lookup that does not answer is
// abandoned at the deadline: it runs on a thread of its own, which finishes
// (and frees its result) whenever the resolver gives up.
using NameLookup = int (*)(const char *host, const char *service, const addrinfo *hints, addrinfo **result);
// Replaces the lookup, for tests that play a resolver; null restores getaddrinfo.
void setNameLookup(NameLookup lookup);

class Socket
{
public:
    Socket() = default;
    ~Socket();
    Socket(Socket &&other) noexcept;
    Socket &operator=(Socket &&other) noexcept;
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    // Name lookup and connect within the deadline. Throws Error (Connection,
    // or Timeout once the deadline has passed).
    static Socket connectTo(const QString &host, std::uint16_t port, TransferDeadline &deadline);

    bool isOpen() const { return m_fd >= 0; }
    void close();

    // Throws Error (Connection, or Timeout once the deadline has passed). Each
    // byte moved is credited to the deadline.
    void sendAll(const char *data, std::size_t size, TransferDeadline &deadline);
    void readExact(char *data, std::size_t size, TransferDeadline &deadline);

    // Between calls nothing may arrive: throws Error (Protocol) when bytes are
    // waiting, and Error (Connection) when the peer has closed the connection.
    void expectQuiet();

private:
    explicit Socket(int fd)
        : m_fd(fd)
    {}
    void waitFor(short events, const TransferDeadline &deadline);

    int m_fd = -1;
};

} // namespace zi::rpc
