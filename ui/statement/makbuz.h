#pragma once
// The virtual-POS payment receipt: its bytes copied from the server's stream in blocks of 1024 and checked
// against the announced size, then written in one piece, so that an earlier copy of the same receipt is
// replaced only by a complete one; and the opening of a saved document with the user's viewer.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace zi::rpc {
class ByteStream;
}

namespace zi::ui {

// The stream's bytes from its start, read up to 1024 at a time until a read gives fewer; nothing when the
// announced size `boy` is 0 or differs from what was read.
std::optional<QByteArray> MakbuzOku(zi::rpc::ByteStream &akis, std::int64_t boy);

// Writes `baytlar` to `yol` through a temporary file renamed over it: the file at `yol` is either the
// earlier one or the complete new one. False, with the reason in `hata`, when it could not be written.
bool MakbuzYaz(const QByteArray &baytlar, const QString &yol, QString *hata);

// "sanalposodeme<sirano>.pdf" in `klasor`.
QString MakbuzYolu(const QString &klasor, int sirano);

// Opens a saved document with the system's viewer; false when none could be started.
bool BelgeAc(const QString &yol);

// Tests: puts another opener in place of the system's for the scope's lifetime (GUI thread).
class BelgeAciciKapsami
{
public:
    explicit BelgeAciciKapsami(std::function<bool(const QString &yol)> acici);
    ~BelgeAciciKapsami();
    BelgeAciciKapsami(const BelgeAciciKapsami &) = delete;
    BelgeAciciKapsami &operator=(const BelgeAciciKapsami &) = delete;

private:
    std::function<bool(const QString &)> m_onceki;
};

} // namespace zi::ui
