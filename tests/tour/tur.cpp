#include "tests/tour/tur.h"

#include "standin/core/demoaccounts.h"
#include "tests/support/modalsurucu.h"
#include "tests/tour/oturum.h"
#include "ui/login/girisform.h"
#include "ui/shell/anapencere.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace zi::ui;

namespace zi::tur {
namespace {

std::vector<Adim> &kayitlar()
{
    static std::vector<Adim> adimlar;
    return adimlar;
}

} // namespace

bool AdimEkle(Adim adim)
{
    kayitlar().push_back(std::move(adim));
    return true;
}

std::vector<Adim> Adimlar()
{
    std::vector<Adim> a = kayitlar();
    std::stable_sort(a.begin(), a.end(), [](const Adim &x, const Adim &y) { return x.sira < y.sira; });
    return a;
}

Tur::Tur(QString kullanici)
    : m_kullanici(std::move(kullanici))
{}

void Tur::adimaBasla(const QString &ad)
{
    m_adim = ad;
    m_ilkKez = true;
    m_atlamaNedeni.clear();
}

QWidget *Tur::atla(const QString &neden)
{
    m_atlamaNedeni = neden.isEmpty() ? QStringLiteral("(no reason given)") : neden;
    return nullptr;
}

void Tur::yaz(const QString &not_) const
{
    Yaz(m_adim + QStringLiteral(": ") + not_);
}

zi::ui::TForm1 *Tur::anaPencere()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *f = qobject_cast<zi::ui::TForm1 *>(w); f && f->isVisible())
            return f;
    }
    return nullptr;
}

QWidget *Tur::modal()
{
    return AcikModal();
}

bool Tur::mesajVar(QString *metin)
{
    const auto yazi = MesajMetni(modal());
    if (yazi && metin)
        *metin = *yazi;
    return yazi.has_value();
}

bool Tur::girisYap()
{
    if (m_girisBasildi)
        return true;
    auto *giris = qobject_cast<Tgirisform *>(modal());
    if (!giris || !giris->Button1->isEnabled())
        return false;
    m_girisBasildi = true;
    giris->adi->clear();
    giris->sifre->clear();
    QTest::keyClicks(giris->adi, m_kullanici);
    QTest::keyClicks(giris->sifre, QString::fromLatin1(standin::demo::kPassword));
    // Accepting the login ends its modal loop, which runs below this call: press from the event loop.
    tikla(giris->Button1);
    return true;
}

bool Tur::anaPencereHazir()
{
    const zi::ui::TForm1 *ana = anaPencere();
    return ana && ana->BaslangicBitti() && !modal();
}

QWidget *Tur::anaPencereyiHazirla()
{
    zi::ui::TForm1 *ana = anaPencere();
    if (!ana)
        return nullptr;
    if (ana->isMaximized() || ana->isFullScreen())
        ana->showNormal();
    ana->resize(1024, 768);
    return ana;
}

void Tur::tikla(QAbstractButton *dugme)
{
    QTimer::singleShot(0, dugme, [dugme] { dugme->click(); });
}

} // namespace zi::tur
