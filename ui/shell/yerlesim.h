#pragma once
// The main window's controls under their layout names, and how they are built.
//
// The main window builds its layout once (AnaPencereYerlesimi) and hands each controller the controls it
// works on, by name. Tests, the tour and the benchmarks look at the controls through it too.
#include "ui/common/onbildirimler.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QMainWindow;

namespace zi::ui {

class TAltBantResmi;

struct AnaPencereYerlesimi
{
    AnaPencereYerlesimi();
    ~AnaPencereYerlesimi();

    // ---- Header ------------------------------------------------------------------------------------
    QLabel *RxGIFAnimator2 = nullptr; // upper banner band, height 0 until a picture arrives
    QFrame *Panel1 = nullptr;         // header band
    QLabel *Image1 = nullptr;
    QLabel *kullanicilbl = nullptr;
    QLabel *cariadilbl = nullptr;
    QLabel *saticilbl = nullptr;
    QLabel *RxGIFAnimator1 = nullptr; // header banner
    QToolButton *Button3 = nullptr;   // general menu

    // ---- Search bar --------------------------------------------------------------------------------
    QFrame *Panel2 = nullptr;
    QLineEdit *araedit = nullptr;
    QToolButton *SpeedButton2 = nullptr; // "Ara"
    QToolButton *SpeedButton1 = nullptr; // "Temizle"
    QPushButton *musteritus = nullptr;   // "Başka Cari Seç"
    TMesgulGosterge *gifstokara = nullptr;
    TMesgulGosterge *gifyeniler = nullptr;
    TMesgulGosterge *gifkampanyali = nullptr;
    TMesgulGosterge *gifduyuru = nullptr;
    TMesgulGosterge *gifoncekiler = nullptr;
    TMesgulGosterge *gifsepet = nullptr;
    TMesgulGosterge *gifekstre = nullptr;

    // ---- Tabs, their grids and datasets ------------------------------------------------------------
    QTabWidget *sPageControl1 = nullptr;
    QWidget *sstoklistesi = nullptr;
    QWidget *ssepet = nullptr;
    QWidget *sonceki = nullptr;
    QWidget *sccariekstre = nullptr;
    QWidget *syeniler = nullptr;
    QWidget *skampanyali = nullptr;
    QWidget *sTabSheetduyuru = nullptr;
    QWidget *sTabbakiyeler = nullptr;
    QWidget *tab_iletisim = nullptr;
    zi::grid::GridView *cxGrid1 = nullptr;      // stock list
    zi::grid::GridView *cxGrid2 = nullptr;      // basket
    zi::grid::GridView *cxGrid3 = nullptr;      // previous orders
    zi::grid::GridView *cxGrid5 = nullptr;      // account statement
    zi::grid::GridView *cxGrid6 = nullptr;      // new items
    zi::grid::GridView *cxkampanyali = nullptr; // campaign items
    zi::grid::GridView *cxGridduyuru = nullptr; // announcements (unbound)
    zi::dataset::Dataset *stok = nullptr;
    zi::dataset::Dataset *sepet = nullptr;
    zi::dataset::Dataset *ONCEKILER = nullptr;
    zi::dataset::Dataset *EKSTRE = nullptr;
    zi::dataset::Dataset *YENILER = nullptr;
    zi::dataset::Dataset *kampstok = nullptr;

    // ---- Bottom ------------------------------------------------------------------------------------
    QFrame *Panel3 = nullptr; // status legend
    QFrame *Panel5 = nullptr; // bottom band
    TRealTimeMarquee *kayanyazi = nullptr;
    TRealTimeMarquee *RealTimeMarquee1 = nullptr;
    std::unique_ptr<TAltBantResmi> Image3; // the picture the picture strip scrolls

    // ---- Menus -------------------------------------------------------------------------------------
    QMenu *Genelmenu = nullptr;
    QAction *M1 = nullptr, *N4 = nullptr, *partnersitesi1 = nullptr, *G1 = nullptr, *R1 = nullptr;
    QMenu *popstok = nullptr;
    QAction *S2 = nullptr, *B1 = nullptr, *S3 = nullptr, *StokHareketleri1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Deitir1 = nullptr, *SatrSil1 = nullptr, *HepsiniSil1 = nullptr;
    QMenu *poponceki = nullptr;
    QAction *S1 = nullptr, *SipariBakiyeleriniz1 = nullptr, *T1 = nullptr;
    QMenu *popekstre = nullptr;
    QAction *H1 = nullptr;
};

// Builds the layout into the window piece by piece, so that the login can show and paint while the rest
// is built behind it: each Adim builds one small piece, in order. The first piece (the window's frame and
// the menus) is what the window's creation handler writes into.
class YerlesimKurucu
{
public:
    YerlesimKurucu(QMainWindow &pencere, AnaPencereYerlesimi &yerlesim);
    ~YerlesimKurucu();

    // Builds the next piece; false when every piece was built already.
    bool Adim();
    bool Bitti() const { return m_sira >= m_parcalar.size(); }
    // Builds whatever is left.
    void Tamamla();

private:
    void UstBantKur();
    void AramaCubuguKur();
    void SekmeleriKur();
    void IzgaralariKur(int ilk, int son); // the grids of the tabs, [ilk, son) in tab order
    void AltBantKur();
    void MenuleriKur();

    QMainWindow &m_pencere;
    AnaPencereYerlesimi &m_y;
    QWidget *m_ana = nullptr;
    std::vector<std::function<void()>> m_parcalar;
    size_t m_sira = 0;
};

} // namespace zi::ui
