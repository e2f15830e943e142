#pragma once

#include "WriterSession.h"

#include <QGuiApplication>
#include <QLatin1String>

#include <gtest/gtest.h>

#include <string>

// The keyboard tests run for real only under an X server, which the xserver ctest entries start; elsewhere
// they skip.
inline bool underAnXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Plays the session as the running test, in a process of its own, where an X server is up; elsewhere the
// test skips and names the desktop it needs, with the ctest entry that gives it.
template <class Session> void playUnderAnXServer(const char* desktop)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server " << desktop;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + '.' + test.name();
    WriterSession::run<Session>(name.c_str());
}

// A session made for a desktop with a window manager, run on a bare X server: where the window manager
// would move the keyboard, the other program takes it itself.
template <class Session> class WithoutWindowManager : public Session
{
protected:
    bool underAWindowManager() const override { return false; }
};
