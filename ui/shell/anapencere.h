#pragma once
// The main window `TForm1` and the program's start-up inside it.
//
// The window owns the connection `bagc` and the login record `sbilgi` for the life of the process;
// dialogs get them from here and never free them. Its controls are public, under the layout's names,
// because the screens of the tabs work on them directly.
//
// Windows that are built elsewhere are reached through hand-over points (set once by the program's
// entry, or by a test): the login dialog and the opening-announcements dialog.
#include "server/data/baglantiu.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;
class QPushButton;
class QFrame;
class QDialog;
class TMesgulGosterge;
class TRealTimeMarquee;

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
    // The login dialog (`Tgirisform` unless replaced), created with its owner and given the connection and
    // the login record (its `bagim` and `Bilgim`). The main window shows it modally and frees it.
    using GirisFormuUretici = std::function<std::unique_ptr<QDialog>(
        QWidget *sahip, zi::rpc::Connection *bagim, TSonucBilgisi *Bilgim)>;
    static void GirisFormuAyarla(GirisFormuUretici uretici);

    // The opening-announcements dialog, created and opened with `Ac`(main window, `bagc`, `sbilgi`);
    // `arama` reads its search action after it has been closed with OK.
    struct AcilisReklamPenceresi
    {
        std::unique_ptr<QDialog> diyalog;
        std::function<QString()> arama;
    };
    using AcilisReklamUretici =
        std::function<AcilisReklamPenceresi(TForm1 *sahip, zi::rpc::Connection *bagc, TSonucBilgisi *sbilgi)>;
    static void AcilisReklamAyarla(AcilisReklamUretici uretici);

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Runs once, before the window is first shown: identity, endpoints, the login, the customer type,
    // then the start-up work in the background. Returns when the user is logged in (or, under a test's
    // end hook, where the program would have ended).
    void FormCreate();

    // The close question; `CanClose` false refuses the close.
    void FormCloseQuery(bool &CanClose);
    void G1Click();             // "Çıkış"
    void partnersitesi1Click(); // partner site
    // "Ara": the stock search starts here once it is built; the hand-over point for announcements.
    void SpeedButton2Click();

    // Runs `is` on the GUI thread and waits for it. Only for callers that know the window outlives the
    // call; work that may outlive the window hands over with AnaIplikteCalistir and a QPointer instead.
    void AnaIstekteCalistir(const std::function<void()> &is);

    // Whether the start-up work has ended (its continuation has run).
    bool BaslangicBitti() const { return m_baslangicBitti; }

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
    QLabel *Image3 = nullptr;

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

private:
    friend struct TForm1Erisim; // tests

    void yerlesimKur();
    void ustBantKur(QWidget *ana);
    void aramaCubuguKur(QWidget *ana);
    void sekmeleriKur(QWidget *ana);
    void durumAciklamasiKur(QWidget *ana);
    void altBantKur(QWidget *ana);
    void menuleriKur();

    void GirisYap();
    void MusteriTipiUygula(qint32 tip);
    void BaslangicIsiniBaslat();
    void AcilisReklamGoster();

    // What the start-up work may use on its pool thread: its own copy of the login record, and the window
    // only inside hand-overs guarded by `pencere` (made on the GUI thread).
    struct BaslangicBaglami
    {
        QPointer<TForm1> pencere;
        TSonucBilgisi bilgi;
    };
    // Start-up steps, on the background task, in this order.
    static void AnaBilgiAl(const BaslangicBaglami &b);
    static void KayanYaziAl(const BaslangicBaglami &b);
    static void BannerREsimAl(const BaslangicBaglami &b);
    static void BannerREsimAlUst(const BaslangicBaglami &b);
    static void BannerREsimAlAlt(const BaslangicBaglami &b);
    static void AcilisReklamAdetAl(const BaslangicBaglami &b);
    static void BalonYaz(const BaslangicBaglami &b);

    bool _acilisgoruldu = false;
    bool m_baslangicBitti = false;
    bool m_girisTamam = false;
};
