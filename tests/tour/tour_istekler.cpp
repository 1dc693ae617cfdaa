// The requests to the seller from the general menu: the password-change request, filled from this
// machine's account card, and the mail form with a title and a few lines.
#include "tests/tour/tur.h"
#include "ui/requests/kullanicikayit.h"
#include "ui/requests/mailform.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

// Opens the dialog of a general-menu item once, and gives it when it stands.
template<typename Diyalog>
QWidget *ac(Tur &t, QAction *zi::ui::AnaPencereYerlesimi::*oge,
            const std::function<void(Diyalog &)> &doldur = {})
{
    if (t.ilkKez()) {
        zi::ui::TForm1 *ana = Tur::anaPencere();
        if (!Tur::anaPencereHazir() || !ana)
            return t.atla(QStringLiteral("the main window is not standing"));
        Tur::sec(ana->Yerlesim().*oge);
        return nullptr;
    }
    auto *d = qobject_cast<Diyalog *>(Tur::modal());
    if (d && doldur)
        doldur(*d);
    return d;
}

QWidget *sifreIstegi(Tur &t)
{
    return ac<Tkullanicikayit>(t, &zi::ui::AnaPencereYerlesimi::N4, [](Tkullanicikayit &d) {
        d.yetkili->setText(QStringLiteral("Hakan Öztürk"));
        d.mail->setText(QStringLiteral("hakan@ozturk.com.tr"));
    });
}

QWidget *mailGonder(Tur &t)
{
    return ac<Tmailform>(t, &zi::ui::AnaPencereYerlesimi::M1, [](Tmailform &d) {
        if (!d.baslik->text().isEmpty())
            return;
        d.baslik->setText(QStringLiteral("Fren balatası fiyatları"));
        d.konu->setPlainText(
            QStringLiteral("Merhaba,\nön fren balatalarının güncel fiyat listesini rica ederim.\n"
                           "İyi çalışmalar."));
    });
}

const bool kayit = zi::tur::AdimEkle({QStringLiteral("sifre_istegi"), 1600, zi::tur::kYonetici, sifreIstegi,
                                      zi::tur::ModaliKapat}) &&
                   zi::tur::AdimEkle({QStringLiteral("mail_gonder"), 1610, zi::tur::kYonetici, mailGonder,
                                      zi::tur::ModaliKapat});

} // namespace
