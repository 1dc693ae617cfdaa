#pragma once
// The loading pattern of every tab that fills a grid from the server in the background.
//
//     // a value member of the tab's controller:
//     zi::ui::SekmeYukleyici m_yukleyici{{.animasyon = k.gifyeniler, .izgara = k.cxGrid6, .veri = k.YENILER},
//                                        Bildirim::HataMetniyle};
//
//     const int carino = m_baglam.bilgi->CARINO();                   // copies, made on the GUI thread
//     std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
//     m_yukleyici.Yukle({
//         .getir = [sablon, carino](zi::dataset::Table &satirlar) {   // pool thread
//             return Konus(*sablon, Acilis::Deneyerek,
//                          [&](TServerMethods1Client &c) { satirlar = c.YenilerVer2(carino); });
//         },
//         .yuklendi = [this](int adet) { SekmeBasligiYaz(..., adet, QStringLiteral("Yeni Stoklar")); },
//     });
//
// Before the work: the busy animation shows, the grid is disabled, detached from its dataset (not a grid
// that holds its own records) and locked. After it, on the GUI thread: the rows become the dataset's whole
// content (double fields formatted) or go to `uygula`, `yuklendi` runs with the row count, the grid is
// attached, unlocked and enabled, the animation hides, and `bitti` is emitted.
//
// A failure leaves the dataset as it was (unless `basarisiz` changes it) and is told once the grid is
// usable again: a connection that could not be opened by "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin
// ...!", a failed call (or work that threw) by the tab's rule (Bildirim).
//
// One writer at a time: while a load runs, Yukle does nothing and returns false, so a second showing of a
// tab never starts a second writer of the same dataset.
#include "platform/dataset/table.h"
#include "server/conversation/konusma.h"
#include "ui/common/onbildirimler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace zi::ui {

class SekmeYukleyici final : public QObject
{
    Q_OBJECT

public:
    struct Kontroller
    {
        TMesgulGosterge *animasyon = nullptr;
        zi::grid::GridView *izgara = nullptr;
        zi::dataset::Dataset *veri = nullptr;
        // The grid holds its own records in `veri` (unbound): it is locked and disabled, never detached.
        bool kendiKayitlari = false;
    };
    SekmeYukleyici(const Kontroller &kontroller, Bildirim hataKurali, QObject *parent = nullptr);

    struct Yukleme
    {
        // Pool thread: the conversation, on copies made on the GUI thread; fills `satirlar`.
        std::function<KonusmaSonucu(zi::dataset::Table &satirlar)> getir;
        // GUI thread, optional: takes the rows in place of their becoming the dataset's whole content.
        std::function<void(zi::dataset::Table &&satirlar)> uygula = {};
        // GUI thread, optional: once the rows are in, with the dataset's row count (the tab's caption).
        std::function<void(int kayitSayisi)> yuklendi = {};
        // GUI thread, optional: after a failed load, once the grid is usable again and before the failure
        // is told (the stock search empties its list there, so the message shows over the emptied list).
        std::function<void()> basarisiz = {};
    };
    bool Yukle(Yukleme yukleme);

    bool Yukleniyor() const { return m_yukleniyor; }

Q_SIGNALS:
    // After every load, on the GUI thread, once the grid is usable again; false when it did not connect
    // or failed.
    void bitti(bool basarili);

private:
    // Before the work: the animation shows, the grid is disabled, detached and locked; false while a load
    // runs. After it: the grid is usable again and the animation gone.
    bool Basla();
    void Bitir();

    QPointer<TMesgulGosterge> m_animasyon;
    QPointer<zi::grid::GridView> m_izgara;
    QPointer<zi::dataset::Dataset> m_veri;
    bool m_kendiKayitlari = false;
    Bildirim m_hataKurali = Bildirim::HataMetniyle;
    bool m_yukleniyor = false;
};

// Writes the caption "<sayi>=<baslik>" of `sekme`, the badge form the tab painter draws.
void SekmeBasligiYaz(QTabWidget &sekmeler, QWidget &sekme, qint64 sayi, const QString &baslik);

} // namespace zi::ui
