#include "ui/stock/stokdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "ui/common/izgara.h"
#include "ui/stock/stokkolonlari.h"

StokDenetcisi::StokDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    m_k.cxGrid1->setColumns(zi::ui::StokKolonlari());
    zi::ui::SaltOkunurListe(*m_k.cxGrid1, 60, false);
    m_k.cxGrid1->setDataset(m_k.stok);
}

void StokDenetcisi::MusteriTipiUygula(qint32 tip)
{
    auto goster = [this](const char *alan, bool acik) {
        m_k.cxGrid1->setColumnVisible(QString::fromLatin1(alan), acik);
        m_k.cxGrid1->setColumnOffered(QString::fromLatin1(alan), acik);
    };
    if (tip == 1 || tip == 2) {
        for (const char *alan : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            goster(alan, true);
    }
    if (tip == 4) {
        goster("KAMPFIYAT", false);
        goster("K", false);
    }
}

void StokDenetcisi::araeditKeyPress(QChar &Key)
{
    Q_UNUSED(Key)
}

void StokDenetcisi::SpeedButton2Click() {}

void StokDenetcisi::SpeedButton1Click() {}

void StokDenetcisi::cxGrid1Resize() {}

void StokDenetcisi::HesapDegisti() {}
