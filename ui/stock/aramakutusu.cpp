#include "ui/stock/aramakutusu.h"

#include <QLineEdit>

namespace zi::ui {

QChar AramaHarfi(QChar karakter)
{
    switch (karakter.unicode()) {
    case 0x011F: // ğ
        return QLatin1Char('g');
    case 0x00FC: // ü
        return QLatin1Char('u');
    case 0x015F: // ş
        return QLatin1Char('s');
    case 0x00F6: // ö
        return QLatin1Char('o');
    case 0x00E7: // ç
        return QLatin1Char('c');
    case 0x011E: // Ğ
        return QLatin1Char('G');
    case 0x00DC: // Ü
        return QLatin1Char('U');
    case 0x015E: // Ş
        return QLatin1Char('S');
    case 0x0130: // İ
        return QLatin1Char('I');
    case 0x00D6: // Ö
        return QLatin1Char('O');
    case 0x00C7: // Ç
        return QLatin1Char('C');
    case 0x0131: // ı
        return QLatin1Char('I');
    default:
        return karakter;
    }
}

void BuyukHarfYap(QLineEdit &kutu)
{
    QObject::connect(&kutu, &QLineEdit::textEdited, &kutu, [&kutu](const QString &metin) {
        const QString buyuk = metin.toUpper();
        if (buyuk == metin)
            return;
        // A letter whose capital is longer (ß) moves the cursor behind it along.
        const int konum = int(metin.left(kutu.cursorPosition()).toUpper().size());
        kutu.setText(buyuk);
        kutu.setCursorPosition(konum);
    });
}

} // namespace zi::ui
