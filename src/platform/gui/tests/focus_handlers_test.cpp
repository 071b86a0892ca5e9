// When the handlers of a control's focus may run: while its window stays,
// not while the window is hidden or closed, nor once the program has been
// asked to end.
#include "platform/gui/focus_handlers.h"

#include "platform/end_request.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace kovel {
namespace {

TEST(FocusHandlers, RunWhileTheWindowStaysAndNotWhileItIsHiddenOrClosed)
{
    QDialog ventana;
    auto* caja = new QLineEdit(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(caja);
    EXPECT_TRUE(focusHandlersMayRun(caja)) << "a window not yet shown";
    ventana.show();
    EXPECT_TRUE(focusHandlersMayRun(caja)) << "shown";
    ventana.hide();
    EXPECT_FALSE(focusHandlersMayRun(caja)) << "hidden";
    ventana.show();
    EXPECT_TRUE(focusHandlersMayRun(caja)) << "shown again";
    ventana.close();
    EXPECT_FALSE(focusHandlersMayRun(caja)) << "closed";
    EXPECT_FALSE(focusHandlersMayRun(nullptr));
}

[[noreturn]] void trasPedirFin()
{
    ending::installEndRequest([](int signal) { QCoreApplication::exit(ending::exitCodeFor(signal)); });
    QDialog ventana;
    auto* caja = new QLineEdit(&ventana);
    ventana.show();
    const bool antes = focusHandlersMayRun(caja);
    ::raise(SIGTERM);
    const bool despues = focusHandlersMayRun(caja);
    std::cerr << "before " << antes << ", after " << despues << std::endl;
    std::_Exit(antes && !despues ? 0 : 1);
}

TEST(FocusHandlersDeathTest, NeverRunOnceTheProgramIsAskedToEnd)
{
    // In a process of its own: the request is the process's for the rest of
    // its life.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(trasPedirFin(), ::testing::ExitedWithCode(0), "before 1, after 0");
}

} // namespace
} // namespace kovel
