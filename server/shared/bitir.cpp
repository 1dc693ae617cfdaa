#include "server/shared/bitir.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace {
std::mutex g_kilit;
std::function<void(int)> g_kanca;
} // namespace

void ProgramiBitir(int kod)
{
    std::function<void(int)> kanca;
    {
        std::lock_guard lock(g_kilit);
        kanca = g_kanca;
    }
    if (kanca) {
        kanca(kod);
        return;
    }
    std::_Exit(kod);
}

ProgramBitirmeKancasi::ProgramBitirmeKancasi(std::function<void(int)> kanca)
{
    std::lock_guard lock(g_kilit);
    m_onceki = std::exchange(g_kanca, std::move(kanca));
}

ProgramBitirmeKancasi::~ProgramBitirmeKancasi()
{
    std::lock_guard lock(g_kilit);
    g_kanca = std::move(m_onceki);
}
