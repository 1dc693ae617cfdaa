#include "beklesinu.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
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

} // namespace
