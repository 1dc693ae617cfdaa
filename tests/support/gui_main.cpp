// Test entry for widget tests: a QApplication on the offscreen platform unless
// the caller chose another (xvfb-run for screenshots), with the build's fonts
// unless the caller chose a font set (CTest does: the setup's, or the second).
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
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", ZI_TEST_FONTCONFIG);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
#ifdef ZI_TEST_UI
    // The screens' prompts open the program's own dialogs unless a test answers them.
    zi::ui::MesajPencereleriniKur();
#endif
    return RUN_ALL_TESTS();
}
