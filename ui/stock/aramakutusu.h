#pragma once
// What the stock search box makes of its input: typed Turkish letters become their plain Latin letters
// (ı and İ both become I, the plain i stays), and every letter the user enters, typed or pasted, is shown in
// upper case. Text the program puts there (an announcement's search) stays as it is.
#include "ui/common/onbildirimler.h"

#include <QChar>

namespace zi::ui {

// The letter a typed character becomes; every character outside the table is returned unchanged.
QChar AramaHarfi(QChar karakter);

// Turns what the user enters into `kutu` to upper case.
void BuyukHarfYap(QLineEdit &kutu);

} // namespace zi::ui
