#pragma once

#include <QGuiApplication>
#include <QLatin1String>

// The keyboard tests run for real only under an X server, which the xserver ctest entries start; elsewhere
// they skip.
inline bool underAnXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A session made for a desktop with a window manager, run on a bare X server: where the window manager
// would move the keyboard, the other program takes it itself.
template <class Session> class WithoutWindowManager : public Session
{
protected:
    bool underAWindowManager() const override { return false; }
};
