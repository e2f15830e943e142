#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// The X server's replies are the caller's to free, with free().
template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

// The server's atom of that name, made if no client has made it yet.
inline xcb_atom_t internAtom(xcb_connection_t& server, const char* name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        &server, xcb_intern_atom(&server, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
