#include "WritersKeyboard.h"
#include "support/XReplies.h"

#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

constexpr char testExtension[] = "XTEST";
constexpr uint8_t fakeInputRequest = 2;

// The test extension's request that presses or lets go of one key, as the server lays it out.
struct FakeInput
{
    uint8_t major = 0;
    uint8_t minor = fakeInputRequest;
    uint16_t length = 9;
    uint8_t type = 0;
    uint8_t detail = 0;
    uint16_t pad0 = 0;
    uint32_t time = XCB_CURRENT_TIME;
    uint32_t root = XCB_NONE;
    std::array<uint32_t, 2> pad1{};
    int16_t rootX = 0;
    int16_t rootY = 0;
    std::array<uint8_t, 7> pad2{};
    uint8_t device = 0;
};
static_assert(sizeof(FakeInput) == 36);

} // namespace

WritersKeyboard::WritersKeyboard() : mServer(xcb_connect(nullptr, nullptr), &xcb_disconnect)
{
    xcb_connection_t* server = mServer.get();
    mRoot = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    const auto extension = owned(xcb_query_extension_reply(
        server, xcb_query_extension(server, sizeof testExtension - 1, testExtension), nullptr));
    if (extension && extension->present)
        mOpcode = extension->major_opcode;
    const xcb_setup_t* setup = xcb_get_setup(server);
    mFirstCode = setup->min_keycode;
    const auto mapping = owned(xcb_get_keyboard_mapping_reply(
        server,
        xcb_get_keyboard_mapping(server, setup->min_keycode,
                                 uint8_t(setup->max_keycode - setup->min_keycode + 1)),
        nullptr));
    if (!mapping)
        return;
    mSymbolsPerCode = mapping->keysyms_per_keycode;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    mSymbols.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
}

// Latin-1 characters are their own key symbols; the first column of the map is the plain key, the second
// the key with Shift.
WritersKeyboard::Key WritersKeyboard::keyOf(xcb_keysym_t symbol) const
{
    for (std::size_t at = 0; mSymbolsPerCode > 0 && at < mSymbols.size(); ++at) {
        const auto column = int(at % std::size_t(mSymbolsPerCode));
        if (column < 2 && mSymbols[at] == symbol)
            return {xcb_keycode_t(mFirstCode + at / std::size_t(mSymbolsPerCode)), column == 1};
    }
    return {};
}

void WritersKeyboard::fake(uint8_t type, uint8_t detail, int16_t x, int16_t y) const
{
    FakeInput request;
    request.major = mOpcode;
    request.type = type;
    request.detail = detail;
    request.root = mRoot;
    request.rootX = x;
    request.rootY = y;
    // The library writes into the two places before the request's own.
    std::array<iovec, 3> parts{};
    parts[2] = {&request, sizeof request};
    xcb_protocol_request_t kind{1, nullptr, 0, 1};
    xcb_send_request(mServer.get(), XCB_REQUEST_RAW, &parts[2], &kind);
}

void WritersKeyboard::click(const Key& key) const
{
    const Key shift = keyOf(KeySymbol::Shift);
    if (key.shifted)
        fake(XCB_KEY_PRESS, shift.code);
    fake(XCB_KEY_PRESS, key.code);
    fake(XCB_KEY_RELEASE, key.code);
    if (key.shifted)
        fake(XCB_KEY_RELEASE, shift.code);
}

void WritersKeyboard::type(const QString& text) const
{
    for (const QChar c : text)
        click(keyOf(c.unicode()));
    flush();
}

void WritersKeyboard::chord(std::initializer_list<xcb_keysym_t> keys) const
{
    for (const xcb_keysym_t symbol : keys)
        fake(XCB_KEY_PRESS, keyOf(symbol).code);
    for (auto symbol = std::rbegin(keys); symbol != std::rend(keys); ++symbol)
        fake(XCB_KEY_RELEASE, keyOf(*symbol).code);
    flush();
}

// A round trip: the server has taken every press before it answers.
void WritersKeyboard::flush() const
{
    owned(xcb_get_input_focus_reply(mServer.get(), xcb_get_input_focus(mServer.get()), nullptr));
}

// A motion's detail 0 puts the pointer at the point itself, not that far from where it was.
void WritersKeyboard::clickAt(int x, int y) const
{
    fake(XCB_MOTION_NOTIFY, 0, int16_t(x), int16_t(y));
    fake(XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1);
    fake(XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1);
    flush();
}
