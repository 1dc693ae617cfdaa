#pragma once
// Numbers and the text the wire form writes for them: at most fifteen significant digits, a half at the
// fifteenth rounded away from zero, the exponent form from 1E15 up and below 0.0001. The client's writer and
// the stand-in's both go through this one table, each value with both signs, so they cannot drift apart.
#include <cmath>
#include <limits>

namespace zi::test {

struct NumberText
{
    double value; // not negative; -value is written with a leading "-" (zero as "0")
    const char *text;
};

inline const NumberText kNumberTexts[] = {
    {20.0, "20"},
    {0.5, "0.5"},
    {0.1, "0.1"},
    {0.0001, "0.0001"},
    {0.00005, "5E-5"},
    {2.25, "2.25"},
    {1e15, "1E15"},
    {0.1 + 0.2, "0.3"},
    {1.5e20, "1.5E20"},
    {0.0, "0"},
    {123456.789, "123456.789"},
    {123456789012345.0, "123456789012345"},
    // Rounding to 15 digits carries into the next power of ten and so into exponent form.
    {999999999999999.9, "1E15"},
    {1234.5, "1234.5"},
    {1.0 / 3.0, "0.333333333333333"},
    {0.00012345, "0.00012345"},
    {9.87654321e-7, "9.87654321E-7"},
    {std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    // Exact ties: the double's exact value ends in a 5 at the 16th significant digit; the doubles beside it
    // are a hair below and above the half.
    {12345678901234.25, "12345678901234.3"},
    {std::nextafter(12345678901234.25, 0.0), "12345678901234.2"},
    {std::nextafter(12345678901234.25, 1e300), "12345678901234.3"},
    {100000000000002.5, "100000000000003"},
    {0.1000518798828125, "0.100051879882813"},
    {std::nextafter(0.1000518798828125, 0.0), "0.100051879882812"},
    {std::nextafter(0.1000518798828125, 1.0), "0.100051879882813"},
    {1.239776611328125e-05, "1.23977661132813E-5"}, // 13 / 2^20
    {1000000000000005.0, "1.00000000000001E15"},
    {1234567890123425.0, "1.23456789012343E15"},
    {std::nextafter(1234567890123425.0, 0.0), "1.23456789012342E15"},
    {std::nextafter(1234567890123425.0, 1e300), "1.23456789012343E15"},
    {1234567890123435.0, "1.23456789012344E15"}, // an odd digit before the half: up either way
    {999999999999999.5, "1E15"},                 // the carry reaches the next power of ten
};

} // namespace zi::test
