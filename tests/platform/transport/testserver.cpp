#include "tests/platform/transport/testserver.h"

#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace zi::rpc::test {

namespace {

int listenOn(std::uint16_t *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0)
        throw std::runtime_error("test server cannot listen");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

} // namespace

TestServer::TestServer(Handler handler)
    : m_handler(std::move(handler))
{
    m_listenFd = listenOn(&m_port);
    m_thread = std::thread([this] { run(); });
}

TestServer::~TestServer()
{
    m_stop = true;
    m_thread.join();
    {
        std::lock_guard lock(m_mutex);
        for (int fd : m_fds)
            ::shutdown(fd, SHUT_RDWR); // wakes handlers still waiting for the client
    }
    for (auto &worker : m_workers)
        worker.join();
    for (int fd : m_fds)
        ::close(fd);
    ::close(m_listenFd);
}

void TestServer::run()
{
    while (!m_stop) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++m_connections;
        std::lock_guard lock(m_mutex);
        m_fds.push_back(fd);
        m_workers.emplace_back([this, fd] { m_handler(fd); });
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

static bool readAll(int fd, char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::recv(fd, data, size, 0);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

std::optional<QByteArray> readFrame(int fd)
{
    char header[4];
    if (!readAll(fd, header, 4))
        return std::nullopt;
    QByteArray payload(qsizetype(readFrameHeader(header)), Qt::Uninitialized);
    if (!readAll(fd, payload.data(), size_t(payload.size())))
        return std::nullopt;
    return payload;
}

bool writeFrame(int fd, const QByteArray &payload)
{
    return writeAll(fd, encodeFrame(payload));
}

bool greet(int fd)
{
    const auto hello = readFrame(fd);
    return hello && writeFrame(fd, greetingAnswer());
}

QByteArray numbered(const QByteArray &answer, RequestId id)
{
    if (id == 0 || !answer.startsWith('{'))
        return answer;
    const bool empty = answer.mid(1).trimmed().startsWith('}');
    return "{\"id\":" + QByteArray::number(id) + (empty ? "" : ",") + answer.mid(1);
}

TestServer::Handler serving(std::function<QByteArray(const QByteArray &)> reply)
{
    return [reply = std::move(reply)](int fd) {
        if (!greet(fd))
            return;
        while (auto request = readFrame(fd))
            if (!writeFrame(fd, numbered(reply(*request), requestIdOf(*request))))
                return;
    };
}

} // namespace zi::rpc::test
