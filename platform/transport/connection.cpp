#include "platform/transport/connection.h"

#include "platform/protocol/answer.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/socket.h"

#include <algorithm>

namespace zi::rpc {

namespace {

constexpr int kDefaultConnectTimeoutMs = 10000;
constexpr int kDefaultCallTimeoutMs = 60000;
// A call may take its time-out plus one second for every 64 KiB it has moved:
// a large answer on a slow line that still works (512 kbit/s and up) finishes,
// while a peer trickling bytes below that rate is cut off soon after the
// time-out, whatever length it announced.
constexpr std::int64_t kUsefulBytesPerSecond = 64 * 1024;
// A greeting answer is a few dozen bytes; anything bigger is not our server.
constexpr std::uint32_t kGreetingLimit = 64 * 1024;

int timeoutSetting(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

QByteArray readFrame(Socket &socket, std::uint32_t limit, TransferDeadline &deadline)
{
    char header[kFrameHeaderSize];
    socket.readExact(header, sizeof header, deadline);
    const std::uint32_t length = readFrameHeader(header);
    checkFrameLength(length, limit);
    QByteArray payload(qsizetype(length), Qt::Uninitialized);
    socket.readExact(payload.data(), length, deadline);
    return payload;
}

} // namespace

// --- Session ------------------------------------------------------------------

Session::Session(std::unique_ptr<Socket> socket, int callTimeoutMs)
    : m_socket(std::move(socket))
    , m_callTimeoutMs(callTimeoutMs)
{}

Session::~Session()
{
    close();
}

bool Session::isOpen() const
{
    return m_socket && m_socket->isOpen();
}

void Session::close()
{
    // Detaching frees every result the commands hold; a command freed later
    // finds no session and leaves it alone.
    const std::vector<Command *> commands = std::move(m_commands);
    m_commands.clear();
    for (Command *command : commands)
        command->detach();
    if (m_socket)
        m_socket->close();
}

void Session::forget(Command *command)
{
    m_commands.erase(std::remove(m_commands.begin(), m_commands.end(), command), m_commands.end());
}

std::unique_ptr<Command> Session::createCommand()
{
    if (!isOpen())
        throw Error(Error::Kind::Connection, QStringLiteral("Bağlantı kapalı; komut oluşturulamaz."));
    std::unique_ptr<Command> command(new Command(this));
    m_commands.push_back(command.get());
    return command;
}

std::vector<Value> Session::call(const QString &method, std::span<const Value> args,
                                 std::span<const Expect> expected)
{
    if (!isOpen())
        throw Error(Error::Kind::Connection, QStringLiteral("Bağlantı kapalı; çağrı yapılamaz."));
    const RequestId id = ++m_lastId;
    const QByteArray request = encodeFrame(encodeRequest(method, args, id));
    try {
        // Whatever came in since the last answer was asked for by nobody; left
        // there, it would be read as this call's answer.
        m_socket->expectQuiet();
        TransferDeadline deadline(m_callTimeoutMs, kUsefulBytesPerSecond);
        m_socket->sendAll(request.constData(), size_t(request.size()), deadline);
        char header[kFrameHeaderSize];
        m_socket->readExact(header, sizeof header, deadline);
        const std::uint32_t length = readFrameHeader(header);
        checkFrameLength(length, kDefaultFrameLimit);
        auto buffer = std::make_unique_for_overwrite<char[]>(size_t(length) + kAnswerPadding);
        m_socket->readExact(buffer.get(), length, deadline);
        return decodeAnswerPadded(buffer.get(), length, expected, id);
    } catch (const Error &e) {
        // A late or partial answer would be taken for the next call's.
        if (e.breaksConnection())
            m_socket->close();
        throw;
    } catch (...) {
        // Anything else (no memory for a large answer, say) leaves the stream
        // somewhere inside an answer: it cannot carry another call.
        m_socket->close();
        throw;
    }
}

// --- Connection ---------------------------------------------------------------

Connection::Connection()
{
    setParam(QStringLiteral("HostName"), QString());
    setParam(QStringLiteral("Port"), QString());
    setParam(QStringLiteral("CommunicationProtocol"), QStringLiteral("tcp/ip"));
    setParam(QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/"));
    setParam(QStringLiteral("ConnectTimeout"), QString::number(kDefaultConnectTimeoutMs));
    setParam(QStringLiteral("CommunicationTimeout"), QString::number(kDefaultCallTimeoutMs));
}

Connection::~Connection()
{
    close();
}

QString Connection::param(const QString &name) const
{
    return m_params.value(name.toLower());
}

void Connection::setParam(const QString &name, const QString &value)
{
    const QString key = name.toLower();
    if (!m_names.contains(key))
        m_names.insert(key, name);
    m_params.insert(key, value);
}

QStringList Connection::paramNames() const
{
    return m_names.values();
}

bool Connection::isOpen() const
{
    return m_session && m_session->isOpen();
}

void Connection::open()
{
    if (isOpen())
        return;
    close(); // a session broken by a failed call is let go first

    const QString protocol = param(QStringLiteral("CommunicationProtocol"));
    if (!protocol.isEmpty() && protocol.compare(QLatin1String("tcp/ip"), Qt::CaseInsensitive) != 0)
        throw Error(Error::Kind::Connection,
                    QStringLiteral("Desteklenmeyen iletişim protokolü: %1").arg(protocol));
    const QString host = param(QStringLiteral("HostName")).trimmed();
    if (host.isEmpty())
        throw Error(Error::Kind::Connection, QStringLiteral("Sunucu adı (HostName) verilmemiş."));
    bool ok = false;
    const uint port = param(QStringLiteral("Port")).trimmed().toUInt(&ok);
    if (!ok || port == 0 || port > 65535)
        throw Error(Error::Kind::Connection,
                    QStringLiteral("Geçersiz port: \"%1\"").arg(param(QStringLiteral("Port"))));
    const int connectTimeout =
        timeoutSetting(param(QStringLiteral("ConnectTimeout")), kDefaultConnectTimeoutMs);
    const int callTimeout =
        timeoutSetting(param(QStringLiteral("CommunicationTimeout")), kDefaultCallTimeoutMs);

    // One deadline for the name lookup, the connect and the greeting together.
    TransferDeadline deadline(connectTimeout);
    auto socket = std::make_unique<Socket>(Socket::connectTo(host, std::uint16_t(port), deadline));
    const QByteArray hello =
        encodeFrame(encodeGreeting({protocol, param(QStringLiteral("DatasnapContext"))}));
    try {
        socket->sendAll(hello.constData(), size_t(hello.size()), deadline);
        checkGreetingAnswer(readFrame(*socket, kGreetingLimit, deadline));
    } catch (const Error &e) {
        const QString where = QStringLiteral("%1:%2").arg(host).arg(port);
        if (e.kind() == Error::Kind::Server)
            throw Error(Error::Kind::Connection,
                        QStringLiteral("Sunucu bağlantıyı kabul etmedi (%1): %2").arg(where, e.text()));
        throw Error(e.kind() == Error::Kind::Timeout ? Error::Kind::Timeout : Error::Kind::Connection,
                    QStringLiteral("%1 adresindeki program sipariş sunucusu gibi yanıt vermiyor: %2")
                        .arg(where, e.text()));
    }
    m_session.reset(new Session(std::move(socket), callTimeout));
}

void Connection::close()
{
    if (m_session) {
        m_session->close();
        m_session.reset();
    }
}

std::unique_ptr<Connection> Connection::clone() const
{
    auto copy = std::make_unique<Connection>();
    copy->m_params = m_params;
    copy->m_names = m_names;
    return copy;
}

} // namespace zi::rpc
