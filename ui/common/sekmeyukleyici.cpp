#include "ui/common/sekmeyukleyici.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"
#include "ui/common/izgara.h"
#include "ui/common/mesgulgosterge.h"

#include <QTabWidget>
#include <memory>

namespace zi::ui {

SekmeYukleyici::SekmeYukleyici(const Kontroller &kontroller, Bildirim hataKurali, QObject *parent)
    : QObject(parent)
    , m_animasyon(kontroller.animasyon)
    , m_izgara(kontroller.izgara)
    , m_veri(kontroller.veri)
    , m_kendiKayitlari(kontroller.kendiKayitlari)
    , m_hataKurali(hataKurali)
{}

bool SekmeYukleyici::Basla()
{
    if (m_yukleniyor)
        return false;
    m_yukleniyor = true;
    if (m_animasyon)
        m_animasyon->show();
    if (m_izgara) {
        m_izgara->setEnabled(false);
        if (m_veri && !m_kendiKayitlari)
            m_izgara->detach();
        m_izgara->beginUpdate();
    }
    return true;
}

void SekmeYukleyici::Bitir()
{
    if (m_izgara) {
        if (m_veri && !m_kendiKayitlari)
            m_izgara->attach();
        m_izgara->endUpdate();
        m_izgara->setEnabled(true);
    }
    if (m_animasyon)
        m_animasyon->hide();
    m_yukleniyor = false;
}

bool SekmeYukleyici::Yukle(Yukleme yukleme)
{
    if (!Basla())
        return false;
    struct Durum
    {
        KonusmaSonucu sonuc;
        zi::dataset::Table satirlar;
        std::function<void()> basarisiz;
    };
    auto durum = std::make_shared<Durum>();
    durum->basarisiz = std::move(yukleme.basarisiz);
    Async([getir = std::move(yukleme.getir), durum] { // pool thread
        try {
            durum->sonuc = getir(durum->satirlar);
        } catch (...) {
            // Work after the conversation (decoding what came) failed like a call.
            durum->sonuc = KonusmaSonucu(KonusmaSonucu::Durum::Hata, std::current_exception());
        }
    })
        ->Await(this,
                [this, durum, uygula = std::move(yukleme.uygula), yuklendi = std::move(yukleme.yuklendi)] {
                    const KonusmaSonucu &sonuc = durum->sonuc;
                    if (sonuc) {
                        if (uygula) {
                            uygula(std::move(durum->satirlar));
                        } else if (m_veri) {
                            m_veri->setData(std::move(durum->satirlar));
                            FloatAlanlariBicimle(*m_veri);
                        }
                        if (yuklendi)
                            yuklendi(m_veri ? m_veri->recordCount() : 0);
                    }
                    Bitir();
                    if (!sonuc && durum->basarisiz)
                        durum->basarisiz();
                    if (sonuc.Baglanamadi())
                        BaglantiKurulamadiGoster();
                    else
                        sonuc.Bildir(m_hataKurali);
                    Q_EMIT bitti(bool(sonuc));
                });
    return true;
}

void SekmeBasligiYaz(QTabWidget &sekmeler, QWidget &sekme, qint64 sayi, const QString &baslik)
{
    const int i = sekmeler.indexOf(&sekme);
    if (i < 0)
        return;
    // Even the same text lays the tab bar out again, and the tab widget then repaints the whole page.
    const QString metin = QString::number(sayi) + QLatin1Char('=') + baslik;
    if (sekmeler.tabText(i) != metin)
        sekmeler.setTabText(i, metin);
}

} // namespace zi::ui
