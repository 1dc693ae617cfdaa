#pragma once
// The small settings file "ayar.ini" that remembers the last login, and the strict reader and writer of
// its Windows-style ini text.
//
// The text is UTF-8 (an optional byte-order mark is skipped), in sections "[name]" of lines "key=value";
// blank lines and lines starting with ';' or '#' are comments. Section and key names compare without
// regard to ASCII letter case, keys and values are trimmed, and one pair of double quotes around a value
// is removed (so a value with outer blanks is written quoted). Anything else is a clear error and the
// whole file is treated as unreadable: a line that is neither, a key outside a section, an empty or
// repeated key, a repeated section, control characters, text that is not UTF-8, a file over 64 KiB.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace zi::ui {

class IniBelgesi
{
public:
    static constexpr qsizetype kEnBuyukBoy = 64 * 1024;

    // Parses `veri`; on bad input returns nothing and puts the reason (Turkish, with the line) in `hata`.
    static std::optional<IniBelgesi> Coz(QByteArrayView veri, QString *hata = nullptr);

    std::optional<QString> Deger(const QString &bolum, const QString &anahtar) const;
    // Replaces the key's value in place, or adds the key at the end of its section (the section at the
    // end of the text). Returns false, changing nothing, for a name or value the text cannot hold.
    bool DegerAyarla(const QString &bolum, const QString &anahtar, const QString &deger);

    // The text: sections in their order, "key=value" lines, CRLF line ends, UTF-8 without a mark.
    QByteArray Yaz() const;

private:
    struct Satir
    {
        QString anahtar;
        QString deger;
    };
    struct Bolum
    {
        QString ad;
        QList<Satir> satirlar;
    };
    Bolum *BolumBul(const QString &ad);
    const Bolum *BolumBul(const QString &ad) const;

    QList<Bolum> m_bolumler;
};

// What the login remembers. Missing or unreadable values read as these defaults.
struct KullaniciAyari
{
    QString isim;
    QString sifre;
    bool hatirla = true;
};

// Reads the section "kullanici" of the file at `yol`; a missing or unreadable file gives the defaults.
// `varmi` (optional) tells whether the file exists at all.
KullaniciAyari KullaniciAyariOku(const QString &yol, bool *varmi = nullptr);

// Writes "isim", "sifre" and "hatırla" into the section "kullanici", keeping whatever else a readable
// file holds. The file is replaced whole or not at all, and whatever the umask and the file system, every
// file written on the way is readable only by its owner from the moment it exists. On failure returns
// false with a Turkish message naming the file in `hata`.
bool KullaniciAyariYaz(const QString &yol, const KullaniciAyari &ayar, QString *hata = nullptr);

} // namespace zi::ui
