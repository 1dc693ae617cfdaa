#include "ui/shell/baslangic.h"

#include "ui/common/mesaj.h"
#include "ui/common/salvine.h"
#include "ui/common/simgeler.h"
#include "ui/shell/anapencere.h"

#include <QApplication>

int ProgramiCalistir(QApplication &uygulama)
{
    // The badge painter is part of the style, so installing the style registers it for every tab bar.
    SalvineUygula(uygulama);
    MesajPencereleriniKur();
    QApplication::setWindowIcon(zi::ui::ProgramSimgesi());
    TForm1 anaPencere;
    anaPencere.FormCreate();
    // A login that did not succeed has ended the process inside FormCreate.
    anaPencere.showMaximized();
    return uygulama.exec();
}
