#include "tests/day/gun.h"

#include "platform/grid/gridview.h"
#include "tests/support/modalsurucu.h"
#include "ui/shell/anapencere.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>

using namespace zi::ui;

namespace zi::gun {

void Yaz(const QString &satir)
{
    std::fputs(satir.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

Gun::Gun(QString kullanici, QString klasor, zi::test::StandinProcess &standin)
    : m_kullanici(std::move(kullanici))
    , m_klasor(std::move(klasor))
    , m_standin(standin)
{}

bool Gun::hata(const QString &gorulen)
{
    if (m_hata.isEmpty())
        m_hata = gorulen.isEmpty() ? QStringLiteral("(nothing said)") : gorulen;
    return false;
}

void Gun::not_(const QString &metin) const
{
    Yaz(m_adim + QStringLiteral(": ") + metin);
}

zi::ui::TForm1 *Gun::anaPencere()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *f = qobject_cast<zi::ui::TForm1 *>(w); f && f->isVisible())
            return f;
    }
    return nullptr;
}

bool Gun::anaPencereHazir()
{
    // A nested event loop with no window in front is a call that holds the user's input back: he cannot
    // click the main window then, so neither does the day.
    const zi::ui::TForm1 *ana = anaPencere();
    return ana && ana->BaslangicBitti() && !modal() && QThread::currentThread()->loopLevel() <= 1;
}

QWidget *Gun::modal()
{
    return AcikModal();
}

QWidget *Gun::modalAdli(const char *ad)
{
    QWidget *m = modal();
    return m && m->objectName() == QLatin1String(ad) ? m : nullptr;
}

std::optional<QString> Gun::mesaj()
{
    return MesajMetni(modal());
}

void Gun::tikla(QAbstractButton *dugme)
{
    QTimer::singleShot(0, dugme, [dugme] { dugme->click(); });
}

void Gun::sec(QAction *oge)
{
    QTimer::singleShot(0, oge, [oge] { oge->trigger(); });
}

void Gun::sonra(std::function<void()> is)
{
    QTimer::singleShot(0, qApp, std::move(is));
}

void Gun::yaz(QLineEdit *kutu, const QString &metin)
{
    kutu->setFocus(Qt::OtherFocusReason);
    kutu->selectAll();
    QTest::keyClick(kutu, Qt::Key_Backspace);
    tuslar(kutu, metin);
}

void Gun::tuslar(QWidget *hedef, const QString &metin)
{
    // QTest types Latin-1 only; the Turkish letters beyond it come as the keyboard sends them, as text.
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(hedef, &bas);
        QApplication::sendEvent(hedef, &birak);
    }
}

void Gun::ciftTikla(zi::grid::GridView *izgara, int satir, const QString &baslik)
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

bool Gun::mesajiYanitla(const QString &beklenen, const char *dugme)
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

QString Gun::veritabani() const
{
    return QDir(m_klasor).filePath(QStringLiteral("standin.db"));
}

std::optional<QVariant> Gun::sorgu(const QString &sql) const
{
    sqlite3 *db = nullptr;
    std::optional<QVariant> sonuc;
    if (sqlite3_open_v2(veritabani().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            switch (sqlite3_column_type(st, 0)) {
            case SQLITE_INTEGER:
                sonuc = QVariant(qint64(sqlite3_column_int64(st, 0)));
                break;
            case SQLITE_FLOAT:
                sonuc = QVariant(sqlite3_column_double(st, 0));
                break;
            case SQLITE_NULL:
                sonuc = QVariant();
                break;
            default:
                sonuc =
                    QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return sonuc;
}

qint64 Gun::sayi(const QString &sql) const
{
    const std::optional<QVariant> v = sorgu(sql);
    return v ? v->toLongLong() : -1;
}

void Gun::adimaBasla(const QString &ad)
{
    m_adim = ad;
    m_ilkKez = true;
    m_adimVerisi.clear();
}

} // namespace zi::gun
