#pragma once
// The main window's start-up work: seven steps run one after another on one background task, each
// talking to the server on its own clone of the connection and handing its changes of the window to the
// GUI thread.
//
//     BaslangicIsiniBaslat(*this, baglam, {.kullanicilbl = y.kullanicilbl, ...},
//                          [this](qint32 acilisadet) { ...GUI thread, once the work has ended... });
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"
#include "ui/startup/balonlar.h"

#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

namespace zi::ui {

class TAltBantResmi;

// The window's controls the steps fill.
struct BaslangicKontrolleri
{
    QLabel *kullanicilbl = nullptr;
    QLabel *cariadilbl = nullptr;
    QLabel *saticilbl = nullptr;
    QLabel *RxGIFAnimator1 = nullptr;
    QLabel *RxGIFAnimator2 = nullptr;
    QFrame *Panel5 = nullptr;
    TAltBantResmi *Image3 = nullptr;
    TRealTimeMarquee *RealTimeMarquee1 = nullptr;
    TRealTimeMarquee *kayanyazi = nullptr;
    // The tabs whose captions carry counts (the announcements' own count among them).
    BalonSekmeleri sekmeler;
};

// GUI thread. Starts the seven steps on one background task for the window `pencere`. Once the task has
// ended, `bitti` runs on the GUI thread with the number of opening announcements (0 when it could not be
// read), while `pencere` lives; then a failure that ended the steps early is reported (the error's own
// text). The window need not wait for the work: what it hands over reaches the window only while it lives.
void BaslangicIsiniBaslat(QWidget &pencere, const Baglam &baglam, const BaslangicKontrolleri &kontroller,
                          std::function<void(qint32 acilisadet)> bitti);

// What the steps may use on their pool thread. Made on the GUI thread before the work starts: a clone of
// the main connection to clone again, a copy of the login record, and the window's controls, which the
// steps touch only inside hand-overs (AnaIplikteCalistir with `pencere`), that is on the GUI thread and
// while the window lives.
struct BaslangicBaglami
{
    BaslangicBaglami(QWidget &pencere, const Baglam &baglam, const BaslangicKontrolleri &kontroller);

    QPointer<QWidget> pencere;
    std::unique_ptr<zi::rpc::Connection> sablon;
    TSonucBilgisi bilgi;
    BaslangicKontrolleri k;
    // The number of opening announcements, read by the work's continuation.
    std::atomic<qint32> acilisadet{0};
};

// The steps, in their order. A step that returns its conversation's result ends the work when that is a
// failed call (Durum::Hata); a connection that could not be opened skips only its step.
void AnaBilgiAl(BaslangicBaglami &b);           // the header labels
KonusmaSonucu KayanYaziAl(BaslangicBaglami &b); // the ticker text
void BannerREsimAl(BaslangicBaglami &b);        // the header banner; reports nothing
void BannerREsimAlUst(BaslangicBaglami &b);     // the upper banner; reports nothing
void BannerREsimAlAlt(BaslangicBaglami &b);     // the bottom banner; reports nothing
void AcilisReklamAdetAl(BaslangicBaglami &b);   // the number of opening announcements; 0 on any failure
KonusmaSonucu BalonYaz(BaslangicBaglami &b);    // the tab badge counts

// Runs the steps in their order; returns the failed call that ended them early, else the last step's
// result.
KonusmaSonucu BaslangicAdimlari(BaslangicBaglami &b);

} // namespace zi::ui
