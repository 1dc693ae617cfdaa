#pragma once
// The opening announcements dialog `Tacilisreklam`: pages through the seller's announcements once after
// start-up. The main window creates it with its connection and login record, which starts loading the
// first screen, shows it modally and, on OK, reads `arama`.
//
// Each screen is fetched from the server when it is shown, in the background, while the paging waits.
// The arrow keys page; any other key closes the dialog without a result; a click on a picture whose
// search action is not blank closes it with OK.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace zi::ui {

class TResimKutusu;
struct EkranSonucu;

class Tacilisreklam : public QDialog
{
    Q_OBJECT

public:
    // Keeps its own clone of the connection and copy of the login record, and starts loading the first
    // screen at once, before the dialog shows.
    Tacilisreklam(QWidget *AOwner, const Baglam &b);
    ~Tacilisreklam() override;

    // Loads and shows screen `i` (counted from 1) in the background.
    void REsimGoster(int i);

    bool Yukleniyor() const { return m_yukleniyor; }
    int Sirasi() const { return sirasi; } // the screen shown, counted from 1
    int Adet() const { return adet; }     // the number of screens the server last reported

    // The search action of the screen last loaded, read by the main window after OK.
    QString arama;

    QLabel *Label1 = nullptr; // title
    TResimKutusu *cxImage1 = nullptr;
    QToolButton *Button1 = nullptr; // previous
    QToolButton *Button2 = nullptr; // next
    TMesgulGosterge *mesgul = nullptr;
    QLabel *Label2 = nullptr; // counter
    QPushButton *Kapat = nullptr;

Q_SIGNALS:
    // A load has been applied and the dialog is idle again.
    void yuklendi();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void paintEvent(QPaintEvent *e) override;

private:
    friend struct TacilisreklamErisim; // tests

    void Onceki();
    void Sonraki();
    void ResmeTiklandi();
    void Uygula(const EkranSonucu &sonuc);
    void SayaciYaz();
    void TusaBasildi(QKeyEvent *e);

    int adet = 0;
    int sirasi = 0;
    // Cloned again by each load; shared with a load still running when the dialog goes.
    std::shared_ptr<const zi::rpc::Connection> con;
    std::unique_ptr<TSonucBilgisi> Bilgim;
    bool m_yukleniyor = false;
};

} // namespace zi::ui
