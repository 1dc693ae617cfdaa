// The remembered-login file's reader on arbitrary bytes: it either rejects them or yields a document that
// writes out to text it reads back the same, and any value it accepts survives a write and a read.
#include "ui/login/ayardosyasi.h"

#include <cstdint>
#include <cstdlib>

using namespace zi::ui;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView girdi(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<IniBelgesi> belge = IniBelgesi::Coz(girdi);
    if (!belge)
        return 0;
    const QByteArray yazi = belge->Yaz();
    const std::optional<IniBelgesi> geri = IniBelgesi::Coz(yazi);
    if (!geri || geri->Yaz() != yazi)
        std::abort();

    // The input's text as a value: stored, written and read back unchanged, or refused.
    const QString deger = QString::fromUtf8(girdi.first(qMin<qsizetype>(girdi.size(), 256)));
    if (belge->DegerAyarla(QStringLiteral("kullanici"), QStringLiteral("hatırla"), deger)) {
        const std::optional<IniBelgesi> yeni = IniBelgesi::Coz(belge->Yaz());
        if (!yeni || yeni->Deger(QStringLiteral("KULLANICI"), QStringLiteral("hatırla")) != deger)
            std::abort();
    }
    return 0;
}
