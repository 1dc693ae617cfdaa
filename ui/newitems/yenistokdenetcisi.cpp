#include "ui/newitems/yenistokdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "ui/common/izgara.h"
#include "ui/newitems/yenikolonlari.h"

#include <QTabWidget>

YeniStokDenetcisi::YeniStokDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                     QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    m_k.cxGrid6->setColumns(zi::ui::YenilerKolonlari());
    zi::ui::SaltOkunurListe(*m_k.cxGrid6, 40, true);
    m_k.cxGrid6->setDataset(m_k.YENILER);
    m_k.cxkampanyali->setColumns(zi::ui::KampanyaliKolonlari());
    zi::ui::SaltOkunurListe(*m_k.cxkampanyali, 40, true);
    m_k.cxkampanyali->setDataset(m_k.kampstok);
}

void YeniStokDenetcisi::MusteriTipiUygula(qint32 tip)
{
    auto goster = [](zi::grid::GridView *g, const char *alan, bool acik) {
        g->setColumnVisible(QString::fromLatin1(alan), acik);
        g->setColumnOffered(QString::fromLatin1(alan), acik);
    };
    if (tip == 1 || tip == 2) {
        for (zi::grid::GridView *g : {m_k.cxGrid6, m_k.cxkampanyali}) {
            for (const char *alan : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
                goster(g, alan, true);
        }
    }
    if (tip == 4) {
        m_k.sPageControl1->setTabVisible(m_k.sPageControl1->indexOf(m_k.skampanyali), false);
        goster(m_k.cxGrid6, "K", false);
        goster(m_k.cxGrid6, "KAMPFIYAT", false);
    }
}

void YeniStokDenetcisi::syenilerShow() {}

void YeniStokDenetcisi::skampanyaliShow() {}

void YeniStokDenetcisi::cxGrid6Resize() {}

void YeniStokDenetcisi::cxkampanyaliResize() {}
