// The picture control's handling of an HTTP answer: the content type chooses the decoder, and the body is
// decoded by it. The first byte picks the content type from the table below, so that nearly every input
// reaches a decoder; its last entry reads the type from the first line of the rest instead, so that the
// reading of the type is fuzzed too. The rest is the body.
//
// What this covers, plainly: our code is the choice of the decoder by the type and the promise that a
// success leaves a picture and a failure leaves the old one untouched. The decoders are Qt's image
// plugins (PNG, BMP, and JPEG through the system's libjpeg), built without coverage instrumentation or
// AddressSanitizer: the fuzzer is not guided through their code, and a fault inside them shows only when
// it crashes or corrupts memory that our code then touches. To keep inputs that take a decoder somewhere
// new all the same, the outcome (the picture's format, depth and size class) is turned into branches the
// fuzzer does see, and the seeds hold each format in several of its variants to mutate.
#include "ui/common/asyncresim.h"

#include <QByteArray>
#include <QImage>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>

using namespace zi::ui;

namespace {

struct Tur
{
    const char *deger;
    bool listede; // one of the four names the control decodes
};

constexpr Tur kTurler[] = {
    {"image/png", true},  {"image/PNG", true},
    {"image/bmp", true},  {"image/jpeg", true},
    {"image/jpg", true},  {"image/JPEG", true},
    {"xxxxx/png", true}, // only the length of the prefix counts
    {"image/gif", false}, {"image/png; charset=binary", false},
};
constexpr std::size_t kSerbest = std::size(kTurler); // the type is the first line of the rest

volatile int g_iz;

// Each value of `v` below N + 1 takes a branch of its own, so an input with a new outcome is kept.
template<int N>
void dallan(int v)
{
    if (v == N)
        g_iz = N;
    if constexpr (N > 0)
        dallan<N - 1>(v);
}

int sinif(qint64 n)
{
    int k = 0;
    while (n > 1 && k < 31) {
        n >>= 1;
        ++k;
    }
    return k;
}

bool listede(const QByteArray &tur)
{
    const QByteArray alt = tur.mid(6).toLower();
    return alt == "png" || alt == "bmp" || alt == "jpeg" || alt == "jpg";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The decoders' complaints about broken pictures only slow the run down.
    static const auto sessiz =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    (void)sessiz;
    if (size == 0)
        return 0;

    const QByteArray girdi(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const std::size_t secim = data[0] % (kSerbest + 1);
    QByteArray tur;
    QByteArray icerik;
    bool beklenen = false;
    if (secim == kSerbest) {
        const qsizetype satir = girdi.indexOf('\n');
        tur = satir < 0 ? girdi : girdi.left(satir);
        icerik = satir < 0 ? QByteArray() : girdi.mid(satir + 1);
        beklenen = listede(tur);
    } else {
        tur = kTurler[secim].deger;
        icerik = girdi;
        beklenen = kTurler[secim].listede;
    }

    QImage eski(1, 1, QImage::Format_Mono);
    eski.fill(1);
    QImage resim = eski;
    const bool oldu = TAsyncResim::ResimYukle(tur, icerik, resim);
    if (oldu && (!beklenen || resim.isNull()))
        std::abort(); // only the four names decode, and a success always leaves a picture
    if (!oldu && resim != eski)
        std::abort(); // a failure leaves the old picture as it was
    if (oldu) {
        dallan<63>(int(resim.format()));
        dallan<63>(resim.depth());
        dallan<31>(sinif(resim.width()));
        dallan<31>(sinif(resim.height()));
        dallan<1>(resim.hasAlphaChannel());
    }
    return 0;
}
