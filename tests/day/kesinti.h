#pragma once
// The parts of a day with the stand-in down: stopping and starting it again on the same ports and database
// file, answering the boxes a screen shows while it cannot reach the server, and the counts that prove
// nothing was done twice.
#include "tests/day/gun.h"

#include <QStringList>

namespace zi::gun {

// What the program says when the order server does not answer: once per failed try, then once at the end
// (zi::test::kBaglantiKurulamiyor).
inline constexpr QStringView kDenemeHatasi = u"Sunucuya bağlanılamadı";

// Stops the stand-in between two steps.
Adim StandinDurdur();
// Starts it again on its ports and database file, as it was started and with `ek`.
Adim StandinBaslat(const QStringList &ek = {}, const QString &ad = QStringLiteral("standin_baslat"));
// The same from inside a step: the stand-in ends at once, a call in flight left without its answer; and
// it starts again (false with the step failed when it does not).
void StandinKes(Gun &g);
bool StandinGeriGetir(Gun &g, const QStringList &ek = {});

// Answers the message box in front when it is one a screen shows while the stand-in is down: a try's
// failure (naming the stand-in's port), the final failure, or one of the screen's own `ekranin`; fails on
// any other. Counts them in the step's data. True when a box was in front.
bool KesintiMesaji(Gun &g, const QStringList &ekranin = {});
// True once the screen has shown its final failure and every background work has ended. `kesin`: each
// final failure came after every try failed (a screen with one conversation at a time); the step fails
// when another number of tries failed.
bool KesintiBildirildi(Gun &g, bool kesin = true);
// How many times this step answered the screen's own text `metin`.
int Goruldu(Gun &g, const QString &metin);

// Keeps the count a query gives in the day's `anahtar`; a later step checks that it grew by `fark` and no
// more.
Adim SayiyiTut(const QString &ad, const QString &anahtar, const QString &sql);
Adim SayiArtti(const QString &ad, const QString &anahtar, const QString &sql, int fark);

// Puts `eklenecek` into `adimlar` after the step named `sonra`.
void Araya(std::vector<Adim> &adimlar, const QString &sonra, std::vector<Adim> eklenecek);
// Puts `yeni` in the place of the step named `ad`.
void Degistir(std::vector<Adim> &adimlar, const QString &ad, std::vector<Adim> yeni);

} // namespace zi::gun
