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
#include "ui/statement/ayrinti_fatura.h"
#include "ui/statement/ayrinti_tahsilat.h"
#include "ui/statement/ekstrebakiye.h"
#include "ui/statement/ekstrekolonlari.h"

#include <QAction>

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
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    // A showing while the statement still loads starts nothing: one writer of the statement at a time.
    m_yukleyici.Yukle({
        .getir =
            [sablon, carino](zi::dataset::Table &satirlar) { // pool thread
                const KonusmaSonucu sonuc = Konus(*sablon, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
                    if (const TDBXReader *okuyucu = c.CariEkstreVer(carino))
                        satirlar = okuyucu->table().clone();
                });
                // Balanced here, off the GUI thread; the rows reach the list whole.
                if (sonuc)
                    EkstreBakiyeHesapla(satirlar);
                return sonuc;
            },
        .uygula = {},
        .yuklendi = {},
    });
}

void EkstreDenetcisi::H1Click()
{
    const int satir = m_k.cxGrid5->focusedRow();
    if (satir < 0 || m_yukleyici.Yukleniyor())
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
    if (tur == EvrakTuru::Fatura) {
        Tayrinti_fatura d(m_pencere, m_baglam);
        if (d.Yukle(id))
            ModalGoster(d);
    } else {
        Tayrinti_tahsilat d(m_pencere, m_baglam);
        if (d.Yukle(id))
            ModalGoster(d);
    }
}

void EkstreDenetcisi::cxGridDBTableView4DblClick()
{
    H1Click();
}

} // namespace zi::ui
