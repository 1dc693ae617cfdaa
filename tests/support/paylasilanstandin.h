#pragma once
// A test suite whose tests share one stand-in, started before the suite's first test and ended after its
// last; each test has a session of its own on it (its own connection and login record, StandinOturumu):
//
//     class SecimPenceresi : public zi::test::PaylasilanStandin<SecimPenceresi>
//     {
//     protected:
//         void SetUp() override { PaylasilanStandin::SetUp(); ... o.girisYap(...); }
//     };
//
// The stand-in runs the demo data with a small catalogue; a suite that needs other arguments declares its
// own `static QStringList StandinArgumanlari()`.
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/standinoturumu.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace zi::test {

template<class Suite>
class PaylasilanStandin : public ::testing::Test
{
public:
    static QStringList StandinArgumanlari()
    {
        return {QStringLiteral("--demo"), QStringLiteral("--stock-count"), QStringLiteral("50")};
    }
    static void SetUpTestSuite()
    {
        s_standin = std::make_unique<StandinProcess>(Suite::StandinArgumanlari());
        s_standin->start();
    }
    static void TearDownTestSuite() { s_standin.reset(); }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_standin->isRunning()) << s_standin->errorString().toStdString();
        ASSERT_TRUE(o.baslat());
    }

    static StandinProcess &standin() { return *s_standin; }

    inline static std::unique_ptr<StandinProcess> s_standin;
    StandinOturumu o{*s_standin};
};

} // namespace zi::test
