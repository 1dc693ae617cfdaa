#pragma once
// The open order balances dialog `Tbakiyesiparisler`: shown modally by its openers (the previous orders'
// "Sipariş Bakiyeleriniz", the customer selection's "Bakiyelerini Göster") or embedded in the tab
// "Bakiyeler". An opener creates it with the connection and the login record whose account it lists
// (`bilgi`'s CARINO; a fresh copy of it goes with every change), makes its role settings on `cxGrid2` and
// `F1`, loads it (BakiyeAlalim), calls Goster when it shows it on its own, shows it and frees it. The tab
// loads it in the background instead, through BakiyeGetirici and BakiyeleriYaz, the two halves of
// BakiyeAlalim.
//
// Every conversation opens a clone of `bagim` once (no retries) and holds the window's input, not its
// painting; a failure shows its own text as an error and stops the step there. A dialog whose last load
// failed is not shown: exec() returns Rejected at once.
#include "server/conversation/konusma.h"
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

namespace zi::ui {

class TSiparisAltPaneli;

class Tbakiyesiparisler : public QDialog
{
    Q_OBJECT

public:
    // `baglam` is the opener's and outlives the dialog: nothing of it is freed here.
    Tbakiyesiparisler(QWidget *AOwner, const Baglam &baglam);
    ~Tbakiyesiparisler() override;

    // What the opener gave, fixed for the dialog's life.
    zi::rpc::Connection *const bagim; // cloned for each conversation
    TSonucBilgisi *const bilgi;       // the account listed; a fresh copy goes with every change

    zi::grid::GridView *cxGrid2 = nullptr; // the balances
    QAction *F1 = nullptr;                 // "Fiyat Değiştir", hidden unless the opener shows it
    QPushButton *Button1 = nullptr;        // "Kapat"

    // Loads the open lines of `bilgi`'s account and works out the totals.
    void BakiyeAlalim();
    // The conversation of a load, on copies made now: fills the rows with the open lines of `bilgi`'s
    // account. It may run on any thread.
    std::function<KonusmaSonucu(zi::dataset::Table &satirlar)> BakiyeGetirici() const;
    // The rows of a load become the list; then the totals and the focused line's footer.
    void BakiyeleriYaz(zi::dataset::Table &&satirlar);
    // Places the window for a modal showing of its own (a maximised one stays maximised).
    void Goster();

    // ---- Beyond what openers need ------------------------------------------------------------------
    // Whether the last load succeeded (false before the first).
    bool Yuklendi() const { return m_yuklendi; }
    // Shows a column and offers it in the column chooser, or hides it and withholds it.
    void KolonGoster(const QString &alan, bool acik);

    zi::dataset::Dataset *bakiyesepet = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *B1 = nullptr;               // "Bakiyeyi Sil"
    QAction *B2 = nullptr;               // "Bakiye Değiştir"
    QPushButton *Button2 = nullptr;      // "Excel Kaydet"
    TSiparisAltPaneli *Panel1 = nullptr; // footer, totals and buttons
    std::unique_ptr<TSiparisDipAyrinti> asagi;

    void B1Click();
    void B2Click();
    void F1Click();
    void Button1Click();
    void Button2Click();
    void cxGrid2Resize();
    void cxGridDBTableView1FocusedRecordChanged(int satir);

    int exec() override;

private:
    void ToplamlariHesapla();
    // False when the dialog was freed while it waited for the answer (the tab it stood in was left).
    bool SiparisDipAl(int idno);
    void SiparisDipYaz();
    void DipGetir();
    // One value a change sets on a line: the column, what the line held before and what the dealer asked.
    struct AlanDegisimi
    {
        const char *alan;
        double once, istenen;
    };
    // Sends one change of the focused line and loads the list again; then, unless `yapildi` is empty, says
    // whether the server took it, by the line `sirano`/`stokhar` the list then holds: a line no longer
    // listed, or one that still holds what it held and not what was asked, was refused; otherwise it was
    // changed. The server's integer answer is not read: what it means is the server's own. A failed
    // conversation shows its text instead.
    void Gonder(const std::function<void(TServerMethods1Client &)> &degisiklik, qint32 sirano, qint32 stokhar,
                const std::vector<AlanDegisimi> &degisimler, const QString &yapildi,
                const QString &yapilmadi);

    bool m_yuklendi = false;
    bool m_yukleniyor = false;
    bool m_dipBekliyor = false;
    bool m_dipAliniyor = false;
};

} // namespace zi::ui
