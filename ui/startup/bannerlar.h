#pragma once
// The three banners of the main window, in the pieces the start-up steps put together: the copying rule
// with its size check, the decoding of the bytes (on the pool thread, so a large or broken picture never
// holds the window), and what each banner does on the GUI thread with a picture or with none.
//
// A picture's bytes come from the server, so they are read strictly: the bytes must be a picture of the
// expected kind (GIF for the header and upper banners, BMP for the bottom one), no larger than any screen
// shows, whose first frame decodes. Anything else leaves the banner as it was, without a message. The
// animated banners are played by a TBannerFilmi, which decodes their frames away from the GUI thread.
#include "ui/common/onbildirimler.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>

class QBoxLayout;

namespace zi::ui {

class TAltBantResmi;

// The copying rule: the stream is read in pieces of 1024 bytes until a read returns fewer; the copy
// counts only when its length is the server's `size`.
struct BannerKopyasi
{
    enum Durum {
        Bos,     // `size` 0: the server has no picture for this banner
        Tamam,   // the copy has exactly `size` bytes
        Uyusmaz, // the lengths differ: nothing changes
    };
    Durum durum = Bos;
    QByteArray veri; // for Tamam
};
// `oku` reads at most `en` bytes into `hedef` and returns how many it read.
using AkisOkuyucu = std::function<std::int64_t(char *hedef, std::int64_t en)>;
BannerKopyasi BannerKopyala(const AkisOkuyucu &oku, std::int64_t size);

// An animated banner that has passed the checks: its bytes, the size of its picture and its frame count.
struct GifBanner
{
    QByteArray veri;
    QSize boyut;
    int kareSayisi = 0;
};

// The largest picture a banner takes: no side longer than the widest screens made (8192 pixels), no more
// pixels than the largest ones show (7680 x 4320, which is also the most the platform's decoders draw);
// no screen can use a larger one.
inline constexpr int kBannerEnUzunKenar = 8192;
inline constexpr qint64 kBannerEnCokPiksel = qint64(7680) * 4320;
// The tallest the upper band and the bottom picture strip grow: a taller picture is scaled down to it,
// keeping its proportions, so that the window still fits a 1024x768 screen with every control reachable.
inline constexpr int kBantEnYuksek = 120;
// The header is 100 pixels high; its banner's picture is stretched to that height.
inline constexpr int kBasBannerYuksekligi = 100;
// The header banner's frames are decoded no wider than this; the label stretches them to its width.
inline constexpr int kBasBannerKareGenisligi = 4096;

// Pool thread. Null when the bytes are not a GIF whose first frame decodes within the limits above.
std::optional<GifBanner> GifCoz(const QByteArray &veri);
// Pool thread. Null when the bytes are not a BMP that decodes within the limits above; a picture taller
// than kBantEnYuksek comes back scaled down to it.
std::optional<QImage> BmpCoz(const QByteArray &veri);

// GUI thread, while the header is laid out. The header banner `RxGIFAnimator1`, holding its built-in
// picture, goes to the right of the header lines in `yatay`: 100 pixels high, its picture stretched to it,
// as wide as its picture where the header has the room. The header lines come first: the banner takes only
// what they leave, so on a small screen it narrows before the lines are cut, and it never widens the window.
void BasBannerYerlestir(QBoxLayout &yatay, QLabel &RxGIFAnimator1);
// GUI thread. The header banner plays the picture, stretched to 100 pixels high, and takes its width.
void BasBannerYukle(QLabel &RxGIFAnimator1, const GifBanner &gif);
// GUI thread. The upper band `RxGIFAnimator2` plays the picture and opens to its height (scaled down, in
// proportion, to kBantEnYuksek).
void UstBannerYukle(QLabel &RxGIFAnimator2, const GifBanner &gif);
// GUI thread. The server has no upper banner: the band closes (no picture, height 0).
void UstBannerKapat(QLabel &RxGIFAnimator2);
// GUI thread. The bottom banner: `Image3` takes the picture, the picture strip shows and scrolls it, and
// the bottom band grows to the picture's height + 40.
void AltBannerYukle(QFrame &Panel5, TRealTimeMarquee &RealTimeMarquee1, TAltBantResmi &Image3,
                    const QImage &resim);
// GUI thread. The server has no bottom banner: the bottom band holds the text ticker alone (40 pixels).
void AltBannerKapat(QFrame &Panel5);

} // namespace zi::ui
