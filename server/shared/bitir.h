#pragma once
// The program's immediate end: exit code, no clean-up, no destructors, no event loop.
//
// Seam for tests: with a hook installed (ProgramBitirmeKancasi), ProgramiBitir calls the hook with the
// code instead of ending the process and then returns to its caller. Callers therefore write
// `ProgramiBitir(); return;` so that under a test the screen simply stops where the real program would
// have ended. A hook may also throw, but only where no Qt event dispatch lies between it and the catcher.
#include <functional>

void ProgramiBitir(int kod = 0);

// Installs `kanca` for the scope's lifetime; the previous hook comes back after.
class ProgramBitirmeKancasi
{
public:
    explicit ProgramBitirmeKancasi(std::function<void(int)> kanca);
    ~ProgramBitirmeKancasi();
    ProgramBitirmeKancasi(const ProgramBitirmeKancasi &) = delete;
    ProgramBitirmeKancasi &operator=(const ProgramBitirmeKancasi &) = delete;

private:
    std::function<void(int)> m_onceki;
};
