#include "ui/announcements/duyurudenetcisi.h"

#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "ui/announcements/duyurukolonlari.h"
#include "ui/announcements/duyurutablosu.h"
#include "ui/common/sekmeolaylari.h"

#include <QTabWidget>

namespace zi::ui {

namespace {

// Sets the announcements view up and gives it its own records.
zi::dataset::Dataset *GorunumuKur(zi::grid::GridView &g)
{
    g.setColumns(zi::ui::DuyuruKolonlari());
    zi::dataset::Dataset *kayitlar = g.makeUnbound(DuyuruAlanlari());
    g.setReadOnly(true);
    g.setHeaderVisible(false);
    g.setSortingEnabled(false);
    g.setRowHeight(kDuyuruSatirYuksekligi);
    g.setColumnWidth(QStringLiteral("duyuru"), kDuyuruResimGenisligi);
    return kayitlar;
}

} // namespace

DuyuruDenetcisi::DuyuruDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                 QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
    , m_kayitlar(GorunumuKur(*kontroller.cxGridduyuru))
    , m_yukleyici({.animasyon = kontroller.gifduyuru,
                   .izgara = kontroller.cxGridduyuru,
                   .veri = m_kayitlar,
                   .kendiKayitlari = true},
                  Bildirim::HataMetniyle)
{
    connect(m_k.cxGridduyuru, &zi::grid::GridView::rowDoubleClicked, this,
            &DuyuruDenetcisi::cxGridduyuruBandedDuyuruDblClick);
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.sTabSheetduyuru, *this,
                                 [this] { sTabSheetduyuruShow(); });
}

void DuyuruDenetcisi::sTabSheetduyuruShow()
{
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    // While a load runs a second showing starts nothing: the view has one writer at a time. The tab's
    // caption is the start-up's: its own load writes none.
    m_yukleyici.Yukle({.getir = [sablon](zi::dataset::Table &satirlar) { // pool thread
        std::vector<DuyuruKaydi> liste;
        const KonusmaSonucu sonuc = Konus(*sablon, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
            const TAcilisEkranlariki *ekranlar = c.AcilisEkranlarVer2();
            if (!ekranlar)
                return;
            for (const auto &e : ekranlar->Ekranlar()) {
                if (e)
                    liste.push_back({e->ResimText(), e->Baslik(), e->Arama()});
            }
        });
        // Decoding and fitting the pictures is the slow part: it runs here, on the pool, and a bad picture
        // text fails the whole load (DuyuruResmiHatasi) before any record of the view is touched.
        if (sonuc)
            satirlar = DuyuruTablosu(liste);
        return sonuc;
    }});
}

void DuyuruDenetcisi::cxGridduyuruBandedDuyuruDblClick()
{
    const int satir = m_k.cxGridduyuru->focusedRow();
    if (satir < 0 || satir >= m_kayitlar->recordCount())
        return;
    DuyuruAramasi(m_kayitlar->table().string(satir, m_kayitlar->table().columnIndex(u"arama")));
}

void DuyuruDenetcisi::DuyuruAramasi(const QString &arama)
{
    if (arama.trimmed().isEmpty())
        return;
    QTabWidget &sekmeler = *m_k.sPageControl1;
    if (arama == QStringLiteral("#KAMPANYA#") || arama == QStringLiteral("#YENİ#")) {
        QWidget *sekme = arama == QStringLiteral("#KAMPANYA#") ? m_k.skampanyali : m_k.syeniler;
        // A tab the customer type hides (the campaigns of type 4) stays closed to this user.
        const int i = sekmeler.indexOf(sekme);
        if (i >= 0 && sekmeler.isTabVisible(i))
            sekmeler.setCurrentIndex(i);
        return;
    }
    if (AramaBaslat)
        AramaBaslat(arama);
}

} // namespace zi::ui
