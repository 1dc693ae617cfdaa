#pragma once
// Opening a connection to the order server with retries, telling the user about every failed try.
#include <functional>

namespace zi::rpc {
class Connection;
}

// Closes `baglanti`, then tries to open it up to 11 times. After each failed try the failure's own text is
// shown in a plain message box (DuzMesajGoster) and the work waits until the user has closed it; then the
// connection is closed and 500 ms pass. With `uyar` = 1 a complete failure ends with the error message
// "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!". Returns whether the connection is open.
//
// Runs on any thread. In background work the boxes appear on the GUI thread while the work waits; on the
// GUI thread the pauses keep painting and timers going but hold user input back.
bool BaglantiAc(zi::rpc::Connection &baglanti, int uyar);

// The same rule over any open and close; `bekle` is the pause after a failed try. `ac` throws on failure.
bool BaglantiAcDene(const std::function<void()> &ac, const std::function<void()> &kapat, int uyar,
                    const std::function<void()> &bekle);

inline constexpr int kBaglantiDenemeSayisi = 11;
inline constexpr int kBaglantiBeklemeMs = 500;

// Tests: shortens the pause after a failed try for the scope's lifetime (GUI thread, no tries running).
// One test of BaglantiAc keeps the real pause; the others need not wait 11 × 500 ms.
class BaglantiBeklemesiKapsami
{
public:
    explicit BaglantiBeklemesiKapsami(int ms);
    ~BaglantiBeklemesiKapsami();
    BaglantiBeklemesiKapsami(const BaglantiBeklemesiKapsami &) = delete;
    BaglantiBeklemesiKapsami &operator=(const BaglantiBeklemesiKapsami &) = delete;

private:
    int m_onceki;
};
