#pragma once
// The main window's start-up work: seven steps run one after another on one background task, each
// talking to the server on its own clone of the connection and handing its changes of the window to the
// GUI thread.
#include "server/data/baglantiu.h"

#include <QPointer>
#include <atomic>
#include <memory>

class QFrame;
class QLabel;
class QTabWidget;
class QWidget;
class TRealTimeMarquee;
namespace zi::rpc {
class Connection;
}

namespace zi::ui {

class TAltBantResmi;

// What the steps may use on their pool thread. Made on the GUI thread before the work starts: a clone of
// the main connection to clone again, a copy of the login record, and the window's controls, which the
// steps touch only inside hand-overs (AnaIplikteCalistir with `pencere`), that is on the GUI thread and
// while the window lives.
struct BaslangicBaglami
{
    QPointer<QWidget> pencere;
    std::unique_ptr<zi::rpc::Connection> sablon;
    TSonucBilgisi bilgi;
    // The number of opening announcements, read by the work's continuation.
    std::atomic<qint32> acilisadet{0};

    QLabel *kullanicilbl = nullptr;
    QLabel *cariadilbl = nullptr;
    QLabel *saticilbl = nullptr;
    QLabel *RxGIFAnimator1 = nullptr;
    QLabel *RxGIFAnimator2 = nullptr;
    QFrame *Panel5 = nullptr;
    TAltBantResmi *Image3 = nullptr;
    TRealTimeMarquee *RealTimeMarquee1 = nullptr;
    TRealTimeMarquee *kayanyazi = nullptr;
    QTabWidget *sPageControl1 = nullptr;
    QWidget *ssepet = nullptr;
    QWidget *syeniler = nullptr;
    QWidget *skampanyali = nullptr;
    QWidget *sTabSheetduyuru = nullptr;
    QWidget *sTabbakiyeler = nullptr;
};

// The steps, in their order.
void AnaBilgiAl(BaslangicBaglami &b);         // the header labels
void KayanYaziAl(BaslangicBaglami &b);        // the ticker text
void BannerREsimAl(BaslangicBaglami &b);      // the header banner
void BannerREsimAlUst(BaslangicBaglami &b);   // the upper banner
void BannerREsimAlAlt(BaslangicBaglami &b);   // the bottom banner
void AcilisReklamAdetAl(BaslangicBaglami &b); // the number of opening announcements
void BalonYaz(BaslangicBaglami &b);           // the tab badge counts

} // namespace zi::ui
