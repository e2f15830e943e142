#pragma once

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

// Another program on the same X server: a connection of its own with one window, which it asks the
// window manager to activate as a pager does (it does the same for the writer's click on a window of
// ours). It waits for the server's events on its own connection,
// so the program's event loop stays still meanwhile, as during a long job on the GUI thread.
class AnotherProgram
{
public:
    AnotherProgram();

    // Maps its window and has the window manager activate it.
    bool activate() const;
    // Its window moves to that place of the screen, over a window of ours shown beneath it, as a writer's
    // terminal stands over part of the desktop. Once the window is mapped, the window manager moves it in
    // its turn, before it answers what it is asked next.
    void place(int16_t x, int16_t y, uint16_t width, uint16_t height) const;
    // Asks the window manager to activate a window, as a pager does for the writer's click on it: the
    // window manager gives way to no program's own request over it.
    bool activate(xcb_window_t window) const;
    void askToActivate(xcb_window_t window) const;

    // Has the keyboard once the window manager has done all it was asked before now, by the program too: it
    // answers in the order it is asked, here for the frame of a window it does not manage.
    testing::AssertionResult keepsTheKeyboard(xcb_connection_t& program) const;
    // The window manager has done all it was asked before now, by the program too.
    bool windowManagerCaughtUp(xcb_connection_t& program) const;

    // From now on its window notes each time the keyboard comes to it.
    void watchTheKeyboard();
    // Whether the keyboard came to its window since the watch began, of all the server has done so far.
    bool hadTheKeyboardBack() const;

private:
    // A request to the window manager about a window, with its first argument.
    void send(xcb_window_t window, const char* type, uint32_t argument) const;
    xcb_atom_t atom(const char* name) const;
    bool hasProperty(xcb_window_t window, const char* name) const;
    xcb_window_t activeWindow() const;
    // Each change of a property it watches wakes it to look again; the window manager's silence for 10 s
    // fails.
    bool waitFor(const std::function<bool()>& state) const;
    bool eventArrives(std::chrono::steady_clock::time_point deadline) const;
    bool takeEvents(xcb_generic_event_t* (*next)(xcb_connection_t*)) const;
    void take(const xcb_generic_event_t& event) const;
    // Everything the server sent before it answers a request of this program's is in.
    void takeEventsSoFar() const;

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> mServer;
    xcb_window_t mRoot = XCB_NONE;
    xcb_window_t mWindow = XCB_NONE;
    bool mWatching = false;
    mutable bool mHadTheKeyboard = false;
};
