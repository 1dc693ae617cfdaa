#pragma once

// Storage for a text field that can be very long: the pictures of the announcement screens and
// of stock items travel as hexadecimal text, megabytes of it per answer. Held as UTF-16 such a
// text would take four bytes of fresh memory for every byte of the picture; held here, a text
// of hexadecimal digits in one letter case takes the half byte per digit that it spells, any
// other Latin-1 text one byte per character, and only other text UTF-16. The characters are
// the same in every form: toString() gives back exactly the text that was stored.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <string_view>

class WireText
{
public:
    enum class Form : unsigned char {
        Latin1,   // bytes(): one byte per character
        HexUpper, // bytes(): what the digits spell; letters written A to F
        HexLower, // the same, letters written a to f
        Utf16,    // utf16(): text with characters beyond Latin-1
    };

    WireText() = default;
    explicit WireText(QStringView text);
    // Text that is already known to be valid UTF-8 (a JSON parser has checked it).
    static WireText fromUtf8(std::string_view text);

    QString toString() const;
    bool isEmpty() const { return m_length == 0; }
    qsizetype size() const { return m_length; } // in UTF-16 code units, as QString::size()

    Form form() const { return m_form; }
    const QByteArray &bytes() const { return m_bytes; }
    const QString &utf16() const { return m_utf16; }
    // Writes the size() characters of a hexadecimal form.
    void spellHex(char *out) const;
    void spellHex(char16_t *out) const;

    friend bool operator==(const WireText &a, const WireText &b)
    {
        return a.m_form == b.m_form && a.m_length == b.m_length && a.m_bytes == b.m_bytes &&
               a.m_utf16 == b.m_utf16;
    }

private:
    static WireText latin1(QByteArray bytes);

    QByteArray m_bytes;
    QString m_utf16;
    qsizetype m_length = 0;
    Form m_form = Form::Latin1;
};
