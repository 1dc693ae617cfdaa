#pragma once

// Frames: a 4-byte big-endian length, then that many bytes of UTF-8 JSON.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace zi::rpc {

// Far above the largest answer (a whole stock list is a few tens of MB) and
// low enough that parsing a frame of this size stays within reason.
inline constexpr std::uint32_t kDefaultFrameLimit = 128u * 1024u * 1024u;
inline constexpr int kFrameHeaderSize = 4;

void writeFrameHeader(char *out, std::uint32_t length);
std::uint32_t readFrameHeader(const char *in);
// Throws Error (Protocol) when a declared length is over the limit.
void checkFrameLength(std::uint64_t length, std::uint32_t limit);

// The header and the payload in one buffer, ready to send.
QByteArray encodeFrame(QByteArrayView payload, std::uint32_t limit = kDefaultFrameLimit);

// Collects bytes as they come from a socket and yields whole frames. A declared
// length over the limit throws at once, before the payload is waited for, so a
// peer cannot make us buffer more than the limit.
class FrameBuffer
{
public:
    explicit FrameBuffer(std::uint32_t limit = kDefaultFrameLimit);

    void append(QByteArrayView bytes);
    // The next whole payload, if one has arrived.
    std::optional<QByteArray> takeFrame();
    // Bytes received that do not yet make a whole frame.
    qsizetype pendingBytes() const { return m_buffer.size() - m_start; }

private:
    void checkHeader();

    QByteArray m_buffer;
    qsizetype m_start = 0;
    std::uint32_t m_limit;
};

} // namespace zi::rpc
