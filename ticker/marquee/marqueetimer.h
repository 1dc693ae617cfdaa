#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// A one-shot timer whose callback runs on a thread of its own. The ticker arms
// it again after every tick, so ticks never pile up behind a slow one. The
// interface lets tests replace real time with a timer they fire by hand.
class TMarqueeTimer
{
public:
    using Callback = std::function<void(std::uint32_t id)>;

    virtual ~TMarqueeTimer() = default;

    // Smallest and largest delay the timer accepts, in milliseconds.
    virtual std::uint32_t PeriodMin() const { return 1; }
    virtual std::uint32_t PeriodMax() const { return 1000000; }

    // Installed once by the owner before the first Arm.
    void SetCallback(Callback cb) { m_callback = std::move(cb); }

    // Arms the timer to fire once after delayMs; returns a non-zero identifier,
    // or 0 when it could not be armed. An armed timer is replaced.
    virtual std::uint32_t Arm(std::uint32_t delayMs) = 0;
    // Cancels the timer with this identifier if it has not fired yet. Never
    // waits for a callback that is already running.
    virtual void Kill(std::uint32_t id) = 0;
    // Stops the timer for good and waits until no callback runs any more.
    // Callers must not hold a lock that the callback takes.
    virtual void Shutdown() {}

protected:
    void Fire(std::uint32_t id)
    {
        if (m_callback)
            m_callback(id);
    }

private:
    Callback m_callback;
};

// The real timer: one waiting thread, started on first use.
class TThreadMarqueeTimer final : public TMarqueeTimer
{
public:
    TThreadMarqueeTimer() = default;
    ~TThreadMarqueeTimer() override;

    std::uint32_t Arm(std::uint32_t delayMs) override;
    void Kill(std::uint32_t id) override;
    void Shutdown() override;

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::chrono::steady_clock::time_point m_deadline;
    std::uint32_t m_armed = 0;
    std::uint32_t m_lastId = 0;
    bool m_stopping = false;
};
