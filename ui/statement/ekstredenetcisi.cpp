#include "ui/statement/ekstredenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/istem.h"
#include "ui/common/izgara.h"
#include "ui/common/mesaj.h"
#include "ui/common/sekmeolaylari.h"
#include "ui/common/sekmeyukleyici.h"
#include "ui/common/tekkonusma.h"
#include "ui/statement/ayrinti_fatura.h"
#include "ui/statement/ayrinti_tahsilat.h"
#include "ui/statement/ekstrebakiye.h"
#include "ui/statement/ekstrekolonlari.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

namespace zi::ui {

EkstreDenetcisi::EkstreDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                 QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    m_k.cxGrid5->setColumns(zi::ui::EkstreKolonlari());
    zi::ui::SaltOkunurListe(*m_k.cxGrid5, 40, true);
    // The running balance follows the server's order of the rows.
    m_k.cxGrid5->setSortingEnabled(false);
    m_k.cxGrid5->setAlternatingRows(true);
    m_k.cxGrid5->setDataset(m_k.EKSTRE);
    m_yukleyici = new zi::ui::SekmeYukleyici(m_k.gifekstre, m_k.cxGrid5, m_k.EKSTRE, this);
    connect(m_k.cxGrid5, &zi::grid::GridView::rowDoubleClicked, this,
            &EkstreDenetcisi::cxGridDBTableView4DblClick);
    if (m_k.H1)
        connect(m_k.H1, &QAction::triggered, this, &EkstreDenetcisi::H1Click);
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.sccariekstre, *this,
                                 [this] { sccariekstreShow(); });
}

void EkstreDenetcisi::sccariekstreShow()
{
    const int carino = m_baglam.bilgi->CARINO();
    std::shared_ptr<zi::rpc::Connection> sablon = m_baglam.bag->clone();
    const QPointer<zi::dataset::Dataset> veri(m_k.EKSTRE);
    // A showing while the statement still loads starts nothing: one writer of the statement at a time.
    m_yukleyici->Yukle(
        zi::ui::SekmeYukleyici::Is([sablon, carino, veri]() -> std::optional<std::function<void()>> { // pool
            auto tablo = std::make_shared<zi::dataset::Table>();
            try {
                if (!Konus(*sablon, BaglantiUyarisi::Sessiz, [&](TServerMethods1Client &c) {
                        *tablo = OkuyucuKopyasi(c.CariEkstreVer(carino));
                    }))
                    return std::nullopt;
            } catch (...) {
                // A failed call is reported as the failed connection is: the statement keeps what it held.
                return std::nullopt;
            }
            // Balanced here, off the GUI thread; the rows reach the list whole.
            EkstreBakiyeHesapla(*tablo);
            return std::function<void()>([tablo, veri] { // GUI thread, the grid still detached
                if (!veri)
                    return;
                veri->setData(std::move(*tablo));
                zi::ui::FloatAlanlariBicimle(*veri);
            });
        }));
}

void EkstreDenetcisi::H1Click()
{
    const int satir = m_k.cxGrid5->focusedRow();
    if (satir < 0 || m_yukleyici->Yukleniyor())
        return;
    const zi::dataset::Dataset &ekstre = *m_k.EKSTRE;
    const EvrakTuru tur = EvrakTuruBul(ekstre.value(satir, ekstre.fieldIndex(u"TURADI")).toString());
    if (tur == EvrakTuru::Yok)
        return;
    bool tamam = false;
    const QVariant idno = ekstre.value(satir, ekstre.fieldIndex(u"IDNO"));
    const int id = idno.toInt(&tamam);
    if (idno.isNull() || !tamam) {
        MesajGoster(QStringLiteral("Bu hareketin evrak numarası boş; ayrıntısı açılamıyor !"),
                    TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
        return;
    }
    if (tur == EvrakTuru::Fatura)
        faturaGoster(id);
    else
        tahsilatGoster(id);
}

void EkstreDenetcisi::cxGridDBTableView4DblClick()
{
    H1Click();
}

void EkstreDenetcisi::faturaGoster(int idno)
{
    const int carino = m_baglam.bilgi->CARINO();
    Tayrinti_fatura d(m_pencere);
    zi::dataset::Table satirlar, toplamlar;
    try {
        // An invoice without its lines or its totals is not shown.
        if (!Konus(*m_baglam.bag, BaglantiUyarisi::SonMesajla,
                   [&](TServerMethods1Client &c) { satirlar = OkuyucuKopyasi(c.FaturaGetir(carino, idno)); }))
            return;
        if (!Konus(*m_baglam.bag, BaglantiUyarisi::SonMesajla,
                   [&](TServerMethods1Client &c) { toplamlar = OkuyucuKopyasi(c.FaturaAltGetir(idno)); }))
            return;
    } catch (...) {
        HataGoster(std::current_exception());
        return;
    }
    d.cxGrid2->beginUpdate();
    d.fatura->setData(std::move(satirlar));
    d.alt->setData(std::move(toplamlar));
    d.cxGrid2->endUpdate();
    d.EnIyile();
    ModalGoster(d);
}

void EkstreDenetcisi::tahsilatGoster(int idno)
{
    Tayrinti_tahsilat d(m_pencere);
    int n = 0;
    zi::dataset::Table satirlar;
    bool yuklendi = false;
    try {
        yuklendi = Konus(*m_baglam.bag, BaglantiUyarisi::SonMesajla, [&](TServerMethods1Client &c) {
            satirlar = OkuyucuKopyasi(c.Tahsilat(idno));
            n = c.SanalposSiranoVer(idno);
        });
    } catch (...) {
        HataGoster(std::current_exception());
        return;
    }
    // Rows that could not be loaded leave the window empty, without "PDF Al".
    if (yuklendi) {
        d.cxGrid2->beginUpdate();
        d.TAH->setData(std::move(satirlar));
        d.cxGrid2->endUpdate();
    }
    d.EnIyile();
    d.belgeyaz->setVisible(n > 0);
    d.con = m_baglam.bag;
    d.sirano = n;
    ModalGoster(d);
}

} // namespace zi::ui
