#pragma once
// The basket tab "Sepet", the add-to-basket dialog's launchers and the order's sending.
//
// The basket dataset has one writer at a time, and the newest answer wins: every reload, the tab's
// background one and those the actions make on the GUI thread, takes a number when it starts, and its rows
// replace the basket only when no later reload has been applied already. Every applied reload writes the
// caption and works out the totals again, so the general total the order confirmation shows is always that
// of the lines the server holds selected.
//
// When the server may hold something else than the screen shows (a call whose answer was lost: a selection,
// an order), the basket is reloaded before the next order or add, so that nothing is sent twice by accident.
#include "server/conversation/konusma.h"
#include "ui/basket/sepetsekmesi.h"
#include "ui/common/denetci.h"
#include "ui/common/musteritipi.h"
#include "ui/common/onbildirimler.h"
#include "ui/common/sekmeyukleyici.h"

#include <optional>

namespace zi::grid {
class GridView;
struct ExcelSaveResult;
} // namespace zi::grid

namespace zi::ui {

class SepetDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QTabWidget *sPageControl1 = nullptr;
        QWidget *ssepet = nullptr;
        TMesgulGosterge *gifsepet = nullptr;
        zi::grid::GridView *cxGrid2 = nullptr;
        zi::dataset::Dataset *sepet = nullptr;
        zi::grid::GridView *cxGrid1 = nullptr;
        zi::dataset::Dataset *stok = nullptr;
        zi::grid::GridView *cxGrid6 = nullptr;
        zi::dataset::Dataset *YENILER = nullptr;
        zi::grid::GridView *cxkampanyali = nullptr;
        zi::dataset::Dataset *kampstok = nullptr;
        QAction *S2 = nullptr;
        QAction *Deitir1 = nullptr;
        QAction *SatrSil1 = nullptr;
        QAction *HepsiniSil1 = nullptr;
        // The search box, focused again after "Hepsini Seç" and "Seçimleri Kaldır".
        QLineEdit *araedit = nullptr;
    };

    SepetDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);
    ~SepetDenetcisi() override;

    void MusteriTipiUygula(qint32 tip) override;

    void ssepetShow();                          // the tab is shown
    void Deitir1Click();                        // "Satır Değiştir"
    void cxGridDBTableView1DblClick();          // double click on a basket line
    void SatrSil1Click();                       // "Satır Sil"
    void HepsiniSil1Click();                    // "Hepsini Sil"
    void Button1Click();                        // "Gönder"
    void Button2Click();                        // "Excel Kaydet"
    void Button4Click();                        // "Hepsini Seç"
    void Button5Click();                        // "Seçimleri Kaldır"
    void cxGrid2Resize();                       // column sizing
    void SepetAl();                             // reloads the basket
    void cxGrid1DBTableView1DblClick();         // double click on the stock list
    void S2Click();                             // "Sepete Ekle" of the stock list
    void cxGridDBTableView5DblClick();          // double click on the new items
    void cxGridDBTableViewkampanyaliDblClick(); // double click on the campaign items

    // The controls built inside the tab sheet.
    const zi::ui::SepetSekmesi &Sekme() const { return m_s; }

    // Reloads the basket on the GUI thread (input held, painting on); false when it could not.
    bool SepetYukle();
    void SepetToplamHesapla();
    // Sends the selection of one line; false when it did not reach the server.
    bool SepetSecimYaz(int sirano, int secim);
    void SepetSatirDuzenle(int sirano);

    enum class SiparisSonucu { Gonderildi, Gonderilmedi, HataGosterildi, Belirsiz };
    // HataGosterildi: the server's error was shown, and is the whole of what the dealer is told.
    // Belirsiz: the answer was lost, the server may have stored the order.
    SiparisSonucu SiparisGonder(int kargoyeni, int kargo, int teslim, const QString &aciklama);

    // Whether the server may hold another basket than the screen shows.
    bool SunucuBelirsiz() const { return m_sunucuBelirsiz; }

private:
    enum class Kaynak { Stok, Yeni, Kampanya };
    // What a line needs of its list row, read before a dialog opens: the list may be reloaded meanwhile.
    struct Satir;

    void YuklemeyiUygula(int nesil, zi::dataset::Table &&tablo);
    void ToplamlariYaz();
    void UyariyiGetir();
    bool GuncelSepet();
    void SecimiDegistir(int satir);
    void HepsiniIsaretle(int secim);
    void AramaKutusunaDon();
    void ExcelBitti(const zi::grid::ExcelSaveResult &sonuc);

    void ListedenEkle(zi::grid::GridView *izgara, zi::dataset::Dataset *veri, Kaynak kaynak);
    void SepeteEkleDialog(const zi::dataset::Dataset &veri, Kaynak kaynak, int stokno);
    void SepeteEkleGonder(const Satir &satir, double miktar, double fiyat, double ind1, double ind2,
                          double ind3, double ind4);
    // The server's result, or nothing when it could not connect or the call failed (told).
    std::optional<int> SepetGuncelleGonder(int sirano, const Satir &satir, double miktar, double fiyat);
    // What every change of the basket does with its conversation's result: a failed call is told the
    // default way (a failed opening has told itself), and one whose answer was lost also leaves the basket
    // uncertain. Whether the conversation ran to its end.
    bool SonucuIsle(const KonusmaSonucu &sonuc);
    void BelirsizIsaretle();

    const Kontroller m_k;
    zi::ui::SepetSekmesi m_s;
    zi::ui::SekmeYukleyici m_yukleyici; // the tab's background reload
    int m_sonNesil = 0;                 // number of the latest reload started
    int m_uygulananNesil = 0;           // number of the reload whose rows the basket holds
    int m_uyariNesli = 0;
    bool m_sunucuBelirsiz = false;
    int m_belirsizNesli = 0;       // reloads up to this number may predate what the server now holds
    zi::ui::TipGorunumu m_gorunum; // what the logged-in customer type sees
};

} // namespace zi::ui
