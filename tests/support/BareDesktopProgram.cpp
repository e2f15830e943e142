/*
 * Connects to the X server on its own and, all in the constructor, creates, maps and focuses one
 * window.
 */
#include "support/BareDesktopProgram.h"

#include <cstdlib>

BareDesktopProgram::BareDesktopProgram() : mServer(xcb_connect(nullptr, nullptr), &xcb_disconnect)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(mServer.get())).data->root;
    mWindow = xcb_generate_id(mServer.get());
    xcb_create_window(mServer.get(), XCB_COPY_FROM_PARENT, mWindow, root, 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(mServer.get(), mWindow);
    xcb_set_input_focus(mServer.get(), XCB_INPUT_FOCUS_PARENT, mWindow, XCB_CURRENT_TIME);
    // The reply comes only after the server has handled the requests before it, so mapping and
    // focusing are done on return.
    std::free(xcb_get_input_focus_reply(mServer.get(), xcb_get_input_focus(mServer.get()), nullptr));
}
