// The remembered-login file's reader and editor on arbitrary bytes: an untouched document writes back the
// very bytes it was read from, and a value set reads back as set while the other values stay as they were.
#include "ui/login/ayardosyasi.h"

#include <array>
#include <cstdint>
#include <cstdlib>

using namespace zi::ui;

namespace {

const QString kBolum = QStringLiteral("kullanici");
const std::array<QString, 3> kAnahtarlar = {QStringLiteral("isim"), QStringLiteral("sifre"),
                                            QStringLiteral("hatırla")};

std::array<std::optional<QString>, 3> Degerler(const IniBelgesi &belge)
{
    std::array<std::optional<QString>, 3> degerler;
    for (size_t i = 0; i < kAnahtarlar.size(); ++i)
        degerler[i] = belge.Deger(kBolum, kAnahtarlar[i]);
    return degerler;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView girdi(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArrayView okunan = girdi.first(IniBelgesi::OkunanBoy(girdi));
    IniBelgesi belge = IniBelgesi::Coz(okunan);
    if (belge.Yaz() != okunan)
        std::abort();

    // The input's text as each value in turn: stored, written and read back unchanged, or refused; the
    // other two values are read as before.
    const QString deger = QString::fromUtf8(girdi.first(qMin<qsizetype>(girdi.size(), 256)));
    for (size_t i = 0; i < kAnahtarlar.size(); ++i) {
        std::array<std::optional<QString>, 3> beklenen = Degerler(belge);
        if (!belge.DegerAyarla(kBolum.toUpper(), kAnahtarlar[i], deger))
            continue;
        beklenen[i] = deger;
        const QByteArray yazi = belge.Yaz();
        const IniBelgesi yeni = IniBelgesi::Coz(yazi);
        if (Degerler(yeni) != beklenen || Degerler(belge) != beklenen || yeni.Yaz() != yazi)
            std::abort();
    }
    return 0;
}
