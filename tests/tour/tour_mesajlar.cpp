// Message boxes over a dealer's main window: a search the server refuses (a text far too long), and the
// question the window asks before the program ends, answered "Hayır" so that the session goes on.
#include "tests/tour/tur.h"
#include "ui/shell/anapencere.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

// Starts `ac` once the main window stands, and gives the message box it brings up.
QWidget *mesaj(Tur &t, const std::function<void(zi::ui::TForm1 &)> &ac)
{
    if (t.ilkKez()) {
        zi::ui::TForm1 *ana = Tur::anaPencere();
        if (!ana || !Tur::anaPencereHazir())
            return t.atla(QStringLiteral("the main window is not standing"));
        // From the event loop: the box is modal.
        Tur::sonra([ana, ac] { ac(*ana); });
        return nullptr;
    }
    return Tur::mesaj() ? Tur::modal() : nullptr;
}

QWidget *aramaBasarisiz(Tur &t)
{
    return mesaj(t, [](zi::ui::TForm1 &ana) {
        ana.Yerlesim().sPageControl1->setCurrentWidget(ana.Yerlesim().sstoklistesi);
        ana.Yerlesim().araedit->setText(QString(10000, QLatin1Char('A')));
        ana.Yerlesim().SpeedButton2->click();
    });
}

QWidget *kapanisSorusu(Tur &t)
{
    return mesaj(t, [](zi::ui::TForm1 &ana) { ana.close(); });
}

void dugmeyeBas(const char *ad)
{
    if (QWidget *m = Tur::modal()) {
        if (auto *d = m->findChild<QPushButton *>(QString::fromLatin1(ad)))
            d->click();
    }
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("mesaj_arama_basarisiz"), 900, zi::tur::kBayi, aramaBasarisiz,
                       [](Tur &) {
                           dugmeyeBas("mbOK");
                           if (zi::ui::TForm1 *ana = Tur::anaPencere())
                               ana->Yerlesim().araedit->clear();
                       }}) &&
    zi::tur::AdimEkle({QStringLiteral("kapanis_sorusu"), 990, zi::tur::kBayi, kapanisSorusu,
                       [](Tur &) { dugmeyeBas("mbNo"); }});

} // namespace
