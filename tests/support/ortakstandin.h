#pragma once
// A GoogleTest fixture for a suite whose tests share one stand-in with the demo data: each test gets the
// connection pointed at it, the demo dealer logged in and its prompts recorded and answered.
//
//     class OnaySip : public zi::test::OrtakStandin {};   // a SetUp of its own calls this one first
//     TEST_F(OnaySip, ...) { TONAYSIP::Ac(nullptr, &oturum.bagc, ..., &oturum.sbilgi, ...);
//                            EXPECT_TRUE(istemler.mesajlar().isEmpty()); }
//
// A test that must reach another server points `oturum.bagc` elsewhere (oturum.erisilemez(), or its
// "Port"): the shared stand-in is never changed by a test.
#include "standin/core/demoaccounts.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"

#include <gtest/gtest.h>

namespace zi::test {

class OrtakStandin : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        standin = new StandinProcess();
        ASSERT_TRUE(standin->start()) << standin->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete standin;
        standin = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(oturum.baslat()) << oturum.hata().toStdString();
        oturum.girisYap(::standin::demo::kMachineDealer);
    }

    static inline StandinProcess *standin = nullptr;
    IstemKaydi istemler;
    StandinOturumu oturum{*standin};
};

} // namespace zi::test
