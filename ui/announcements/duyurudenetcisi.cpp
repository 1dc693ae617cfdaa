#include "ui/announcements/duyurudenetcisi.h"

#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "ui/announcements/duyurukolonlari.h"
#include "ui/announcements/duyurutablosu.h"
#include "ui/common/sekmeolaylari.h"
#include "ui/common/sekmeyukleyici.h"

#include <QPointer>
#include <QTabWidget>

namespace zi::ui {

DuyuruDenetcisi::DuyuruDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                 QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    zi::grid::GridView &g = *m_k.cxGridduyuru;
    g.setColumns(zi::ui::DuyuruKolonlari());
    m_kayitlar = g.makeUnbound(DuyuruAlanlari());
    g.setReadOnly(true);
    g.setHeaderVisible(false);
    g.setSortingEnabled(false);
    g.setRowHeight(kDuyuruSatirYuksekligi);
    g.setColumnWidth(QStringLiteral("duyuru"), kDuyuruResimGenisligi);
    // The view holds its own records, so the loader fills them while the view is locked and disabled.
    m_yukleyici = new zi::ui::SekmeYukleyici(m_k.gifduyuru, m_k.cxGridduyuru, nullptr, this);
    connect(&g, &zi::grid::GridView::rowDoubleClicked, this,
            &DuyuruDenetcisi::cxGridduyuruBandedDuyuruDblClick);
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.sTabSheetduyuru, *this,
                                 [this] { sTabSheetduyuruShow(); });
}

void DuyuruDenetcisi::sTabSheetduyuruShow()
{
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    QPointer<zi::dataset::Dataset> kayitlar(m_kayitlar);
    // While a load runs a second showing starts nothing: the view has one writer at a time.
    m_yukleyici->Yukle([sablon, kayitlar]() -> std::optional<std::function<void()>> {
        std::vector<DuyuruKaydi> liste;
        if (!Konus(*sablon, BaglantiUyarisi::Sessiz, [&](TServerMethods1Client &c) {
                const TAcilisEkranlariki *ekranlar = c.AcilisEkranlarVer2();
                if (!ekranlar)
                    return;
                for (const auto &e : ekranlar->Ekranlar()) {
                    if (e)
                        liste.push_back({e->ResimText(), e->Baslik(), e->Arama()});
                }
            }))
            return std::nullopt;
        // Decoding and fitting the pictures is the slow part: it runs here, on the pool, and a bad picture
        // text fails the whole load before any record of the view is touched.
        auto tablo = std::make_shared<zi::dataset::Table>(DuyuruTablosu(liste));
        return std::function<void()>([kayitlar, tablo] {
            if (kayitlar)
                kayitlar->setData(std::move(*tablo));
        });
    });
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
