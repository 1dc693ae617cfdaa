#include "baslangic.h"

#include "salvine.h"
#include "unit1.h"

#include <QApplication>

int ProgramiCalistir(QApplication &uygulama)
{
    // The badge painter is part of the style, so installing the style registers it for every tab bar.
    SalvineUygula(uygulama);
    TForm1 anaPencere;
    anaPencere.FormCreate();
    // A login that did not succeed has ended the process inside FormCreate.
    anaPencere.showMaximized();
    return uygulama.exec();
}
