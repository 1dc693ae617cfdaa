#pragma once
// The controls of the basket tab below its grid, built inside the tab sheet under their layout names:
// the selection buttons and the overdue warning, "Gönder" and "Excel Kaydet", and the hidden panel whose
// labels hold the totals.
#include "ui/common/onbildirimler.h"

namespace zi::ui {

struct SepetSekmesi
{
    QFrame *panelsec = nullptr;
    QPushButton *Button4 = nullptr; // "Hepsini Seç"
    QPushButton *Button5 = nullptr; // "Seçimleri Kaldır"
    QLabel *lbluyarbakiye = nullptr;
    QFrame *altPanel = nullptr;
    QPushButton *Button1 = nullptr; // "Gönder"
    QPushButton *Button2 = nullptr; // "Excel Kaydet"
    QGroupBox *GroupBox2 = nullptr; // "Mesaj": the totals, not shown
    QLabel *aratoplaml = nullptr;
    QLabel *indiriml = nullptr;
    QLabel *nettutarl = nullptr;
    QLabel *vergil = nullptr;
    QLabel *geneltoplaml = nullptr;
};

// Adds the controls to `ssepet`, under the grid its layout already holds.
SepetSekmesi SepetSekmesiKur(QWidget &ssepet);

} // namespace zi::ui
