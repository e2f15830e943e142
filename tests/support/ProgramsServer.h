#pragma once

#include "support/XReplies.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

// The program's own connection to the X server it shows its windows on.
inline xcb_connection_t& programsServer()
{
    return *qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The X server sends the keys to the window, whatever the program has heard so far: the program hears its
// own request for a window's activation as the activation itself.
inline bool serverSendsKeysTo(const QWidget& window)
{
    xcb_connection_t& server = programsServer();
    const auto focus = owned(xcb_get_input_focus_reply(&server, xcb_get_input_focus(&server), nullptr));
    return focus && focus->focus == window.winId();
}
