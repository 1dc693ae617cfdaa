#pragma once
// The stock list tab "Stok Listesi": the search box, "Ara" and "Temizle", the background search and the stock
// grid.
//
// The enabled search box is the one sign that no search runs. The stock dataset has one writer at a time:
// it is written on the GUI thread only, when a search ends, by "Temizle" and by an account switch; the rows
// of a search still running when the account changes are dropped when it ends, for they are the old
// account's (a failure of it is still told, as any failure of a search is).
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"
#include "ui/common/sekmeyukleyici.h"

class QChar;

namespace zi::ui {

class StokDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QLineEdit *araedit = nullptr;
        QToolButton *SpeedButton2 = nullptr;
        QToolButton *SpeedButton1 = nullptr;
        TMesgulGosterge *gifstokara = nullptr;
        QTabWidget *sPageControl1 = nullptr;
        QWidget *sstoklistesi = nullptr;
        zi::grid::GridView *cxGrid1 = nullptr;
        zi::dataset::Dataset *stok = nullptr;
    };

    StokDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void MusteriTipiUygula(qint32 tip) override;

    void araeditKeyPress(QChar &Key); // a character typed into the search box, which may be replaced
    void SpeedButton2Click();         // "Ara"
    void SpeedButton1Click();         // "Temizle"
    // Puts `metin` into the search box and searches as "Ara" does (an announcement's search action).
    void Ara(const QString &metin);
    void cxGrid1Resize(); // the grid's layout rule on resize
    void HesapDegisti(); // after an account switch: the list emptied, its caption, the tab and the search box

    // Whether a search runs.
    bool Araniyor() const;

Q_SIGNALS:
    // A search has ended and the box is usable again; false when it failed.
    void aramaBitti(bool basarili);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void StokAraAl();
    // Whether the search that runs or ran last belongs to an earlier account.
    bool Eskidi() const { return m_aramaNesli != m_nesil; }
    void AramaBasarisiz();
    void AramaBitince(bool basarili);
    void KutuyaDon();

    const Kontroller m_k;
    // Any failure of the search is told by the connection text.
    zi::ui::SekmeYukleyici m_yukleyici;
    int m_nesil = 0;      // counts the account switches: a search of an earlier one is dropped
    int m_aramaNesli = 0; // the account switch the search that runs or ran last started under
    bool m_kampanyalariGorur = true;
};

} // namespace zi::ui
