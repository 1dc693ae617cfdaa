#include "ui/common/simgeler.h"

#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

// The window icon is drawn at every size a desktop asks for, not scaled from one.
TEST(ProgramSimgesi, DrawnAtEachWindowIconSize)
{
    const QIcon simge = zi::ui::ProgramSimgesi();
    ASSERT_FALSE(simge.isNull());
    for (int boy : {16, 32, 48, 64}) {
        SCOPED_TRACE(boy);
        EXPECT_TRUE(simge.availableSizes().contains(QSize(boy, boy)));
        const QImage resim = simge.pixmap(boy, boy).toImage();
        ASSERT_FALSE(resim.isNull());
        EXPECT_EQ(resim.size(), QSize(boy, boy));
        EXPECT_NE(resim.pixelColor(boy / 2, boy / 2).alpha(), 0) << "something is drawn in the middle";
    }
}

} // namespace
