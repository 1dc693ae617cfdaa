// Wire values come from the network: any text must end in an object or a WireError.
// Whatever reads must also write and read back to the same text. A picture text held in its
// compact form must give back the same characters and the same bytes as the plain text.

#include "server/data/mobilstokunit.h"
#include "server/data/wireform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

std::optional<QByteArray> pictureBytes(const auto &text)
{
    try {
        return HexResimOku(text);
    } catch (const WireError &) {
        return std::nullopt;
    }
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        const std::unique_ptr<WireObject> object = Unmarshal(text);
        const QByteArray written = Marshal(*object);
        const QByteArray again = Marshal(*Unmarshal(written.toStdString()));
        if (written != again) {
            std::fprintf(stderr, "round trip differs:\n%s\n%s\n", written.constData(), again.constData());
            std::abort();
        }
    } catch (const WireError &) {
    }

    const QString plain = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const WireText stored(plain);
    check(stored.toString() == plain, "stored text differs");
    check(pictureBytes(stored) == pictureBytes(plain), "picture bytes differ");
    if (plain.toUtf8() == QByteArrayView(text.data(), qsizetype(text.size())))
        check(WireText::fromUtf8(text) == stored, "text read from UTF-8 is held differently");
    return 0;
}
