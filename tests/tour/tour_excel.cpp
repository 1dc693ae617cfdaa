// The save dialog of "Excel Kaydet", opened from the basket and left with "Cancel".
#include "tests/tour/tur.h"
#include "ui/shell/anapencere.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTabWidget>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

QWidget *excelKaydet(Tur &t)
{
    if (auto *d = qobject_cast<QFileDialog *>(Tur::modal()))
        return d;
    if (!t.ilkKez())
        return nullptr;
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana || !Tur::anaPencereHazir())
        return t.atla(QStringLiteral("the main window is not standing"));
    ana->Yerlesim().sPageControl1->setCurrentWidget(ana->Yerlesim().ssepet);
    // The dialog is modal: opened from the event loop so that this step is asked again meanwhile.
    Tur::tikla(ana->Yerlesim().ssepet->findChild<QPushButton *>(QStringLiteral("Button2")));
    return nullptr;
}

const bool kayit = zi::tur::AdimEkle(
    {QStringLiteral("excel_kaydet"), 345, zi::tur::kBayi, excelKaydet, zi::tur::ModaliKapat});

} // namespace
