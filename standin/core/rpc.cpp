#include "standin/core/rpc.h"

#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"
#include "platform/protocol/rpcerror.h"

#include <QDeadlineTimer>

namespace standin {
namespace {

using zi::rpc::AnswerWriter;
using zi::rpc::ColumnType;

constexpr std::uint32_t kRequestLimit = 16u * 1024u * 1024u;
// Once a frame has begun, the rest must follow soon: a loopback client writes it at once.
constexpr int kFrameTimeoutMs = 10000;
constexpr int kWriteTimeoutMs = 60000;

ColumnType columnType(ColType t)
{
    switch (t) {
    case ColType::Integer:
        return ColumnType::Int32;
    case ColType::Double:
        return ColumnType::Double;
    case ColType::Date:
        return ColumnType::DateTime;
    case ColType::Boolean:
        return ColumnType::Bool;
    case ColType::String:
        break;
    }
    return ColumnType::String;
}

void writeTable(AnswerWriter &w, const Table &t)
{
    std::vector<zi::rpc::TableColumn> cols;
    cols.reserve(t.columns.size());
    for (const Column &c : t.columns)
        cols.push_back({c.name, columnType(c.type)});
    w.beginTable(cols);
    for (const auto &row : t.rows) {
        if (row.size() != t.columns.size())
            throw MethodError(QStringLiteral("Sunucu iç hatası: satır uzunluğu uyuşmuyor"));
        w.beginRow();
        for (size_t i = 0; i < row.size(); ++i) {
            const QVariant v = coerce(row[i], t.columns[i].type);
            if (!v.isValid()) {
                w.cellNull();
                continue;
            }
            switch (t.columns[i].type) {
            case ColType::Integer:
                w.cellInt(v.toInt());
                break;
            case ColType::Double:
            case ColType::Date:
                w.cellDouble(v.toDouble());
                break;
            case ColType::Boolean:
                w.cellBool(v.toBool());
                break;
            case ColType::String:
                w.cellString(v.toString());
                break;
            }
        }
        w.endRow();
    }
    w.endTable();
}

void writeValue(AnswerWriter &w, const Value &v)
{
    std::visit(
        [&](const auto &x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                w.addNull();
            else if constexpr (std::is_same_v<T, bool>)
                w.addBool(x);
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                w.addInt(x);
            else if constexpr (std::is_same_v<T, double>)
                w.addDouble(x);
            else if constexpr (std::is_same_v<T, QString>)
                w.addString(x);
            else if constexpr (std::is_same_v<T, Stream>)
                w.addStream(x.bytes);
            else if constexpr (std::is_same_v<T, Reader> || std::is_same_v<T, DataPacket>)
                writeTable(w, x.table);
            else if constexpr (std::is_same_v<T, WireObject>) {
                if (x.isNull())
                    w.addNull();
                else
                    w.addObject(x.json);
            }
        },
        v);
}

bool hasResult(const Answer &a)
{
    return !std::holds_alternative<std::monostate>(a.result);
}

} // namespace

QByteArray encodeAnswer(const Answer &answer, zi::rpc::RequestId id)
{
    AnswerWriter w(id);
    for (const Value &v : answer.outs)
        writeValue(w, v);
    // A method without a result still answers its null data-object results; only
    // "no result at all" is left out, and the service marks it with monostate.
    if (hasResult(answer))
        writeValue(w, answer.result);
    return w.finish();
}

RpcServer::RpcServer(Service &service, RpcOptions options)
    : m_service(service)
    , m_options(std::move(options))
{}

QByteArray RpcServer::answer(const QByteArrayView &requestPayload)
{
    // An unreadable request is still answered under its number when it has a readable one.
    const auto error = [&](const QString &text) {
        return zi::rpc::encodeError(text, zi::rpc::requestIdOf(requestPayload));
    };
    try {
        const zi::rpc::Request req = zi::rpc::decodeRequest(requestPayload);
        static const QString prefix = QStringLiteral("TServerMethods1.");
        if (!req.method.startsWith(prefix))
            return error(QString(QStringLiteral("Sunucuda böyle bir sınıf yok: ") + req.method));
        const QString name = req.method.mid(prefix.size());
        if (m_options.requestLog)
            m_options.requestLog->write(name, requestPayload);
        const auto fail = m_options.failures.constFind(name);
        if (fail != m_options.failures.cend())
            return error(*fail);
        return encodeAnswer(m_service.call(name, req.args), req.id);
    } catch (const MethodError &e) {
        return error(e.text());
    } catch (const zi::rpc::Error &e) {
        return error(e.text());
    } catch (const std::exception &e) {
        return error(QString(QStringLiteral("Sunucu iç hatası: ") + QString::fromUtf8(e.what())));
    }
}

void RpcServer::serve(int fd)
{
    zi::rpc::FrameBuffer frames(kRequestLimit);
    const auto send = [this, fd](const QByteArray &payload) {
        delayAnswer(m_options.latencyMs);
        const QByteArray frame = zi::rpc::encodeFrame(payload);
        return writeAll(fd, frame.constData(), static_cast<size_t>(frame.size()), kWriteTimeoutMs);
    };
    // Waits for the next whole frame; false when the peer left, stayed idle too long,
    // trickled a frame too slowly or broke the framing.
    QDeadlineTimer frameDeadline;
    bool inFrame = false;
    const auto next = [&](QByteArray *payload) {
        char buf[16384];
        for (;;) {
            try {
                if (auto f = frames.takeFrame()) {
                    *payload = std::move(*f);
                    return true;
                }
            } catch (const zi::rpc::Error &e) {
                send(zi::rpc::encodeError(e.text()));
                return false;
            }
            if (frames.pendingBytes() == 0) {
                inFrame = false;
            } else if (!inFrame) {
                inFrame = true;
                frameDeadline.setRemainingTime(kFrameTimeoutMs);
            }
            if (inFrame && frameDeadline.hasExpired())
                return false;
            const long r =
                readSome(fd, buf, sizeof buf,
                         inFrame ? static_cast<int>(frameDeadline.remainingTime()) : m_options.idleTimeoutMs);
            if (r <= 0)
                return false;
            try {
                frames.append(QByteArrayView(buf, r));
            } catch (const zi::rpc::Error &e) {
                send(zi::rpc::encodeError(e.text()));
                return false;
            }
        }
    };

    QByteArray payload;
    if (!next(&payload))
        return;
    try {
        zi::rpc::decodeGreeting(payload);
    } catch (const zi::rpc::Error &e) {
        send(zi::rpc::encodeError(e.text()));
        return;
    }
    if (!send(zi::rpc::greetingAnswer()))
        return;

    while (next(&payload)) {
        switch (m_options.fault) {
        case Fault::Drop: {
            // Half an answer, then the connection goes away.
            const QByteArray frame = zi::rpc::encodeFrame(answer(payload));
            delayAnswer(m_options.latencyMs);
            writeAll(fd, frame.constData(), static_cast<size_t>(frame.size() / 2), kWriteTimeoutMs);
            return;
        }
        case Fault::Garbage: {
            const QByteArray junk = "\x01\xfe<<bozuk yanit>> {not json";
            if (!send(junk))
                return;
            continue;
        }
        case Fault::Silent: {
            // Read and throw away until the client gives up.
            char buf[4096];
            while (readSome(fd, buf, sizeof buf, m_options.idleTimeoutMs) > 0) {
            }
            return;
        }
        case Fault::None:
        case Fault::Refuse:
            break;
        }
        if (!send(answer(payload)))
            return;
    }
}

} // namespace standin
