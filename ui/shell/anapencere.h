#pragma once
// The main window `TForm1`: the shell of the program after the login.
//
// A thin host. It owns the connection `bagc` and the login record `sbilgi` for the life of the process,
// lays out the controls under their layout names, and owns one controller per tab (or menu family), to
// which it hands the controls each works on (ui/README.md maps every screen to its folder). The handlers
// the layout names on the main window forward to their controller in one line. What stays here: the
// login, the customer-type table (each controller applies its own rows), the start-up work, the opening
// announcements, the tab show and hide events, and closing the program.
#include "server/data/baglantiu.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TAltBantResmi;
class TMesgulGosterge;
class TRealTimeMarquee;
class Denetci;
class StokDenetcisi;
class SepetDenetcisi;
class YeniStokDenetcisi;
class DuyuruDenetcisi;
class IletisimDenetcisi;
class OncekiSiparisDenetcisi;
class EkstreDenetcisi;
class BakiyeDenetcisi;
class CariSecimDenetcisi;
class RaporDenetcisi;
class IstekDenetcisi;
struct BaslangicBaglami;

namespace zi::rpc {
class Connection;
}
namespace zi::dataset {
class Dataset;
}
namespace zi::grid {
class GridView;
}

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // The login dialog: `Tgirisform` unless a test puts another in its place. It is created with its owner
    // and given the connection and the login record (its `bagim` and `Bilgim`); the main window shows it
    // modally and frees it.
    using GirisFormuUretici = std::function<std::unique_ptr<QDialog>(
        QWidget *sahip, zi::rpc::Connection *bagim, TSonucBilgisi *Bilgim)>;
    static void GirisFormuAyarla(GirisFormuUretici uretici);

    // The opening-announcements dialog: `Tacilisreklam` unless a test puts another in its place. Created
    // and opened with `Ac`(main window, `bagc`, `sbilgi`); `arama` reads its search action after OK.
    struct AcilisReklamPenceresi
    {
        std::unique_ptr<QDialog> diyalog;
        std::function<QString()> arama;
    };
    using AcilisReklamUretici =
        std::function<AcilisReklamPenceresi(TForm1 *sahip, zi::rpc::Connection *bagc, TSonucBilgisi *sbilgi)>;
    static void AcilisReklamAyarla(AcilisReklamUretici uretici);

    explicit TForm1(QWidget *parent = nullptr);
    // The program's own window: only what FormCreate needs before the login is made here (the menus, the
    // connection, the login record); the rest of the layout and the controllers are built piece by piece
    // from the login dialog's event loop once the login has painted, so the login shows at once and keeps
    // painting, and whatever is still missing when the login returns is built then. Every control exists
    // once FormCreate has returned (the other constructor builds them all at once).
    struct ParcaParca
    {};
    explicit TForm1(ParcaParca, QWidget *parent = nullptr);
    ~TForm1() override;

    // Runs once, before the window is first shown: identity, endpoints, the login, the customer type,
    // then the start-up work in the background. Returns when the user is logged in (or, under a test's
    // end hook, where the program would have ended).
    void FormCreate();

    // The close question; `CanClose` false refuses the close.
    void FormCloseQuery(bool &CanClose);
    void G1Click();             // "Çıkış"
    void partnersitesi1Click(); // partner site

    // Whether the start-up work has ended (its continuation has run).
    bool BaslangicBitti() const { return m_baslangicBitti; }

    // ---- Handlers of the layout, each forwarded to its controller -------------------------------------
    // Stock list
    void araeditKeyPress(QChar &Key);
    void SpeedButton2Click(); // "Ara"
    void SpeedButton1Click(); // "Temizle"
    void cxGrid1Resize();
    // Basket
    void ssepetShow();
    void Deitir1Click();
    void cxGridDBTableView1DblClick();
    void SatrSil1Click();
    void HepsiniSil1Click();
    void Button1Click(); // "Gönder"
    void Button2Click(); // "Excel Kaydet"
    void Button4Click(); // "Hepsini Seç"
    void Button5Click(); // "Seçimleri Kaldır"
    void cxGrid2Resize();
    void SepetAl();
    void cxGrid1DBTableView1DblClick();
    void S2Click();
    void cxGridDBTableView5DblClick();
    void cxGridDBTableViewkampanyaliDblClick();
    // New items, campaign items
    void syenilerShow();
    void skampanyaliShow();
    void cxGrid6Resize();
    void cxkampanyaliResize();
    // Announcements, contact
    void sTabSheetduyuruShow();
    void cxGridduyuruBandedDuyuruDblClick();
    void tab_iletisimShow();
    // Previous orders
    void soncekiShow();
    void S1Click();
    void cxGridDBTableView2DblClick();
    void T1Click();
    void S3Click();
    void StokHareketleri1Click();
    // Account statement
    void sccariekstreShow();
    void H1Click();
    void cxGridDBTableView4DblClick();
    // Balances
    void sTabbakiyelerShow();
    void sTabbakiyelerHide();
    void SipariBakiyeleriniz1Click();
    // The seller's people and requests
    void CariSecimAc(); // "Başka Cari Seç"
    void R1Click();     // "Raporlar"
    void M1Click();     // "Mail Gönder"
    void N4Click();     // "Şifre Değiştirme İsteği"

    // ---- Shared with every screen ------------------------------------------------------------------
    std::unique_ptr<zi::rpc::Connection> bagc;
    std::unique_ptr<TSonucBilgisi> sbilgi;
    std::atomic<qint32> _acilisadet{0};
    QPointer<QDialog> benimbakiyesiparisler;

    // ---- Layout ------------------------------------------------------------------------------------
    QLabel *RxGIFAnimator2 = nullptr; // upper banner band, height 0 until a picture arrives
    QFrame *Panel1 = nullptr;         // header band
    QLabel *Image1 = nullptr;
    QLabel *kullanicilbl = nullptr;
    QLabel *cariadilbl = nullptr;
    QLabel *saticilbl = nullptr;
    QLabel *RxGIFAnimator1 = nullptr; // header banner
    QToolButton *Button3 = nullptr;   // general menu
    QFrame *Panel2 = nullptr;         // search bar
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

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    friend struct TForm1Erisim; // tests

    // The layout's pieces in their order; each runs once. The first (the window's frame and menus) runs
    // in the constructor.
    void yerlesimParcalariniHazirla();
    bool kurulumAdimi();
    void kurulumuSurdur();
    void yerlesimiTamamla();
    void ustBantKur(QWidget *ana);
    void aramaCubuguKur(QWidget *ana);
    void sekmeleriKur(QWidget *ana);
    void izgaralariKur(int ilk, int son); // the grids of the tabs, [ilk, son) in tab order
    void durumAciklamasiKur(QWidget *ana);
    void altBantKur(QWidget *ana);
    void menuleriKur();
    void denetcileriKur();
    void sekmeDegisti(int indeks);

    void GirisYap();
    void MusteriTipiUygula(qint32 tip);
    void BaslangicIsiniBaslat();
    std::shared_ptr<BaslangicBaglami> baslangicBaglami();
    void AcilisReklamGoster();

    std::vector<std::function<void()>> m_kurulum;
    size_t m_kurulumSirasi = 0;
    QPointer<QWidget> m_girisPenceresi; // the login, until its first painting starts the pieces

    bool _acilisgoruldu = false;
    bool m_baslangicBitti = false;
    bool m_girisTamam = false;
    QPointer<QWidget> m_gosterilenSekme;

    // The controllers, in the order the customer-type table is applied.
    std::unique_ptr<StokDenetcisi> m_stok;
    std::unique_ptr<SepetDenetcisi> m_sepet;
    std::unique_ptr<YeniStokDenetcisi> m_yeniler;
    std::unique_ptr<DuyuruDenetcisi> m_duyurular;
    std::unique_ptr<IletisimDenetcisi> m_iletisim;
    std::unique_ptr<OncekiSiparisDenetcisi> m_oncekiler;
    std::unique_ptr<EkstreDenetcisi> m_ekstre;
    std::unique_ptr<BakiyeDenetcisi> m_bakiyeler;
    std::unique_ptr<CariSecimDenetcisi> m_cariSecim;
    std::unique_ptr<RaporDenetcisi> m_raporlar;
    std::unique_ptr<IstekDenetcisi> m_istekler;
    std::vector<Denetci *> m_denetciler;
};
