// The endpoints: addresses on the web and download hosts, and the test override coming and going.
#include "ui/config/uclar.h"

#include <gtest/gtest.h>

namespace {

TEST(Uclar, AddressesCarryThePortOnlyWhenItIsNotEighty)
{
    zi::config::UclariDegistir({QStringLiteral("127.0.0.1"), 9090, 80, QStringLiteral("indir.example"), 8123,
                                QStringLiteral("ortak.example")});
    EXPECT_EQ(zi::config::WebAdresi(QStringLiteral("/iletisim.html")).toString(),
              QStringLiteral("http://127.0.0.1/iletisim.html"));
    EXPECT_EQ(zi::config::IndirmeAdresi(QStringLiteral("/exe/ZirurIrizoSetup.exe")).toString(),
              QStringLiteral("http://indir.example:8123/exe/ZirurIrizoSetup.exe"));
    EXPECT_EQ(zi::config::PartnerAdresi().toString(), QStringLiteral("http://ortak.example/"));
    EXPECT_EQ(zi::config::SaticiPort(), 9090);

    zi::config::UclariSifirla();
    const zi::config::UcNoktalar v = zi::config::VarsayilanUclar();
    EXPECT_EQ(zi::config::SaticiHost(), v.saticiHost);
    EXPECT_FALSE(v.saticiHost.isEmpty());
    EXPECT_FALSE(v.partnerHost.isEmpty());
    EXPECT_EQ(zi::config::ProgramSurumu(), 3);
}

} // namespace
