#pragma once

#include <xcb/xcb.h>

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

// The writer's own keyboard on the X server: its keys go where the server sends them, to the window that
// has the input focus, as a person's keys do, whichever program that window belongs to. The presses are
// the server's test extension's, through a connection of its own.
class WritersKeyboard
{
public:
    WritersKeyboard();

    // Whether the server takes keys this way; without it nothing can be typed.
    bool works() const { return mOpcode != 0; }

    // Each character typed in turn, Shift held for a capital.
    void type(const QString& text) const;
    // The keys held down in order, then let go in the reverse order: a chord such as Control and S.
    void chord(std::initializer_list<xcb_keysym_t> keys) const;
    // Everything pressed so far has reached the server.
    void flush() const;
    // The writer's mouse, through the same extension: the pointer moved to the point of the screen and the
    // left button clicked there.
    void clickAt(int x, int y) const;

private:
    struct Key
    {
        xcb_keycode_t code = 0;
        bool shifted = false;
    };
    Key keyOf(xcb_keysym_t symbol) const;
    void fake(uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0) const;
    void click(const Key& key) const;

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> mServer;
    xcb_window_t mRoot = XCB_NONE;
    uint8_t mOpcode = 0;
    xcb_keycode_t mFirstCode = 0;
    int mSymbolsPerCode = 0;
    std::vector<xcb_keysym_t> mSymbols;
};

// The key symbols the tests press, as the X server names them.
namespace KeySymbol {
constexpr xcb_keysym_t Tab = 0xff09;
constexpr xcb_keysym_t Return = 0xff0d;
constexpr xcb_keysym_t Escape = 0xff1b;
constexpr xcb_keysym_t Down = 0xff54;
constexpr xcb_keysym_t F4 = 0xffc1;
constexpr xcb_keysym_t Shift = 0xffe1;
constexpr xcb_keysym_t Control = 0xffe3;
constexpr xcb_keysym_t Alt = 0xffe9;
} // namespace KeySymbol
