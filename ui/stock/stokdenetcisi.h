#pragma once
// The stock list tab "Stok Listesi": the search box, "Ara" and "Temizle", the background search and the stock
// grid.
//
// The enabled search box is the one sign that no search runs. The stock dataset has one writer at a time:
// it is written on the GUI thread only, when a search ends, by "Temizle" and by an account switch; a search
// still running when the account changes is dropped when it ends, for its rows are the old account's.
#include "platform/dataset/table.h"
#include "ui/common/denetci.h"

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;
class QChar;
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

namespace zi::ui {

class TMesgulGosterge;
class SekmeYukleyici;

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
    ~StokDenetcisi() override;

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
    enum class Sonuc { Basarili, Basarisiz, Eskidi };

    void StokAraAl();
    void aramaSonucu(int nesil, std::shared_ptr<std::optional<zi::dataset::Table>> tablo);
    void aramaBitince();
    void kutuyaDon();

    const Kontroller m_k;
    std::unique_ptr<zi::ui::SekmeYukleyici> m_yukleyici;
    int m_nesil = 0; // counts the account switches: a search of an earlier one is dropped
    Sonuc m_sonuc = Sonuc::Basarili;
    qint32 m_tip = 0;
};

} // namespace zi::ui
