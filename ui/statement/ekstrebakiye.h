#pragma once
// The statement's arithmetic: the running balance of its rows, and which document window a row opens.
#include "ui/common/onbildirimler.h"
class QString;

namespace zi::ui {

// Writes the running balance into BAKIYE and its marker into D of every row, in the table's order (the
// columns are added when missing): "B" for a debit balance (the account owes), "A" for a credit balance,
// " " for exactly zero. The balance is summed in whole kuruş, each BORC and ALACAK rounded to two decimals
// by the money rule first (an empty one counts as 0), so a statement that settles ends at exactly 0.
void EkstreBakiyeHesapla(zi::dataset::Table &ekstre);

// An amount in whole kuruş (as a double holding an integer), rounded by the money rule.
double Kurus(double tutar);

// The window behind a statement row, by its type name: "Tahsilat" and "Tediye" (exactly) a collection;
// otherwise a name containing "Fatura" (letter case as written) an invoice; anything else none.
enum class EvrakTuru { Yok, Fatura, Tahsilat };
EvrakTuru EvrakTuruBul(const QString &turadi);

} // namespace zi::ui
