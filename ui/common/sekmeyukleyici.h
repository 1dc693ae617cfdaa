#pragma once
// The loading pattern of a tab that fills a grid from the server in the background.
//
//     m_yukleyici->Yukle(
//         [sablon, carino]() -> std::optional<zi::dataset::Table> {      // pool thread
//             std::optional<zi::dataset::Table> tablo;
//             if (!Konus(*sablon, BaglantiUyarisi::Sessiz,
//                        [&](TServerMethods1Client &c) { tablo = c.YenilerVer2(carino); }))
//                 return std::nullopt;                                    // not connected
//             return tablo;
//         },
//         [this](int adet) { SekmeBasligiYaz(*sekmeler, *syeniler, adet, "Yeni Stoklar"); });
//
// Before the work: the busy animation shows, the grid is disabled, detached from its dataset and locked.
// After it, on the GUI thread: the rows become the dataset's whole content (double fields formatted),
// `yuklendi` runs with the row count, the grid is attached, unlocked and enabled, and the animation hides.
// When the work could not connect, the dataset keeps its rows and "Bağlantı Kurulamıyor Lütfen Tekrar
// Deneyin ...!" is shown. When it throws, the dataset keeps its rows and the error is reported (Async).
//
// One writer at a time: while a load runs, Yukle does nothing and returns false, so a second showing of a
// tab never starts a second writer of the same dataset.
#include "platform/dataset/table.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QTabWidget;
class QWidget;
class TMesgulGosterge;
namespace zi::dataset {
class Dataset;
}
namespace zi::grid {
class GridView;
}

namespace zi::ui {

class SekmeYukleyici final : public QObject
{
    Q_OBJECT

public:
    // `veri` may be null for a grid that holds its own rows (unbound); then only the general form of Yukle
    // applies.
    SekmeYukleyici(TMesgulGosterge *animasyon, zi::grid::GridView *izgara, zi::dataset::Dataset *veri,
                   QObject *parent);

    using TabloIsi = std::function<std::optional<zi::dataset::Table>()>;
    bool Yukle(TabloIsi is, std::function<void(int kayitSayisi)> yuklendi = {});

    // The general form: the work returns what to do on the GUI thread with what it fetched (run while the
    // grid is still detached and locked), or nothing when it could not connect.
    using Is = std::function<std::optional<std::function<void()>>()>;
    bool Yukle(Is is);

    bool Yukleniyor() const { return m_yukleniyor; }

Q_SIGNALS:
    // After every load, on the GUI thread, once the grid is usable again; false when it did not connect
    // or failed.
    void bitti(bool basarili);

private:
    QPointer<TMesgulGosterge> m_animasyon;
    QPointer<zi::grid::GridView> m_izgara;
    QPointer<zi::dataset::Dataset> m_veri;
    bool m_yukleniyor = false;
};

// Writes the caption "<sayi>=<baslik>" of `sekme`, the badge form the tab painter draws.
void SekmeBasligiYaz(QTabWidget &sekmeler, QWidget &sekme, qint64 sayi, const QString &baslik);

// The failure message of a load that could not connect.
void BaglantiKurulamadiGoster();

} // namespace zi::ui
