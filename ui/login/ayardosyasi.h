#pragma once
// The small settings file "ayar.ini" that remembers the last login, and the reader and editor of its
// Windows-style ini text.
//
// The text is UTF-8 (an optional byte-order mark is skipped), read line by line: sections "[name]" of lines
// "key=value"; blank lines and lines starting with ';' or '#' are comments. Section and key names compare
// without regard to ASCII letter case, keys and values are trimmed, and one pair of double quotes around a
// value is removed (so a value with outer blanks is written quoted). A key given more than once reads as its
// first; a section given more than once reads as one, in the order of the file.
//
// A line that cannot be read is passed over on its own, and hides nothing else: a line that is neither a
// section nor a "key=value", a key outside any section, an empty key, control characters, text that is not
// UTF-8, a section line that does not close (the keys under it belong to no section that can be asked for).
// Only the first 64 KiB of a file are read, in whole lines.
//
// Editing keeps the text as it stands: a value set replaces the one line it is read from, or is added after
// the last line of the section's first appearance (the section, at the end of the text); every other line,
// those that could not be read included, is written back byte for byte.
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

    // Every text gives a document; what cannot be read in it is passed over, and kept.
    static IniBelgesi Coz(QByteArrayView veri);
    // The part of `veri` that is read: all of it up to kEnBuyukBoy bytes, else the whole lines within them.
    static qsizetype OkunanBoy(QByteArrayView veri);

    std::optional<QString> Deger(const QString &bolum, const QString &anahtar) const;
    // Replaces the key's value on the line it is read from, or adds the key after the last line of the
    // section's first appearance (the section at the end of the text). Returns false, changing nothing, for a
    // name or value the text cannot hold.
    bool DegerAyarla(const QString &bolum, const QString &anahtar, const QString &deger);

    // The text: the bytes read, with the lines that DegerAyarla changed or added. New lines end as the
    // text's first line does (CRLF in a text without one).
    QByteArray Yaz() const;

private:
    enum class Tur {
        Diger,  // a comment, a blank line, or a line that cannot be read
        Baslik, // a section line; `bolum` is null when its name cannot be read
        Anahtar // "key=value" within a section whose name can be read
    };
    struct Satir
    {
        QByteArray ham; // without its line end
        QByteArray son; // "\n", "\r\n", or nothing on a last line without one
        Tur tur = Tur::Diger;
        QString bolum;
        QString anahtar;
        QString deger;
    };
    static Satir SatirOku(QByteArray ham, QByteArray son, const QString &bolum);
    qsizetype AnahtarSatiri(const QString &bolum, const QString &anahtar) const;
    QByteArray SatirSonu() const;
    void SatirEkle(qsizetype sira, Satir satir);

    QByteArray m_isaret; // the byte-order mark, when the text has one
    QList<Satir> m_satirlar;
};

// What the login remembers. Missing or unreadable values read as these defaults, each on its own.
struct KullaniciAyari
{
    QString isim;
    QString sifre;
    bool hatirla = true;
};

// Reads the section "kullanici" of the file at `yol`; a missing file, or a value that is missing or cannot
// be read, gives its default. `varmi` (optional) tells whether the file exists at all.
KullaniciAyari KullaniciAyariOku(const QString &yol, bool *varmi = nullptr);

// Sets "isim", "sifre" and "hatırla" in the section "kullanici" and keeps every other byte of the file,
// lines that cannot be read and anything past the part that is read included. The file is replaced whole or
// not at all, and whatever the umask and the file system, every file written on the way is readable only by
// its owner from the moment it exists. On failure returns false with a Turkish message naming the file in
// `hata`.
bool KullaniciAyariYaz(const QString &yol, const KullaniciAyari &ayar, QString *hata = nullptr);

} // namespace zi::ui
