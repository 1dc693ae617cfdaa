#pragma once
// What the open balances dialog and the order details window show under their grid: the order's footer
// (status, delivery and cargo choices, issuer, the two messages), the money totals of the listed lines, and
// the buttons "Kapat" and "Excel Kaydet".
#include "ui/common/onbildirimler.h"

#include <QLocale>
#include <QWidget>

namespace zi::ui {

// The totals of order lines. Each sum is rounded to two decimals after every addition; the tax is always
// 20 % of the net, whatever the lines' own VAT rates.
struct SiparisToplamlari
{
    double ara = 0;   // "Toplam:": the lines' TUTAR
    double ind = 0;   // "İndirim Toplam:": their INDIRIMTUTAR
    double net = 0;   // "Ara Toplam:": the difference
    double vergi = 0; // "Vergi:"
    double genel = 0; // "Genel Toplam:"
};

// Over every row, first to last; a null or missing TUTAR or INDIRIMTUTAR counts as 0.
SiparisToplamlari SiparisToplamlariHesapla(const zi::dataset::Table &satirlar);

class TSiparisAltPaneli final : public QWidget
{
    Q_OBJECT

public:
    explicit TSiparisAltPaneli(QWidget *parent);

    // The footer texts of `dip`; with `saticiNotuyla`, a seller's note that is not only blanks follows the
    // seller's message under a separator line.
    void DipYaz(const TSiparisDipAyrinti &dip, bool saticiNotuyla);
    // The five totals in the user's locale; the grand total with at least two integer digits.
    void ToplamYaz(const SiparisToplamlari &t, const QLocale &yerel = QLocale());

    // Group "Sipariş Bilgileri"
    QLabel *_sipdurun = nullptr;
    QLabel *_teslimcinsi = nullptr;
    QLabel *_kargocinsi = nullptr;
    QLabel *_kargo = nullptr;
    QLabel *_veren = nullptr;
    QPlainTextEdit *_sizin = nullptr; // "Mesajınız:"
    QPlainTextEdit *_bizim = nullptr; // "Siparişi Alanın Notu:"
    // Group "Tutar"
    QLabel *aratoplaml = nullptr;
    QLabel *indiriml = nullptr;
    QLabel *nettutarl = nullptr;
    QLabel *vergil = nullptr;
    QLabel *geneltoplaml = nullptr;
    QPushButton *Button1 = nullptr; // "Kapat"
    QPushButton *Button2 = nullptr; // "Excel Kaydet"
};

} // namespace zi::ui
