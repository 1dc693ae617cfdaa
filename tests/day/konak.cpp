// The day host: see tests/day/gunkonak.h.
#include "tests/day/gunkonak.h"

int main(int argc, char *argv[])
{
    return zi::gun::GunuCalistir(argc, argv);
}
