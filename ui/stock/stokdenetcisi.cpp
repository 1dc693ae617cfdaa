#include "ui/stock/stokdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/common/izgara.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/musteritipi.h"
#include "ui/stock/aramakutusu.h"
#include "ui/stock/fiyatbilgisi.h"
#include "ui/stock/stokkolonlari.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

namespace zi::ui {

namespace {

const QString kBaslik = QStringLiteral("Stok Listesi");

} // namespace

StokDenetcisi::StokDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                             QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
    , m_yukleyici({.animasyon = kontroller.gifstokara, .izgara = kontroller.cxGrid1, .veri = kontroller.stok},
                  Bildirim::BaglantiMetniyle)
{
    m_k.cxGrid1->setColumns(zi::ui::StokKolonlari());
    zi::ui::SaltOkunurListe(*m_k.cxGrid1, 60, false);
    m_k.cxGrid1->setDataset(m_k.stok);
    m_k.cxGrid1->setCellPainter(
        QString::fromLatin1(zi::ui::FiyatBilgisiBasligi), [this](const zi::grid::CellPaint &hucre) {
            zi::ui::FiyatBilgisiCiz(hucre,
                                    zi::ui::FiyatBilgisiMetni(*m_k.stok, hucre.row, m_kampanyalariGorur));
            return true;
        });
    connect(&m_yukleyici, &zi::ui::SekmeYukleyici::bitti, this, &StokDenetcisi::AramaBitince);

    zi::ui::BuyukHarfYap(*m_k.araedit);
    m_k.araedit->installEventFilter(this);
    connect(m_k.SpeedButton2, &QToolButton::clicked, this, &StokDenetcisi::SpeedButton2Click);
    connect(m_k.SpeedButton1, &QToolButton::clicked, this, &StokDenetcisi::SpeedButton1Click);
    connect(m_k.cxGrid1, &zi::grid::GridView::resized, this, &StokDenetcisi::cxGrid1Resize);
}

void StokDenetcisi::MusteriTipiUygula(qint32 tip)
{
    const TipGorunumu &gorunum = zi::ui::Gorunum(tip);
    m_kampanyalariGorur = gorunum.kampanyalariGorur;
    auto goster = [this](const char *alan, bool acik) {
        m_k.cxGrid1->setColumnVisible(QString::fromLatin1(alan), acik);
        m_k.cxGrid1->setColumnOffered(QString::fromLatin1(alan), acik);
    };
    if (gorunum.stokMiktarlariniGorur) {
        for (const char *alan : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            goster(alan, true);
    }
    if (!gorunum.kampanyalariGorur) {
        goster("KAMPFIYAT", false);
        goster("K", false);
    }
}

bool StokDenetcisi::Araniyor() const
{
    return !m_k.araedit->isEnabled();
}

bool StokDenetcisi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne != m_k.araedit || olay->type() != QEvent::KeyPress)
        return zi::ui::Denetci::eventFilter(nesne, olay);
    auto *tus = static_cast<QKeyEvent *>(olay);
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
        QChar enter(13);
        araeditKeyPress(enter);
        return true;
    }
    if (tus->text().size() != 1 || (tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar yazilan = tus->text().at(0);
    QChar Key = yazilan;
    araeditKeyPress(Key);
    if (Key == yazilan)
        return false;
    m_k.araedit->insert(QString(Key));
    return true;
}

void StokDenetcisi::araeditKeyPress(QChar &Key)
{
    Key = zi::ui::AramaHarfi(Key);
    if (Key.unicode() != 13)
        return;
    if (m_k.sPageControl1->currentWidget() != m_k.sstoklistesi)
        m_k.sPageControl1->setCurrentWidget(m_k.sstoklistesi);
    StokAraAl();
}

void StokDenetcisi::StokAraAl()
{
    if (Araniyor())
        return;
    m_k.araedit->setEnabled(false);
    m_k.cxGrid1->clearFilter();
    m_aramaNesli = m_nesil;
    // The work reads what it is given here: the box's text, a clone and a copy of the login record.
    const QString metin = m_k.araedit->text();
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    std::shared_ptr<const TSonucBilgisi> bilgi = Kopya(*m_baglam.bilgi);
    m_yukleyici.Yukle({
        .getir =
            [metin, sablon, bilgi](zi::dataset::Table &satirlar) { // pool thread
                const KonusmaSonucu sonuc = Konus(*sablon, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
                    satirlar = c.StokAraGetir(metin, Kopya(*bilgi));
                });
                if (sonuc && satirlar.columnIndex(u"DEPO2") < 0)
                    return KonusmaSonucu(
                        KonusmaSonucu::Durum::Hata,
                        std::make_exception_ptr(std::runtime_error("StokAraGetir: DEPO2 yok")));
                return sonuc;
            },
        .uygula =
            [this](zi::dataset::Table &&satirlar) {
                // After an account switch these are the old account's items and prices: dropped.
                if (Eskidi())
                    return;
                m_k.stok->setData(std::move(satirlar));
                zi::ui::FloatAlanlariBicimle(*m_k.stok);
            },
        .yuklendi =
            [this](int adet) {
                if (!Eskidi())
                    zi::ui::SekmeBasligiYaz(*m_k.sPageControl1, *m_k.sstoklistesi, adet, kBaslik);
            },
        .basarisiz = [this] { AramaBasarisiz(); },
    });
}

void StokDenetcisi::AramaBasarisiz()
{
    if (!Eskidi() && m_k.stok->fieldCount() > 0)
        m_k.stok->emptyDataset();
    m_k.araedit->setEnabled(true);
    KutuyaDon();
    cxGrid1Resize();
}

void StokDenetcisi::AramaBitince(bool basarili)
{
    if (basarili) {
        m_k.araedit->setEnabled(true);
        KutuyaDon();
        // A resize while the search ran left the columns as they were.
        cxGrid1Resize();
    } else if (!Eskidi()) {
        m_k.sPageControl1->setTabText(m_k.sPageControl1->indexOf(m_k.sstoklistesi), kBaslik);
    }
    Q_EMIT aramaBitti(basarili && !Eskidi());
}

void StokDenetcisi::KutuyaDon()
{
    m_k.araedit->selectAll();
    m_k.araedit->setFocus(Qt::OtherFocusReason);
}

void StokDenetcisi::SpeedButton2Click()
{
    if (Araniyor())
        return;
    QChar enter(13);
    araeditKeyPress(enter);
}

void StokDenetcisi::Ara(const QString &metin)
{
    m_k.araedit->setText(metin);
    SpeedButton2Click();
}

void StokDenetcisi::SpeedButton1Click()
{
    if (Araniyor())
        return;
    if (m_k.stok->fieldCount() > 0) {
        m_k.stok->emptyDataset();
        m_k.sPageControl1->setTabText(m_k.sPageControl1->indexOf(m_k.sstoklistesi), kBaslik);
    }
    m_k.sPageControl1->setCurrentWidget(m_k.sstoklistesi);
    m_k.cxGrid1->clearFilter();
    m_k.araedit->clear();
    KutuyaDon();
}

void StokDenetcisi::cxGrid1Resize()
{
    if (Araniyor())
        return;
    zi::grid::GridView &g = *m_k.cxGrid1;
    const bool genis = m_pencere && m_pencere->width() > zi::ui::kGenisEkran;
    const QString fiyat = QString::fromLatin1(zi::ui::FiyatBilgisiBasligi);
    g.beginUpdate();
    for (const char *alan : {"KDVDAHIL", "NETFIYAT", "LISTEFIYAT1"})
        g.setColumnVisible(QString::fromLatin1(alan), genis);
    // A customer who sees no campaigns does not get the campaign price back with the wide set.
    g.setColumnVisible(u"KAMPFIYAT", genis && m_kampanyalariGorur);
    g.setColumnVisible(fiyat, !genis);
    g.setRowHeight(genis ? 60 : 100);
    g.sizeColumnsByWeight();
    if (!genis) {
        for (const char *alan : {"OEM1", "OEM2", "OEM3"})
            g.setColumnWidth(QString::fromLatin1(alan), 80);
        g.setColumnWidth(fiyat, 150);
        // The wider price cell would push itself out of sight on a small window: the description, which
        // wraps, gives up what is missing.
        int toplam = 0;
        for (const zi::grid::GridColumn &c : g.columns()) {
            const QString ad = c.field.isEmpty() ? c.caption : c.field;
            if (g.isColumnVisible(ad))
                toplam += g.columnWidth(ad);
        }
        const QTableView *t = g.tableView();
        const int kaydirma =
            t->verticalScrollBar()->isVisible() ? 0 : t->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int fazla = toplam - (t->viewport()->width() - kaydirma);
        if (fazla > 0 && g.isColumnVisible(u"ADI"))
            g.setColumnWidth(u"ADI", std::max(60, g.columnWidth(u"ADI") - fazla));
    }
    g.endUpdate();
}

void StokDenetcisi::HesapDegisti()
{
    ++m_nesil;
    if (m_k.stok->fieldCount() > 0)
        m_k.stok->emptyDataset();
    zi::ui::SekmeBasligiYaz(*m_k.sPageControl1, *m_k.sstoklistesi, 0, kBaslik);
    if (m_k.sPageControl1->currentWidget() != m_k.sstoklistesi)
        m_k.sPageControl1->setCurrentWidget(m_k.sstoklistesi);
    KutuyaDon();
}

} // namespace zi::ui
