#include "platform/xls/sharedstrings.h"

#include "platform/xls/biffrecords.h"

#include <algorithm>

namespace xls {

quint32 SharedStrings::add(const QString &text)
{
    ++m_references;
    const auto it = m_index.constFind(text);
    if (it != m_index.constEnd())
        return *it;
    const auto index = quint32(m_strings.size());
    m_strings.append(text);
    m_index.insert(text, index);
    m_characters += 2 * text.size() + 3;
    return index;
}

namespace {

// Collects SST data into records of at most MaxRecordData bytes. A string's
// header never straddles two records; when its characters do, the CONTINUE
// record starts with the option byte again, as readers expect.
class SstRecords
{
public:
    explicit SstRecords(QByteArray &stream)
        : m_stream(stream)
    {}

    qsizetype room() const { return MaxRecordData - m_data.size(); }
    qsizetype absolutePosition() const { return m_stream.size() + 4 + m_data.size(); }
    qsizetype offsetInRecord() const { return 4 + m_data.size(); }
    QByteArray &data() { return m_data; }

    void flush()
    {
        appendRecord(m_stream, m_type, m_data);
        m_type = record::Continue;
        m_data.clear();
    }

private:
    QByteArray &m_stream;
    QByteArray m_data;
    quint16 m_type = record::Sst;
};

struct Bucket
{
    quint32 position;
    quint16 offset;
};

} // namespace

void SharedStrings::write(QByteArray &stream) const
{
    const qsizetype count = m_strings.size();
    // Excel's lookup index: one bucket per dsst strings, at most 128 buckets
    // while dsst fits its 16 bits (the record holds up to 1027 buckets).
    const qsizetype dsst = std::clamp<qsizetype>((count + 127) / 128, 8, 0xFFFF);
    std::vector<Bucket> buckets;

    SstRecords out(stream);
    Bytes(out.data()).u32(m_references).u32(quint32(count));
    for (qsizetype i = 0; i < count; ++i) {
        const QString &s = m_strings.at(i);
        const bool oneByte = fitsOneByte(s);
        const qsizetype charSize = oneByte ? 1 : 2;
        if (out.room() < 3 + (s.isEmpty() ? 0 : charSize))
            out.flush();
        if (i % dsst == 0)
            buckets.push_back({quint32(out.absolutePosition()), quint16(out.offsetInRecord())});
        Bytes(out.data()).u16(quint16(s.size())).u8(oneByte ? 0 : 1);
        QStringView rest(s);
        while (!rest.isEmpty()) {
            qsizetype fit = out.room() / charSize;
            if (fit == 0) {
                out.flush();
                Bytes(out.data()).u8(oneByte ? 0 : 1);
                fit = out.room() / charSize;
            }
            const QStringView part = rest.first(std::min(fit, rest.size()));
            appendCharacters(out.data(), part, oneByte);
            rest = rest.sliced(part.size());
        }
    }
    out.flush();

    QByteArray ext;
    Bytes b(ext);
    b.u16(quint16(dsst));
    for (const Bucket &bucket : buckets)
        b.u32(bucket.position).u16(bucket.offset).u16(0);
    appendRecord(stream, record::ExtSst, ext);
}

} // namespace xls
