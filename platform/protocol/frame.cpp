#include "platform/protocol/frame.h"

#include "platform/protocol/rpcerror.h"

namespace zi::rpc {

void writeFrameHeader(char *out, std::uint32_t length)
{
    out[0] = char((length >> 24) & 0xff);
    out[1] = char((length >> 16) & 0xff);
    out[2] = char((length >> 8) & 0xff);
    out[3] = char(length & 0xff);
}

std::uint32_t readFrameHeader(const char *in)
{
    const auto *b = reinterpret_cast<const unsigned char *>(in);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

void checkFrameLength(std::uint64_t length, std::uint32_t limit)
{
    if (length > limit)
        throw Error(Error::Kind::Protocol,
                    QStringLiteral("Sunucudan gelen çerçeve %1 bayt; sınır %2 bayt. Karşı taraf bu "
                                   "protokolü konuşmuyor olabilir.")
                        .arg(length)
                        .arg(limit));
}

QByteArray encodeFrame(QByteArrayView payload, std::uint32_t limit)
{
    checkFrameLength(std::uint64_t(payload.size()), limit);
    QByteArray frame(kFrameHeaderSize + payload.size(), Qt::Uninitialized);
    writeFrameHeader(frame.data(), std::uint32_t(payload.size()));
    std::copy(payload.begin(), payload.end(), frame.data() + kFrameHeaderSize);
    return frame;
}

FrameBuffer::FrameBuffer(std::uint32_t limit)
    : m_limit(limit)
{}

void FrameBuffer::append(QByteArrayView bytes)
{
    // Drop consumed bytes before growing, so a long conversation does not
    // keep every frame it has ever seen.
    if (m_start > 0 && m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    } else if (m_start > 65536 && m_start * 2 > m_buffer.size()) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes.data(), bytes.size());
    checkHeader();
}

void FrameBuffer::checkHeader()
{
    if (pendingBytes() >= kFrameHeaderSize)
        checkFrameLength(readFrameHeader(m_buffer.constData() + m_start), m_limit);
}

std::optional<QByteArray> FrameBuffer::takeFrame()
{
    if (pendingBytes() < kFrameHeaderSize)
        return std::nullopt;
    const std::uint32_t length = readFrameHeader(m_buffer.constData() + m_start);
    checkFrameLength(length, m_limit);
    if (pendingBytes() - kFrameHeaderSize < qsizetype(length))
        return std::nullopt;
    QByteArray payload = m_buffer.mid(m_start + kFrameHeaderSize, length);
    m_start += kFrameHeaderSize + length;
    checkHeader();
    return payload;
}

} // namespace zi::rpc
