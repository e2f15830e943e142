#pragma once

#include <xcb/xcb.h>

#include <memory>

// A program of the writer's on a desktop without a window manager: it maps its window and takes the
// keyboard itself, as such programs do, the moment it is made.
class BareDesktopProgram
{
public:
    BareDesktopProgram();

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> mServer;
    xcb_window_t mWindow = XCB_NONE;
};
