#pragma once
// The open order balances dialog `Tbakiyesiparisler`: shown modally by its openers (the previous orders'
// "Sipariş Bakiyeleriniz", the customer selection's "Bakiyelerini Göster") or embedded in the tab
// "Bakiyeler". An opener creates it, sets `bagim` and `bilgi`, makes its role settings on `cxGrid2` and
// `F1`, calls BakiyeAlalim (and Goster when shown on its own), shows it and frees it.
//
// Every conversation opens a clone of `bagim` once (no retries) and holds the window's input, not its
// painting; a failure shows its own text as an error and stops the step there. A dialog whose last load
// failed is not shown: exec() returns Rejected at once.
#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class TSiparisDipAyrinti;
class TServerMethods1Client;
class TSonucBilgisi;
namespace zi::rpc {
class Connection;
}
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

namespace zi::ui {

class TSiparisAltPaneli;

class Tbakiyesiparisler : public QDialog
{
    Q_OBJECT

public:
    explicit Tbakiyesiparisler(QWidget *AOwner);
    ~Tbakiyesiparisler() override;

    // Given by the opener, never freed here.
    zi::rpc::Connection *bagim = nullptr;
    TSonucBilgisi *bilgi = nullptr;

    zi::grid::GridView *cxGrid2 = nullptr; // the balances
    QAction *F1 = nullptr;                 // "Fiyat Değiştir", hidden unless the opener shows it
    QPushButton *Button1 = nullptr;        // "Kapat"

    // Loads the open lines of `bilgi`'s account and works out the totals.
    void BakiyeAlalim();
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
    void SiparisDipAl(int idno);
    void SiparisDipYaz();
    void dipGetir();
    // Sends one change of the focused line and loads the list again; then, unless `yapildi` is empty, says
    // whether the server took it (its integer answer above 0). A failed conversation shows its text instead.
    void Gonder(const std::function<int(TServerMethods1Client &)> &degisiklik, const QString &yapildi,
                const QString &yapilmadi);

    bool m_yuklendi = false;
    bool m_yukleniyor = false;
    bool m_dipBekliyor = false;
    bool m_dipAliniyor = false;
};

} // namespace zi::ui
