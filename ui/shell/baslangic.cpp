#include "ui/shell/baslangic.h"

#include "ui/common/mesaj.h"
#include "ui/common/salvine.h"
#include "ui/common/simgeler.h"
#include "ui/shell/anapencere.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zi::ui {

int ProgramiCalistir(QApplication &uygulama)
{
    // The badge painter is part of the style, so installing the style registers it for every tab bar.
    SalvineUygula(uygulama);
    QtCevirileriniKur(uygulama);
    MesajPencereleriniKur();
    QApplication::setWindowIcon(zi::ui::ProgramSimgesi());
    TForm1 anaPencere{TForm1::ParcaParca{}};
    anaPencere.FormCreate();
    // A login that did not succeed has ended the process inside FormCreate.
    anaPencere.showMaximized();
    return uygulama.exec();
}

QTranslator *QtCevirileriniKur(QCoreApplication &uygulama)
{
    // Turkish whatever the system's language: every text of our own is Turkish too.
    auto *ceviri = new QTranslator(&uygulama);
    if (!ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(ceviri)) {
        delete ceviri;
        return nullptr;
    }
    return ceviri;
}

} // namespace zi::ui
