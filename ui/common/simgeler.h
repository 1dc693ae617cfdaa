#pragma once
// The program's pictures, drawn with QPainter the first time they are asked for (no art files).
#include <QIcon>
#include <QPixmap>

namespace zi::ui {

// Tab icons by image-list index (0 stock list, 1 statement, 3 previous orders, 5 announcements,
// 6 campaign items, 7 balances, 8 basket, 10 new items, 20 contact); 32 × 32.
QIcon SekmeSimgesi(int indeks);
// The stock status icons of the "Durum" columns and the legend: 0 "Yok", 1 "Var", 2 "Telefon Açınız",
// 3 "Yolda", 4 "Özel Sipariş", 5 "Tedarik Sürecinde". Any other value gives a null icon.
QIcon DurumSimgesi(int deger);
QIcon EvetSimgesi();     // new item ("Yeni" = 1)
QIcon HayirSimgesi();    // "Yeni" = 0 in the campaign list, plain campaign icon
QIcon KampanyaSimgesi(); // campaign item
QIcon ResimVarSimgesi(); // item has a picture
QIcon AramaSimgesi();    // search bar icon and "Ara"
QIcon TemizleSimgesi();  // "Temizle"
QIcon MenuSimgesi();     // the general-menu button

// The program's window icon: the logo's wheel mark, drawn at 16, 32, 48 and 64 px.
QIcon ProgramSimgesi();

QPixmap LogoResmi();      // header logo, 100 px high
QPixmap BasBannerResmi(); // built-in header banner until the server sends one
QPixmap AltBandResmi();   // built-in bitmap of the bottom picture strip

// One frame of the busy animation at `adim` (0..11), `boyut` square.
QPixmap MesgulKaresi(int adim, int boyut);

} // namespace zi::ui
