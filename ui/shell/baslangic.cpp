#include "ui/shell/baslangic.h"

#include "server/shared/arkaplan.h"
#include "ui/common/mesaj.h"
#include "ui/common/salvine.h"
#include "ui/common/simgeler.h"
#include "ui/shell/anapencere.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

namespace zi::ui {

int ProgramiCalistir(QApplication &uygulama)
{
    // Up to the login, start-up runs as slices from an event loop of its own, so that the window system's
    // events (and the screens' timers) are served between them; at once it held the GUI thread for more
    // than a frame. The font database is read off the GUI thread first: the first text measured would
    // read it there. The loop is a local one, not the application's, so the login runs below as before.
    std::unique_ptr<TForm1> anaPencere;
    {
        QEventLoop hazirlik;
        const std::vector<std::function<void()>> dilimler = {
            [&uygulama] {
                // The badge painter is part of the style, so installing the style registers it for every
                // tab bar.
                SalvineUygula(uygulama);
                QtCevirileriniKur(uygulama);
                MesajPencereleriniKur();
                QApplication::setWindowIcon(zi::ui::ProgramSimgesi());
            },
            [&anaPencere] { anaPencere = std::make_unique<TForm1>(TForm1::ParcaParca{}); },
        };
        size_t sira = 0;
        std::function<void()> sonraki = [&] {
            if (sira < dilimler.size())
                dilimler[sira++]();
            else if (!anaPencere->GirisiHazirla())
                return hazirlik.quit();
            // A timer, not a posted call: posted calls run ahead of the events that are due.
            QTimer::singleShot(1, Qt::PreciseTimer, &hazirlik, sonraki);
        };
        Async([] { QFontDatabase::families(); })->Await(&hazirlik, sonraki);
        hazirlik.exec();
    }
    anaPencere->FormCreate();
    // A login that did not succeed has ended the process inside FormCreate.
    anaPencere->BantBantGoster();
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
