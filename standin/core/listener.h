#pragma once
// A loopback TCP listener that hands each connection to its own thread.

#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace standin {

class Listener
{
public:
    using Handler = std::function<void(int fd)>;

    Listener() = default;
    ~Listener();
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    // Binds 127.0.0.1:port (0 = a free one). With listen false the port is held but
    // connections to it are refused. Returns false with a reason.
    bool bind(quint16 port, bool listen, QString *error);
    quint16 port() const { return m_port; }
    // Serves until stop(); the handler owns nothing: the fd is closed as soon as it returns, so
    // a peer still sending (an over-limit frame, say) is reset at once instead of being left
    // blocked on a full window.
    void start(Handler handler, int maxConnections = 256);
    void stop();

private:
    struct Connection
    {
        std::mutex mutex; // guards fd: closed by its thread, shut down by stop()
        int fd = -1;
        std::thread thread;
        std::atomic<bool> done{false};
    };
    void acceptLoop();
    void reap(bool all);

    int m_fd = -1;
    quint16 m_port = 0;
    Handler m_handler;
    int m_max = 256;
    std::thread m_acceptThread;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::list<std::unique_ptr<Connection>> m_connections;
};

// Blocking socket helpers with a deadline; false on timeout, close or error.
bool readExact(int fd, char *buf, size_t n, int timeoutMs);
bool writeAll(int fd, const char *buf, size_t n, int timeoutMs);
// Reads what is there (at least one byte); returns bytes read, 0 on close, -1 on timeout/error.
long readSome(int fd, char *buf, size_t n, int timeoutMs);
// Holds an answer back by `ms`, as a slow line would. Only the calling connection's thread waits, so
// call it holding no lock that other connections take.
void delayAnswer(int ms);

} // namespace standin
