#pragma once
// The order confirmation "Sipariş Onay": the delivery state, the cargo type, the carrier and a note for
// the order, over a summary of who orders what total. The opener reads `td`, `kt`, `KN` and Aciklama()
// after OK.
#include "platform/dataset/dataset.h"
#include "server/conversation/konusma.h"
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QComboBox;

namespace zi::ui {

class TONAYSIP final : public QDialog
{
    Q_OBJECT

public:
    // Fills the dialog and loads the delivery states and cargo types before it is shown: `mesaj` is the
    // overdue warning, `_toplam` the basket's general total as the tab shows it. A connection that cannot
    // be opened leaves both groups empty; a failed call is told, and the order goes no further
    // (Doldurulamadi).
    TONAYSIP(QWidget *AOwner, const Baglam &baglam, const QString &mesaj, const QString &_toplam);

    // Whether a call failed while the dialog was filled (told already): the dialog is not to be shown.
    bool Doldurulamadi() const { return m_yukleme.Sonuc() == KonusmaSonucu::Durum::Hata; }

    int td = 0; // chosen delivery state's id
    int kt = 0; // chosen cargo type's id
    int KN = 0; // chosen carrier's id ("SIRANO" of `kargo`)
    QString Aciklama() const;

    QGroupBox *teslimbox = nullptr;
    QButtonGroup *teslimSecimi = nullptr;
    QGroupBox *boxkargo = nullptr;
    QButtonGroup *kargoSecimi = nullptr;
    QComboBox *kargocombo = nullptr;
    QLabel *uyarikargo = nullptr;
    QPlainTextEdit *aciklamagir = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Button1 = nullptr; // "Evet"
    QPushButton *Button2 = nullptr; // "Hayır"
    zi::dataset::Dataset kargo;     // carriers of the chosen cargo type

    // Fills `kargo` and the carrier list from the carriers of a cargo type, as KargolarVer gives them.
    void KargolariDoldur(zi::dataset::Table &&kargolar);

    void boxkargoClick();
    void kargocomboChange();
    void Button1Click();

private:
    void YerlesimKur();
    KonusmaSonucu TeslimKargoTurleriYukle();
    void KargolarYukle(int gn);
    int SeciliKargoSatiri() const;

    zi::rpc::Connection *bagc;
    TSonucBilgisi *sbilgi;
    QString toplam;
    KonusmaSonucu m_yukleme;
    QList<int> m_teslimIdleri;
    QList<int> m_kargoTurIdleri;
};

} // namespace zi::ui
