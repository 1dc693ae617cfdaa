#include "ui/basket/sepetdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "ui/basket/sepetkolonlari.h"

SepetDenetcisi::SepetDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    m_k.cxGrid2->setColumns(zi::ui::SepetKolonlari());
    m_k.cxGrid2->setReadOnly(true);
    m_k.cxGrid2->setRowHeight(60);
    m_k.cxGrid2->setFooterVisible(true);
    m_k.cxGrid2->setDataset(m_k.sepet);
}

void SepetDenetcisi::MusteriTipiUygula(qint32 tip)
{
    auto goster = [this](const char *alan, bool acik) {
        m_k.cxGrid2->setColumnVisible(QString::fromLatin1(alan), acik);
        m_k.cxGrid2->setColumnOffered(QString::fromLatin1(alan), acik);
    };
    if (tip == 1 || tip == 2)
        goster("KALAN", true);
    if (tip == 3)
        goster("DURUM", false);
}

void SepetDenetcisi::ssepetShow() {}

void SepetDenetcisi::Deitir1Click() {}

void SepetDenetcisi::cxGridDBTableView1DblClick() {}

void SepetDenetcisi::SatrSil1Click() {}

void SepetDenetcisi::HepsiniSil1Click() {}

void SepetDenetcisi::Button1Click() {}

void SepetDenetcisi::Button2Click() {}

void SepetDenetcisi::Button4Click() {}

void SepetDenetcisi::Button5Click() {}

void SepetDenetcisi::cxGrid2Resize() {}

void SepetDenetcisi::SepetAl() {}

void SepetDenetcisi::cxGrid1DBTableView1DblClick() {}

void SepetDenetcisi::S2Click() {}

void SepetDenetcisi::cxGridDBTableView5DblClick() {}

void SepetDenetcisi::cxGridDBTableViewkampanyaliDblClick() {}
