#pragma once
// The main window `TForm1`: the shell of the program after the login.
//
// A thin host. It owns the connection `bagc` and the login record `sbilgi` for the life of the process,
// builds the layout (ui/shell/yerlesim.h) and owns one controller per tab or menu family, to which it hands
// the controls each works on, by name; each controller wires its own controls and listens to its own tab
// (ui/README.md maps every screen to its folder). What stays here: the login, the customer type handed to
// the controllers, starting the start-up work (ui/startup), the opening announcements and closing the
// program.
#include "server/data/baglantiu.h"
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"
#include "ui/shell/yerlesim.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace zi::ui {

class Denetci;

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // The login dialog: `Tgirisform` unless a test puts another in its place. It is made with the main
    // window (which it does not take as owner: the window is not shown yet) and the window's connection and
    // login record, which the login fills; the main window shows it modally and frees it.
    using GirisFormuUretici = std::function<std::unique_ptr<QDialog>(QWidget *sahip, const Baglam &baglam)>;
    static void GirisFormuAyarla(GirisFormuUretici uretici);

    // The opening-announcements dialog: `Tacilisreklam` unless a test puts another in its place. Made with
    // the main window as owner and its connection and login record; `arama` reads its search action after OK.
    struct AcilisReklamPenceresi
    {
        std::unique_ptr<QDialog> diyalog;
        std::function<QString()> arama;
    };
    using AcilisReklamUretici = std::function<AcilisReklamPenceresi(QWidget *sahip, const Baglam &baglam)>;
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

    // Readies the program's own login dialog ahead, before FormCreate, which shows it: a part per call,
    // each meant for an event loop's turn of its own. The dialog is made, then drawn once, a control per
    // call, into a picture no one sees (the letters of its faces, its shadow). False once nothing is left
    // to do. FormCreate then holds the GUI thread for less at once before the login shows, and the login's
    // first painting costs less. Optional; a login a test put in place is made by FormCreate as before.
    bool GirisiHazirla();

    // Runs once, before the window is first shown: identity, endpoints, the login, the customer type,
    // then the start-up work in the background. Returns when the user is logged in (or, under a test's
    // end hook, where the program would have ended).
    void FormCreate();

    // Shows the window maximised, as the program does after FormCreate. Its first painting would draw
    // every band at once, more than a frame's work: the header shows with the window and each band below
    // it is painted in a turn of the event loop of its own, one after another, a millisecond apart.
    void BantBantGoster();

    // The close question; `CanClose` false refuses the close.
    void FormCloseQuery(bool &CanClose);
    void G1Click();             // "Çıkış"
    void partnersitesi1Click(); // partner site

    // Whether the start-up work has ended (its continuation has run).
    bool BaslangicBitti() const { return m_baslangicBitti; }

    // The window's controls under their layout names.
    const AnaPencereYerlesimi &Yerlesim() const { return m_y; }

    // ---- Shared with every screen ------------------------------------------------------------------
    std::unique_ptr<zi::rpc::Connection> bagc;
    std::unique_ptr<TSonucBilgisi> sbilgi;
    std::atomic<qint32> _acilisadet{0};

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    friend struct TForm1Erisim; // tests

    bool KurulumAdimi();
    void KurulumuSurdur();
    bool OnBoyamaAdimi();
    std::array<QWidget *, 4> SonraBoyananBantlar() const; // the bands BantBantGoster paints after the header
    void SonrakiBandiAc(size_t i);
    void YerlesimiTamamla();
    void DenetcileriKur();

    std::unique_ptr<QDialog> GirisFormuYap();
    void GirisYap();
    void BaslangiciBaslat();
    void AcilisReklamGoster();

    // The connection and the login record above, as every screen is given them.
    const Baglam m_baglam;
    AnaPencereYerlesimi m_y;
    YerlesimKurucu m_kurucu;
    QPointer<QWidget> m_girisPenceresi;    // the login, until its first painting starts the pieces
    std::unique_ptr<QDialog> m_hazirGiris; // made ahead by GirisiHazirla, until FormCreate shows it
    qsizetype m_girisOnBoyanan = 0;        // ... and how much of it was drawn once ahead
    size_t m_onBoyanan = 0;                // the bands drawn ahead behind the login (OnBoyamaAdimi)

    bool _acilisgoruldu = false;
    bool m_baslangicBitti = false;
    bool m_girisTamam = false;

    // The controllers, in the order the customer type is handed to them; the window frees them before its
    // widgets, which they hold by raw pointers.
    std::vector<std::unique_ptr<Denetci>> m_denetciler;
    // An opening announcement's search action, carried out as the announcements tab carries out its own.
    std::function<void(const QString &arama)> m_duyuruAramasi;
};

} // namespace zi::ui
