#include "tests/support/adimsurucusu.h"

#include "platform/grid/gridview.h"
#include "standin/core/demoaccounts.h"
#include "tests/support/modalsurucu.h"
#include "ui/login/girisform.h"
#include "ui/shell/anapencere.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <cstdio>

using namespace zi::ui;

namespace zi::test {

void Yaz(const QString &satir)
{
    std::fputs(satir.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void HataYaz(const QString &kaynak, const QString &satir)
{
    std::fputs((kaynak + QStringLiteral(": ") + satir + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// ---- Kosu ----------------------------------------------------------------------------------------------

Kosu::Kosu(QString kullanici)
    : m_kullanici(std::move(kullanici))
{}

bool Kosu::hata(const QString &gorulen)
{
    if (m_hata.isEmpty())
        m_hata = gorulen.isEmpty() ? QStringLiteral("(nothing said)") : gorulen;
    return false;
}

bool Kosu::atla(const QString &neden)
{
    m_atlamaNedeni = neden.isEmpty() ? QStringLiteral("(no reason given)") : neden;
    return true;
}

void Kosu::not_(const QString &metin) const
{
    Yaz(m_adim + QStringLiteral(": ") + metin);
}

zi::ui::TForm1 *Kosu::anaPencere()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *f = qobject_cast<zi::ui::TForm1 *>(w); f && f->isVisible())
            return f;
    }
    return nullptr;
}

bool Kosu::anaPencereHazir()
{
    const zi::ui::TForm1 *ana = anaPencere();
    return ana && ana->BaslangicBitti() && !modal() && QThread::currentThread()->loopLevel() <= 1;
}

QWidget *Kosu::modal()
{
    return AcikModal();
}

QWidget *Kosu::modalAdli(const char *ad)
{
    QWidget *m = modal();
    return m && m->objectName() == QLatin1String(ad) ? m : nullptr;
}

std::optional<QString> Kosu::mesaj()
{
    return MesajMetni(modal());
}

void Kosu::tikla(QAbstractButton *dugme)
{
    QTimer::singleShot(0, dugme, [dugme] { dugme->click(); });
}

void Kosu::sec(QAction *oge)
{
    QTimer::singleShot(0, oge, [oge] { oge->trigger(); });
}

void Kosu::sonra(std::function<void()> is)
{
    QTimer::singleShot(0, qApp, std::move(is));
}

bool Kosu::sekmeyeGec(QWidget *sekme)
{
    zi::ui::TForm1 *ana = anaPencere();
    if (!ana)
        return false;
    QTabWidget *sekmeler = ana->Yerlesim().sPageControl1;
    if (sekmeler->currentWidget() != sekme && anaPencereHazir())
        sekmeler->setCurrentWidget(sekme);
    return sekmeler->currentWidget() == sekme;
}

void Kosu::yaz(QLineEdit *kutu, const QString &metin)
{
    kutu->setFocus(Qt::OtherFocusReason);
    kutu->selectAll();
    QTest::keyClick(kutu, Qt::Key_Backspace);
    tuslar(kutu, metin);
}

void Kosu::tuslar(QWidget *hedef, const QString &metin)
{
    // QTest types Latin-1 only; the Turkish letters beyond it come as the keyboard sends them, as text.
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(hedef, &bas);
        QApplication::sendEvent(hedef, &birak);
    }
}

void Kosu::ciftTikla(zi::grid::GridView *izgara, int satir, const QString &baslik)
{
    izgara->focusRow(satir);
    QTableView *tablo = izgara->tableView();
    QAbstractItemModel *model = tablo->model();
    int kolon = tablo->currentIndex().column();
    for (int c = 0; c < model->columnCount() && !baslik.isEmpty(); ++c) {
        if (model->headerData(c, Qt::Horizontal).toString() == baslik && !tablo->isColumnHidden(c))
            kolon = c;
    }
    const QModelIndex hucre = model->index(tablo->currentIndex().row(), std::max(kolon, 0));
    tablo->setCurrentIndex(hucre);
    tablo->scrollTo(hucre);
    // What the view's double click hands on, from the event loop: the handlers open modal windows.
    QPointer<zi::grid::GridView> hedef = izgara;
    const int kolonu = hucre.column();
    sonra([hedef, satir, kolonu] {
        if (hedef)
            Q_EMIT hedef->rowDoubleClicked(satir, kolonu);
    });
}

bool Kosu::mesajiYanitla(const QString &beklenen, const char *dugme)
{
    const std::optional<QString> metin = mesaj();
    if (!metin)
        return false;
    if (!metin->contains(beklenen))
        return hata(QStringLiteral("the message box says \"%1\", not \"%2\"").arg(*metin, beklenen));
    auto *d = modal()->findChild<QPushButton *>(QString::fromLatin1(dugme));
    if (!d)
        return hata(
            QStringLiteral("the message box \"%1\" has no button %2").arg(*metin, QLatin1String(dugme)));
    not_(QStringLiteral("message \"%1\" answered %2").arg(*metin, QLatin1String(dugme)));
    tikla(d);
    return true;
}

bool Kosu::girisYap(std::optional<bool> hatirla)
{
    QVariant &basildi = kosuVerisi(QStringLiteral("giris_basildi"));
    if (basildi.toBool())
        return true;
    auto *giris = qobject_cast<Tgirisform *>(modal());
    if (!giris || !giris->Button1->isEnabled())
        return false;
    basildi = true;
    if (hatirla && giris->benihatirla->isChecked() != *hatirla)
        QTest::mouseClick(giris->benihatirla, Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, giris->benihatirla->height() / 2));
    if (hatirla && giris->benihatirla->isChecked() != *hatirla)
        return hata(QStringLiteral("\"Beni hatırla\" does not take the click"));
    yaz(giris->adi, m_kullanici);
    yaz(giris->sifre, QString::fromLatin1(standin::demo::kPassword));
    // Accepting the login ends its modal loop, which runs below this call: press from the event loop.
    tikla(giris->Button1);
    return true;
}

void Kosu::adimaBasla(const QString &ad)
{
    m_adim = ad;
    m_ilkKez = true;
    m_atlamaNedeni.clear();
    m_adimVerisi.clear();
}

// ---- AdimSurucusu --------------------------------------------------------------------------------------

AdimSurucusu::AdimSurucusu(Kosu &kosu, std::vector<KosuAdimi> adimlar, Ayarlar ayarlar)
    : m_kosu(kosu)
    , m_adimlar(std::move(adimlar))
    , m_ayarlar(std::move(ayarlar))
{
    m_zaman.setInterval(20);
    connect(&m_zaman, &QTimer::timeout, this, &AdimSurucusu::Tik);
    m_zaman.start();
    AdimaBasla();
}

void AdimSurucusu::AdimaBasla()
{
    if (Bitti())
        return;
    m_kosu.adimaBasla(m_adimlar[m_sira].ad);
    m_sure.setRemainingTime(m_ayarlar.adimSuresiMs);
    m_mesajSuresi = QDeadlineTimer(QDeadlineTimer::Forever);
    Gozlemle(AdimOlayi::Basladi);
}

void AdimSurucusu::Tik()
{
    // A step's action may run a nested event loop from inside this call (a wait that holds input back): the
    // step is not asked again until it returns.
    if (m_icinde)
        return;
    if (Bitti())
        return Bitir(0);
    m_icinde = true;
    const KosuAdimi &adim = m_adimlar[m_sira];
    Gozlemle(AdimOlayi::Cagriliyor);
    const bool tamam = adim.yap();
    Gozlemle(AdimOlayi::Cagrildi);
    m_kosu.sonrakiCagri();
    m_icinde = false;
    if (m_kosu.basarisiz())
        return Basarisiz(m_kosu.hataMetni());
    if (m_kosu.atlandi()) {
        Yaz(QStringLiteral("skipped %1: %2").arg(adim.ad, m_kosu.atlamaNedeni()));
        return Sonraki();
    }
    if (tamam)
        return Sonraki();
    if (const std::optional<QString> mesaj = Kosu::mesaj()) {
        if (m_mesajSuresi.isForever())
            m_mesajSuresi.setRemainingTime(m_ayarlar.mesajSuresiMs);
        if (m_mesajSuresi.hasExpired())
            return Basarisiz(QStringLiteral("a message box no step answers: \"%1\"").arg(*mesaj));
    } else {
        m_mesajSuresi = QDeadlineTimer(QDeadlineTimer::Forever);
    }
    if (m_sure.hasExpired()) {
        QWidget *m = Kosu::modal();
        Basarisiz(QStringLiteral("not done after %1 s; in front: %2")
                      .arg(m_ayarlar.adimSuresiMs / 1000)
                      .arg(m ? m->objectName() + QLatin1Char(' ') + m->windowTitle()
                             : QStringLiteral("the main window")));
    }
}

void AdimSurucusu::Sonraki()
{
    Gozlemle(AdimOlayi::Bitti);
    ++m_sira;
    AdimaBasla();
}

void AdimSurucusu::Gozlemle(AdimOlayi olay)
{
    if (m_ayarlar.gozlemci)
        m_ayarlar.gozlemci(m_adimlar[m_sira].ad, olay);
}

void AdimSurucusu::Basarisiz(const QString &neden)
{
    HataYaz(m_ayarlar.kaynak, QStringLiteral("step %1 failed: %2").arg(m_adimlar[m_sira].ad, neden));
    Bitir(1);
}

void AdimSurucusu::Bitir(int kod)
{
    m_zaman.stop();
    std::fflush(stdout);
    std::fflush(stderr);
    if (m_ayarlar.bitir)
        m_ayarlar.bitir(kod);
}

} // namespace zi::test
