#include "server/shared/arkaplan.h"
#include "tests/support/girdi.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

TEST(Async, ContinuationRunsOnTheGuiThreadAfterTheWork)
{
    QThread *isIplik = nullptr;
    QThread *devamIplik = nullptr;
    bool basarili = false; // shared between work and continuation without a lock, as the screens do
    int devamSayisi = 0;
    bool devamdaGorulen = false;

    Async([&] {
        isIplik = QThread::currentThread();
        basarili = true;
    })->Await([&] {
        devamIplik = QThread::currentThread();
        devamdaGorulen = basarili;
        ++devamSayisi;
    });
    EXPECT_EQ(devamSayisi, 0); // Await returns at once; the continuation waits for the event loop

    ASSERT_TRUE(QTest::qWaitFor([&] { return devamSayisi == 1; }, 10000));
    EXPECT_NE(isIplik, qApp->thread());
    EXPECT_EQ(devamIplik, qApp->thread());
    EXPECT_TRUE(devamdaGorulen);
}

TEST(Async, EscapedErrorIsReportedOnTheGuiThreadAfterTheContinuation)
{
    QStringList olaylar;
    const auto onceki = BeklenmeyenHataBildiriciAyarla([&](std::exception_ptr h) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        olaylar << "hata: " + HataMetni(h);
    });
    Async([] { throw std::runtime_error("Connection refused"); })->Await([&] { olaylar << "devam"; });
    Async([] { throw 42; })->Await([&] { olaylar << "devam"; });

    ASSERT_TRUE(QTest::qWaitFor([&] { return olaylar.size() == 4; }, 10000));
    olaylar.sort(); // the two calls may finish in either order; each one's order is checked below
    EXPECT_EQ(olaylar, (QStringList{"devam", "devam", "hata: Beklenmeyen bir hata oluştu.",
                                    "hata: Connection refused"}));
    BeklenmeyenHataBildiriciAyarla(onceki);
}

TEST(Async, ErrorFollowsItsOwnContinuation)
{
    QStringList olaylar;
    const auto onceki =
        BeklenmeyenHataBildiriciAyarla([&](std::exception_ptr h) { olaylar << HataMetni(h); });
    Async([] { throw std::runtime_error("x"); })->Await([&] { olaylar << "devam"; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return olaylar.size() == 2; }, 10000));
    EXPECT_EQ(olaylar, (QStringList{"devam", "x"}));

    // An error escaping the continuation is reported the same way instead of leaving through the event
    // loop, which would end the program; the work's own error still follows.
    olaylar.clear();
    Async([] { throw std::runtime_error("is"); })->Await([&] {
        olaylar << "devam";
        throw std::runtime_error("devamda");
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return olaylar.size() == 3; }, 10000));
    EXPECT_EQ(olaylar, (QStringList{"devam", "devamda", "is"}));
    BeklenmeyenHataBildiriciAyarla(onceki);
}

TEST(Async, ContinuationOfADestroyedWindowIsDropped)
{
    std::atomic<bool> birak{false};
    bool devamCalisti = false;
    bool hataGeldi = false;
    bool korumasizCalisti = false;
    const auto onceki = BeklenmeyenHataBildiriciAyarla([&](std::exception_ptr) { hataGeldi = true; });
    auto pencere = std::make_unique<QObject>();

    // The error is reported right where the continuation would have run, so it marks that moment.
    Async([&] {
        while (!birak)
            QThread::yieldCurrentThread();
        throw std::runtime_error("bitti");
    })->Await(pencere.get(), [&] { devamCalisti = true; });
    Async([] {})->Await(nullptr, [&] { korumasizCalisti = true; });

    pencere.reset(); // the window closes while its work still runs
    birak = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return hataGeldi && korumasizCalisti; }, 10000));
    EXPECT_FALSE(devamCalisti);
    BeklenmeyenHataBildiriciAyarla(onceki);
}

// The guard must be a QPointer made on the GUI thread; a raw window pointer does not compile.
template<class P>
concept TeslimKabulEder = requires(P p)
{
    AnaIplikteCalistir(p, std::function<void()>());
};
static_assert(TeslimKabulEder<QPointer<QTimer>> && TeslimKabulEder<QPointer<QObject>>);
static_assert(!TeslimKabulEder<QObject *> && !TeslimKabulEder<QTimer *>);

// Work handing something to its window mid-way: the hand-over runs on the GUI thread while the window
// lives, the work waits for it, and once the window is gone nothing more reaches it.
TEST(AnaIplikteCalistir, HandsOverWhileTheWindowLivesAndSkipsItAfter)
{
    auto pencere = std::make_unique<QTimer>(); // any window class: the guard keeps its own type
    const QPointer<QTimer> koruyucu(pencere.get());
    std::atomic<int> adim{0};
    QThread *teslimIpligi = nullptr;
    bool ilk = false, ikinci = true, ikinciCalisti = false, bitti = false;
    QString hata;

    Async([&, koruyucu] {
        ilk = AnaIplikteCalistir(koruyucu, [&] { teslimIpligi = QThread::currentThread(); });
        try {
            AnaIplikteCalistir(koruyucu, [] { throw std::runtime_error("teslimde hata"); });
        } catch (const std::runtime_error &e) {
            hata = e.what(); // back in the work, not thrown through the GUI thread's event dispatch
        }
        adim = 1;
        while (adim != 2)
            QThread::yieldCurrentThread();
        ikinci = AnaIplikteCalistir(koruyucu, [&] { ikinciCalisti = true; });
    })->Await([&] { bitti = true; });

    ASSERT_TRUE(QTest::qWaitFor([&] { return adim == 1; }, 10000));
    EXPECT_TRUE(ilk);
    EXPECT_EQ(teslimIpligi, qApp->thread());
    EXPECT_EQ(hata, "teslimde hata");
    pencere.reset(); // the window closes while its work still runs
    adim = 2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 10000));
    EXPECT_FALSE(ikinci);
    EXPECT_FALSE(ikinciCalisti);

    // On the GUI thread the hand-over runs at once, and a null guard never runs it.
    bool simdi = false;
    EXPECT_TRUE(AnaIplikteCalistir(QPointer<QObject>(qApp), [&] { simdi = true; }));
    EXPECT_TRUE(simdi);
    EXPECT_FALSE(AnaIplikteCalistir(QPointer<QObject>(), [&] { simdi = false; }));
    EXPECT_TRUE(simdi);
}

// Works that wait (on a silent server, on the user answering a box) do not hold back a new one, however
// many processors the machine has.
TEST(Async, WaitingWorkDoesNotHoldBackNewWork)
{
    const int bekleyen =
        std::max(QThread::idealThreadCount(), QThreadPool::globalInstance()->maxThreadCount());
    std::atomic<bool> birak{false};
    std::atomic<bool> yeniCalisti{false};
    int biten = 0;
    for (int i = 0; i < bekleyen; ++i) {
        Async([&] {
            while (!birak)
                QThread::msleep(1);
        })->Await([&] { ++biten; });
    }
    Async([&] { yeniCalisti = true; })->Await([&] { ++biten; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return yeniCalisti.load(); }, 5000));
    birak = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return biten == bekleyen + 1; }, 10000));
}

} // namespace

namespace {

TEST(GirdiTutarakCalistir, OnTheGuiThreadTimersTickAndInputWaitsUntilTheWorkEnds)
{
    TusSayaci hedef;
    int tikler = 0;
    QTimer saat;
    saat.setInterval(20);
    QObject::connect(&saat, &QTimer::timeout, [&] { ++tikler; });
    saat.start();
    std::atomic<bool> basladi{false};
    std::atomic<bool> bitir{false};
    QThread *isIpligi = nullptr;
    int isBitinceTuslar = -1;
    int isBitinceTikler = -1;

    // The work ends only after the GUI thread has ticked several times and a key press has been posted.
    ASSERT_TRUE(hedef.gosterVeEtkinlestir());
    // A key press queued by the window system, as a user's would be, just as the wait begins.
    QTimer::singleShot(0, [&] { hedef.tusKuyrukla(); });
    GirdiTutarakCalistir([&] {
        isIpligi = QThread::currentThread();
        basladi = true;
        while (!bitir) {
            QThread::msleep(5);
            // The GUI thread is in its local loop: the tick counter moves while the work waits.
            if (tikler >= 5)
                bitir = true;
        }
        isBitinceTuslar = hedef.tuslar;
        isBitinceTikler = tikler;
    });
    EXPECT_NE(isIpligi, QThread::currentThread());
    EXPECT_GE(isBitinceTikler, 5);
    EXPECT_EQ(isBitinceTuslar, 0) << "input reached the window while the work ran";
    ASSERT_TRUE(QTest::qWaitFor([&] { return hedef.tuslar == 1; }, 5000))
        << "held-back input is delivered after the work";
}

TEST(GirdiTutarakCalistir, RethrowsTheWorksErrorAndRunsInPlaceOffTheGuiThread)
{
    EXPECT_THROW(GirdiTutarakCalistir([] { throw std::runtime_error("Connection refused"); }),
                 std::runtime_error);

    QThread *cagiran = nullptr;
    QThread *calisan = nullptr;
    std::atomic<bool> bitti{false};
    Async([&] {
        cagiran = QThread::currentThread();
        GirdiTutarakCalistir([&] { calisan = QThread::currentThread(); });
        bitti = true;
    })->Await([] {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.load(); }, 10000));
    EXPECT_EQ(cagiran, calisan);
}

} // namespace
