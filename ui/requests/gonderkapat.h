#pragma once
// The bottom row both requests to the seller share: "Gönder" at the left, "Kapat" at the right.
#include "ui/common/onbildirimler.h"
class QHBoxLayout;

namespace zi::ui {

// Makes the two buttons (named Button1 and Button2, neither answering Enter on its own) on `sahip` and
// returns their row for the caller's layout.
QHBoxLayout *GonderKapatSatiri(QWidget *sahip, QPushButton *&gonder, QPushButton *&kapat);

} // namespace zi::ui
