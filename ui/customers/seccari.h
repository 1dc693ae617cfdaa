#pragma once
// The customer account selection `Tseccari` of the seller's people (customer types 1 and 2), opened by
// the login and by the main window's "Başka Cari Seç":
//
//     Tseccari pencere(sahip, baglam);   // the main connection and the shared login record
//     pencere.SepetSayisiYaz();
//     pencere.TusSonuclari();
//     ModalGoster(pencere);              // OK: an account was chosen and written into the record
//
// The window lists accounts by a search text or by an order status, shows the focused account's card,
// opens any listed account's open order balances and fetches three PDF reports. Every conversation opens
// the main connection's clone once, without tries, on the GUI thread through Konus: the window keeps
// painting and holds input back while it waits. A conversation that fails, in its opening or in a call, is
// told once by its error's text; the list, the card and the counters keep what they showed.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <QVariant>
#include <functional>
#include <memory>

class QSplitter;

namespace zi::ui {

class Tseccari : public QDialog
{
    Q_OBJECT

public:
    // `baglam`: the main connection and the shared login record itself, both the opener's, never freed here.
    Tseccari(QWidget *AOwner, const Baglam &baglam);
    ~Tseccari() override;

    // The number of accounts with a basket, on the basket button (no caption below 1).
    void SepetSayisiYaz();
    // The six order-status counters, on the other status buttons. Without counters from the server the
    // captions stay empty rather than claim zeros.
    void TusSonuclari();

    // ---- Layout ----------------------------------------------------------------------------------------
    QToolButton *tumcaritus = nullptr; // "Tüm Carileri Listeler"
    QPushButton *sepettus = nullptr;   // list code 1
    QPushButton *alinditus = nullptr;  // 2
    QPushButton *onaylanditus = nullptr;
    QPushButton *goruldutus = nullptr;
    QPushButton *parcalihazirlandi = nullptr;
    QPushButton *hazirlanditus = nullptr;
    QPushButton *sevktus = nullptr; // 7
    QLineEdit *Edit1 = nullptr;     // the search box
    zi::grid::GridView *cxGrid1 = nullptr;
    zi::dataset::Dataset *CARILER = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *CariOzetiGoster1 = nullptr;      // "Cari Özeti Göster"
    QAction *BakiyeleriniGoster1 = nullptr;   // "Bakiyelerini Göster"
    QAction *CariAlisSatisTablosu1 = nullptr; // "Cari Alış Satış Tablosu (Satıcılı)"
    QAction *CariTopluAlacak1 = nullptr;      // "Cari Toplu Alacak Vadeleri"
    QGroupBox *GroupBox1 = nullptr;           // "Cari Bilgileri"
    QLabel *carikod = nullptr, *cariadi = nullptr, *yetkili = nullptr, *ozelkod = nullptr, *anagrup = nullptr,
           *altgrup = nullptr, *adres1 = nullptr, *adres2 = nullptr, *ilce = nullptr, *vergi = nullptr,
           *telefon1 = nullptr, *telefon2 = nullptr, *fax1 = nullptr, *fax2 = nullptr, *gsm = nullptr,
           *email = nullptr, *indirim = nullptr, *vade = nullptr, *bakiye = nullptr;
    QPushButton *Button1 = nullptr; // "Seç"
    QPushButton *Button2 = nullptr; // "Vazgeç"

    // ---- Actions of the layout ---------------------------------------------------------------------------
    void CariListele();             // Enter in the search box
    void TumCarileriListele();      // the list-all button: the search box emptied, then CariListele
    void DurumListele(int kod);     // a status button, list code 1 to 7
    void CariSec();                 // "Seç" and a double click
    void Vazgec();                  // "Vazgeç": ends the program
    void BakiyeleriniGoster();      // "Bakiyelerini Göster"
    void CariOzetiGoster();         // the account summary, report 6 of the focused account
    void CariAlisSatisTablosu();    // the account table, report 7 of the focused account over two dates
    void CariTopluAlacakVadeleri(); // the bulk receivables, report 6 of no account

protected:
    void showEvent(QShowEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void DugmeleriKur();
    void IzgarayiKur();
    void KartiKur();
    void KartGoster();
    void KartiIsit(int adim);
    void SonrakiTurdaBoya();
    void AramaKutusunaDon();
    using ListeCagrisi =
        std::function<zi::rpc::Reader *(TServerMethods1Client &, std::unique_ptr<TSonucBilgisi>)>;
    void Listele(const ListeCagrisi &cagri);
    // The focused row's field; null (empty as text) without a row or such a field.
    QVariant AlanDegeri(const char *ad) const;
    QString Alan(const char *ad) const;
    int OdakCarino() const;
    bool TarihSor(bool ikiTarih, double &tarih1, double &tarih2);
    void RaporAl(int raporno, int carino, const QString &saticiadi, bool ikiTarih);

    QSplitter *m_bolucu = nullptr; // the list beside the card
    bool m_kartGosterildi = false;
    bool m_kartIsitildi = false; // made ready once (KartiIsit), whatever the searches before it shows
    bool m_boyamaBekliyor = false;

    // The opener's: the main connection, which every conversation clones, and the shared login record.
    zi::rpc::Connection *const bag;
    TSonucBilgisi *const bilgim;
};

} // namespace zi::ui
