#include "platform/transport/socket.h"

#include "platform/protocol/rpcerror.h"

#include <QLocale>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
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

QString seconds(int ms)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(ms / 1000.0, 'g', 4);
}

// --- name lookup ----------------------------------------------------------------

std::atomic<NameLookup> g_lookup{&::getaddrinfo};

using AddressList = std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>;

// One lookup, shared by the caller and the thread that runs it: whichever
// lets go last frees the result.
struct Lookup
{
    std::string host;
    std::string service;
    addrinfo hints{};
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    int rc = 0;
    addrinfo *result = nullptr;

    ~Lookup()
    {
        if (result)
            ::freeaddrinfo(result);
    }
};

// Lookups given up on and still running. A resolver that answers nobody
// would otherwise collect a thread per try; past this many, a lookup fails
// at once.
std::atomic<int> g_abandoned{0};
constexpr int kMaxAbandonedLookups = 16;

AddressList resolve(const QString &host, std::uint16_t port, TransferDeadline &deadline)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    const QByteArray name = host.toUtf8();
    const QByteArray service = QByteArray::number(port);

    // An address written as numbers needs no resolver.
    addrinfo numeric = hints;
    numeric.ai_flags = AI_NUMERICHOST;
    addrinfo *found = nullptr;
    if (::getaddrinfo(name.constData(), service.constData(), &numeric, &found) == 0)
        return AddressList(found, &::freeaddrinfo);

    const QString where = QStringLiteral("%1:%2").arg(host).arg(port);
    const auto unanswered = [&] {
        return Error(Error::Kind::Timeout, QStringLiteral("Sunucu adı (%1) %2 saniye içinde çözülemedi; ad "
                                                          "çözümleyici yanıt vermiyor.")
                                               .arg(where, seconds(deadline.budgetMs())));
    };
    if (g_abandoned.load() >= kMaxAbandonedLookups)
        throw unanswered();

    auto lookup = std::make_shared<Lookup>();
    lookup->host = name.toStdString();
    lookup->service = service.toStdString();
    lookup->hints = hints;
    const NameLookup run = g_lookup.load();
    std::thread([lookup, run] {
        addrinfo *result = nullptr;
        const int rc = run(lookup->host.c_str(), lookup->service.c_str(), &lookup->hints, &result);
        std::lock_guard lock(lookup->mutex);
        lookup->rc = rc;
        lookup->result = result;
        lookup->done = true;
        if (lookup->abandoned)
            --g_abandoned;
        lookup->finished.notify_all();
    }).detach();

    std::unique_lock lock(lookup->mutex);
    const bool done = lookup->finished.wait_for(lock, std::chrono::milliseconds(deadline.remainingMs()),
                                                [&] { return lookup->done; });
    if (!done) {
        lookup->abandoned = true;
        ++g_abandoned;
        throw unanswered();
    }
    if (lookup->rc != 0)
        connectionError(QStringLiteral("Sunucu adresi çözülemedi (%1): %2")
                            .arg(where, QString::fromLocal8Bit(::gai_strerror(lookup->rc))));
    return AddressList(std::exchange(lookup->result, nullptr), &::freeaddrinfo);
}

} // namespace

void setNameLookup(NameLookup lookup)
{
    g_lookup = lookup ? lookup : &::getaddrinfo;
}

// --- TransferDeadline -------------------------------------------------------------

TransferDeadline::TransferDeadline(int budgetMs, std::int64_t bytesPerSecond)
    : m_budgetMs(budgetMs)
    , m_rate(bytesPerSecond)
{
    m_clock.start();
}

int TransferDeadline::remainingMs() const
{
    const std::int64_t earned = m_rate > 0 ? m_bytes * 1000 / m_rate : 0;
    const std::int64_t left = std::int64_t(m_budgetMs) + earned - m_clock.elapsed();
    return int(std::clamp<std::int64_t>(left, 0, INT_MAX));
}

// --- Socket -----------------------------------------------------------------------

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

Socket Socket::connectTo(const QString &host, std::uint16_t port, TransferDeadline &deadline)
{
    const QString where = QStringLiteral("%1:%2").arg(host).arg(port);
    const AddressList list = resolve(host, port, deadline);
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
                rc = ::poll(&p, 1, deadline.remainingMs());
            } while (rc < 0 && errno == EINTR);
            if (rc == 0)
                throw Error(Error::Kind::Timeout,
                            QStringLiteral("Sunucuya bağlanılamadı (%1): %2 saniye içinde yanıt yok.")
                                .arg(where, seconds(deadline.budgetMs())));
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

void Socket::waitFor(short events, const TransferDeadline &deadline)
{
    pollfd p{m_fd, events, 0};
    int rc;
    do {
        const int left = deadline.remainingMs();
        rc = left > 0 ? ::poll(&p, 1, left) : 0;
    } while (rc < 0 && errno == EINTR);
    if (rc == 0)
        throw Error(
            Error::Kind::Timeout,
            QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.").arg(seconds(deadline.budgetMs())));
    if (rc < 0)
        connectionError(QStringLiteral("Bağlantı hatası: %1").arg(reason(errno)));
}

void Socket::sendAll(const char *data, std::size_t size, TransferDeadline &deadline)
{
    if (!isOpen())
        connectionError(QStringLiteral("Bağlantı kapalı."));
    while (size > 0) {
        const ssize_t n = ::send(m_fd, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            size -= std::size_t(n);
            deadline.credit(std::size_t(n));
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            waitFor(POLLOUT, deadline);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            connectionError(QStringLiteral("Sunucuya gönderilemedi: %1").arg(reason(errno)));
        }
    }
}

void Socket::readExact(char *data, std::size_t size, TransferDeadline &deadline)
{
    if (!isOpen())
        connectionError(QStringLiteral("Bağlantı kapalı."));
    while (size > 0) {
        const ssize_t n = ::recv(m_fd, data, size, 0);
        if (n > 0) {
            data += n;
            size -= std::size_t(n);
            deadline.credit(std::size_t(n));
        } else if (n == 0) {
            connectionError(QStringLiteral("Sunucu bağlantıyı kapattı; yanıt eksik kaldı."));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitFor(POLLIN, deadline);
        } else if (errno != EINTR) {
            connectionError(QStringLiteral("Sunucudan okunamadı: %1").arg(reason(errno)));
        }
    }
}

void Socket::expectQuiet()
{
    if (!isOpen())
        connectionError(QStringLiteral("Bağlantı kapalı."));
    char byte;
    ssize_t n;
    do {
        n = ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n > 0)
        throw Error(Error::Kind::Protocol,
                    QStringLiteral("Sunucu, istenmemiş bir ileti gönderdi; bağlantı kapatıldı."));
    if (n == 0)
        connectionError(QStringLiteral("Sunucu bağlantıyı kapatmış."));
    if (errno != EAGAIN && errno != EWOULDBLOCK)
        connectionError(QStringLiteral("Bağlantı hatası: %1").arg(reason(errno)));
}

} // namespace zi::rpc
