#pragma once
// The invoice window `Tayrinti_fatura` ("Evrak Ayrıntısı"): an invoice's lines, its header from the first
// line and its totals as the server sent them. Its opener creates it with the main window's connection and
// login record, loads an invoice (Yukle) and shows it when that succeeded.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>

namespace zi::ui {

class Tayrinti_fatura final : public QDialog
{
    Q_OBJECT

public:
    Tayrinti_fatura(QWidget *AOwner, const Baglam &baglam);

    // The lines and the totals of invoice `idno`, each over a connection opened with tries and the final
    // message, then EnIyile. False when the window is not to be shown: either did not come, or a call
    // failed (its own text has been shown).
    bool Yukle(int idno);

    zi::dataset::Dataset *fatura = nullptr; // the lines
    zi::dataset::Dataset *alt = nullptr;    // the totals, one row
    zi::grid::GridView *cxGrid2 = nullptr;
    // "Evrak Bilgileri"
    QLabel *_tarih = nullptr;
    QLabel *_evrakcinsi = nullptr;
    QLabel *_saticiadi = nullptr;
    QLabel *_evrakno = nullptr;
    QLabel *_vadegun = nullptr;
    QLabel *aratoplaml = nullptr;
    QLabel *indiriml = nullptr;
    QLabel *nettutarl = nullptr;
    QLabel *vergil = nullptr;
    QLabel *geneltoplaml = nullptr;
    QPushButton *Kapat = nullptr;
    QPushButton *Button2 = nullptr; // "Excel Kaydet"

    // Best-fit column widths, then EvrakBilgileriYaz.
    void EnIyile();
    // The header texts and totals, the window's size for the screen, then the lines' number format.
    void EvrakBilgileriYaz();
    void KapatClick();
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const Baglam m_baglam;
};

} // namespace zi::ui
