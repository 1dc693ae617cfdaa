#include "standin/core/listener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standin {

Listener::~Listener()
{
    stop();
}

bool Listener::bind(quint16 port, bool listen, QString *error)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        (listen && ::listen(m_fd, 128) != 0)) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    return true;
}

void Listener::start(Handler handler, int maxConnections)
{
    m_handler = std::move(handler);
    m_max = maxConnections;
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

void Listener::acceptLoop()
{
    while (!m_stopping) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0)
            continue;
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard guard(m_mutex);
        reap(false);
        if (static_cast<int>(m_connections.size()) >= m_max || m_stopping) {
            ::close(fd); // over the limit: refuse rather than queue without bound
            continue;
        }
        auto conn = std::make_unique<Connection>();
        Connection *c = conn.get();
        c->fd = fd;
        c->thread = std::thread([this, c] {
            try {
                m_handler(c->fd);
            } catch (...) {
            }
            {
                std::lock_guard fdGuard(c->mutex);
                ::shutdown(c->fd, SHUT_WR); // what was written goes out before the close
                ::close(c->fd);
                c->fd = -1;
            }
            c->done = true;
        });
        m_connections.push_back(std::move(conn));
    }
}

void Listener::reap(bool all)
{
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        if (all || (*it)->done) {
            if (all) {
                std::lock_guard fdGuard((*it)->mutex);
                if ((*it)->fd >= 0)
                    ::shutdown((*it)->fd, SHUT_RDWR); // wakes a handler still waiting for its peer
            }
            (*it)->thread.join();
            it = m_connections.erase(it);
        } else {
            ++it;
        }
    }
}

void Listener::stop()
{
    m_stopping = true;
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    {
        std::lock_guard guard(m_mutex);
        reap(true);
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

namespace {

bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int rc;
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    return rc > 0;
}

} // namespace

long readSome(int fd, char *buf, size_t n, int timeoutMs)
{
    if (!waitFor(fd, POLLIN, timeoutMs))
        return -1;
    long r;
    do {
        r = ::recv(fd, buf, n, 0);
    } while (r < 0 && errno == EINTR);
    return r;
}

bool readExact(int fd, char *buf, size_t n, int timeoutMs)
{
    size_t got = 0;
    while (got < n) {
        const long r = readSome(fd, buf + got, n - got, timeoutMs);
        if (r <= 0)
            return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

bool writeAll(int fd, const char *buf, size_t n, int timeoutMs)
{
    size_t sent = 0;
    while (sent < n) {
        if (!waitFor(fd, POLLOUT, timeoutMs))
            return false;
        const long r = ::send(fd, buf + sent, n - sent, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        sent += static_cast<size_t>(r);
    }
    return true;
}

void delayAnswer(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace standin
