// Test entry for widget tests: a QApplication on the offscreen platform unless
// the caller chose another (xvfb-run for screenshots).
#include <QApplication>
#include <QLocale>
#ifdef ZI_TEST_UI
#include "ui/common/mesaj.h"
#endif

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
#ifdef ZI_TEST_UI
    // The screens' prompts open the program's own dialogs unless a test answers them.
    zi::ui::MesajPencereleriniKur();
#endif
    return RUN_ALL_TESTS();
}
