#include "ticker/marquee/marqueetimer.h"

TThreadMarqueeTimer::~TThreadMarqueeTimer()
{
    Shutdown();
}

std::uint32_t TThreadMarqueeTimer::Arm(std::uint32_t delayMs)
{
    std::lock_guard guard(m_mutex);
    if (m_stopping)
        return 0;
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    if (++m_lastId == 0)
        ++m_lastId;
    m_armed = m_lastId;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    m_wake.notify_one();
    return m_armed;
}

void TThreadMarqueeTimer::Kill(std::uint32_t id)
{
    std::lock_guard guard(m_mutex);
    if (id != 0 && m_armed == id) {
        m_armed = 0;
        m_wake.notify_one();
    }
}

void TThreadMarqueeTimer::Shutdown()
{
    {
        std::lock_guard guard(m_mutex);
        m_stopping = true;
        m_armed = 0;
        m_wake.notify_one();
    }
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void TThreadMarqueeTimer::Run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_armed == 0) {
            m_wake.wait(lock);
            continue;
        }
        if (std::chrono::steady_clock::now() < m_deadline) {
            m_wake.wait_until(lock, m_deadline);
            continue;
        }
        const std::uint32_t id = m_armed;
        m_armed = 0;
        // The callback takes the ticker's lock and may arm again: never hold
        // our own mutex across it.
        lock.unlock();
        Fire(id);
        lock.lock();
    }
}
