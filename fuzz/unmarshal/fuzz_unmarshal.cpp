// Wire values come from the network: any text must end in an object or a WireError.
// Whatever reads must also write and read back to the same text.

#include "mobilstokunit.h"
#include "wireform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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
    try {
        HexResimOku(QString::fromUtf8(text.data(), qsizetype(text.size())));
    } catch (const WireError &) {
    }
    return 0;
}
