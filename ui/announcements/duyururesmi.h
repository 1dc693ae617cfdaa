#pragma once
// The pictures of the announcements: hexadecimal text to bytes, and the bytes to a picture, read strictly
// and within bounds, off the GUI thread.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>
#include <stdexcept>

class WireText;

namespace zi::ui {

// A picture text that is not hexadecimal; its what() is a Turkish message for the user.
class DuyuruResmiHatasi : public std::runtime_error
{
public:
    DuyuruResmiHatasi();
};

// The hexadecimal picture text to bytes: two digits per byte from the start, letters A to F in either
// case; a last single digit of a text of odd length is one byte of its own value ("4A6" gives 4A 06).
// Throws DuyuruResmiHatasi for a pair that is not hexadecimal. The announcements tab calls it
// HexAkisaCevir, the opening announcements HexCoz: the rule is the same.
QByteArray HexAkisaCevir(const WireText &metin);
inline QByteArray HexCoz(const WireText &metin)
{
    return HexAkisaCevir(metin);
}

// The largest announcement picture read: no side above 8192 pixels, no more than 32 million pixels.
inline constexpr int kDuyuruEnUzunKenar = 8192;
inline constexpr qint64 kDuyuruEnCokPiksel = qint64(32) * 1024 * 1024;

// Reads `veri` as a picture of the format `bicim` ("jpeg"), or of any format the platform reads when
// `bicim` is null; null when it is not one or is larger than the bounds above (checked on the size its
// header claims, before anything is allocated).
std::optional<QImage> DuyuruResmiOku(const QByteArray &veri, const char *bicim);

// A picture ready for a cell of `hucre` pixels: the bytes as they are when the picture fits, else the
// picture shrunk into the cell (keeping its proportions) and encoded again, so the grid decodes no more
// than it shows. Empty bytes when `veri` is not a picture within the bounds.
QByteArray HucreResmi(const QByteArray &veri, const QSize &hucre);

} // namespace zi::ui
