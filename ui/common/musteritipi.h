#pragma once
// The customer types of the login record and what each one sees: the one table every screen reads.
//
//     if (zi::ui::Gorunum(bilgi.MusteriTipi()).kampanyalariGorur) ...
//
// Types 1 and 2 are the seller's own people, who act for a customer account they choose; 3 and 4 are
// dealers. A type outside 1 to 4 sees what the layout shows before any type is applied; a record without a
// type (0) differs from it only where a row says so.
#include <QtGlobal>

namespace zi::ui {

enum class MusteriTipi : qint32 {
    Tipsiz = 0,          // a record the server sent without a type
    Temsilci = 1,        // the seller's sales representative
    Yonetici = 2,        // the seller's manager: every account, and prices
    Bayi = 3,            // a dealer
    KampanyasizBayi = 4, // a dealer without the campaigns
};

struct TipGorunumu
{
    // Chooses the account to act for: the customer selection at login, "Başka Cari Seç".
    bool cariSecer = false;
    // Stock quantities: the columns "KALAN", "ALINANSIPARIS", "VERILENSIPARIS" and "ELDEKI"; the menu
    // item "Raporlar"; the price and the discount rates of a basket line can be typed.
    bool stokMiktarlariniGorur = false;
    // Prices of open orders: the column "ILKFIYAT" and "Fiyat Değiştir" of the balances; every account's
    // receivables at once ("Cari Toplu Alacak Vadeleri" for no representative).
    bool fiyatlariDegistirir = false;
    // The state column "DURUM" of the basket and the balances.
    bool durumuGorur = true;
    // The tab "Kampanyalı Stoklar" and the campaign columns of the stock and new-items lists.
    bool kampanyalariGorur = true;
    // The stock on hand "Elimizde:" in the quantity dialog of the balances ("Bakiye Değiştir"): every
    // user whose record carries a type.
    bool elimizdekiniGorur = true;
};

// The row of `tip`; a value outside 0 to 4 gets the layout's own settings.
const TipGorunumu &Gorunum(qint32 tip);

} // namespace zi::ui
