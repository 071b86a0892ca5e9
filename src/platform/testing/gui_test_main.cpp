// The main of every window-test executable: runs the GoogleTest tests inside
// a QApplication, on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise, so window tests run on machines without a display, with the
// programs' own window font.
#include "platform/gui/window_look.h"

#include <QApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kovel::applyWindowLook();
    return RUN_ALL_TESTS();
}
