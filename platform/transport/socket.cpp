#include "platform/transport/socket.h"

#include "platform/protocol/rpcerror.h"

#include <QDeadlineTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zi::rpc {

namespace {

QString reason(int err)
{
    switch (err) {
    case ECONNREFUSED:
        return QStringLiteral("bağlantı reddedildi");
    case ETIMEDOUT:
        return QStringLiteral("zaman aşımı");
    case EHOSTUNREACH:
    case ENETUNREACH:
        return QStringLiteral("ağa ya da sunucuya ulaşılamıyor");
    case ECONNRESET:
        return QStringLiteral("bağlantı karşı taraftan kesildi");
    case EPIPE:
        return QStringLiteral("bağlantı kapanmış");
    default:
        return QString::fromLocal8Bit(std::strerror(err));
    }
}

[[noreturn]] void connectionError(const QString &text)
{
    throw Error(Error::Kind::Connection, text);
}

} // namespace

Socket::~Socket()
{
    close();
}

Socket::Socket(Socket &&other) noexcept
    : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

Socket &Socket::operator=(Socket &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

void Socket::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

Socket Socket::connectTo(const QString &host, std::uint16_t port, int timeoutMs)
{
    const QString where = QStringLiteral("%1:%2").arg(host).arg(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const QByteArray hostName = host.toUtf8();
    const QByteArray service = QByteArray::number(port);
    if (const int rc = ::getaddrinfo(hostName.constData(), service.constData(), &hints, &found); rc != 0)
        connectionError(QStringLiteral("Sunucu adresi çözülemedi (%1): %2")
                            .arg(where, QString::fromLocal8Bit(::gai_strerror(rc))));
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);

    const QDeadlineTimer deadline(timeoutMs);
    int lastError = 0;
    for (addrinfo *ai = list.get(); ai; ai = ai->ai_next) {
        Socket s(::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol));
        if (!s.isOpen()) {
            lastError = errno;
            continue;
        }
        if (::connect(s.m_fd, ai->ai_addr, ai->ai_addrlen) != 0) {
            if (errno != EINPROGRESS) {
                lastError = errno;
                continue;
            }
            pollfd p{s.m_fd, POLLOUT, 0};
            int rc;
            do {
                rc = ::poll(&p, 1, int(deadline.remainingTime()));
            } while (rc < 0 && errno == EINTR);
            if (rc == 0)
                throw Error(Error::Kind::Timeout,
                            QStringLiteral("Sunucuya bağlanılamadı (%1): %2 ms içinde yanıt yok.")
                                .arg(where)
                                .arg(timeoutMs));
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(s.m_fd, SOL_SOCKET, SO_ERROR, &err, &len);
            if (rc < 0 || err != 0) {
                lastError = rc < 0 ? errno : err;
                continue;
            }
        }
        const int one = 1;
        ::setsockopt(s.m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return s;
    }
    connectionError(QStringLiteral("Sunucuya bağlanılamadı (%1): %2").arg(where, reason(lastError)));
}

void Socket::waitFor(short events, int timeoutMs)
{
    pollfd p{m_fd, events, 0};
    int rc;
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    if (rc == 0)
        throw Error(Error::Kind::Timeout,
                    QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.").arg(timeoutMs / 1000.0));
    if (rc < 0)
        connectionError(QStringLiteral("Bağlantı hatası: %1").arg(reason(errno)));
}

void Socket::sendAll(const char *data, std::size_t size, int timeoutMs)
{
    if (!isOpen())
        connectionError(QStringLiteral("Bağlantı kapalı."));
    while (size > 0) {
        const ssize_t n = ::send(m_fd, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            size -= std::size_t(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            waitFor(POLLOUT, timeoutMs);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            connectionError(QStringLiteral("Sunucuya gönderilemedi: %1").arg(reason(errno)));
        }
    }
}

void Socket::readExact(char *data, std::size_t size, int timeoutMs)
{
    if (!isOpen())
        connectionError(QStringLiteral("Bağlantı kapalı."));
    while (size > 0) {
        const ssize_t n = ::recv(m_fd, data, size, 0);
        if (n > 0) {
            data += n;
            size -= std::size_t(n);
        } else if (n == 0) {
            connectionError(QStringLiteral("Sunucu bağlantıyı kapattı; yanıt eksik kaldı."));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitFor(POLLIN, timeoutMs);
        } else if (errno != EINTR) {
            connectionError(QStringLiteral("Sunucudan okunamadı: %1").arg(reason(errno)));
        }
    }
}

} // namespace zi::rpc
