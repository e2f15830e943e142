#pragma once

#include "TypingFieldHost.h"

#include "undo/UndoStack.h"

#include <gtest/gtest.h>

#include <algorithm>

// Random copies pasted at random places, over a one-character selection or at the caret, each pasted
// field checked for one record per character. A fixed seed keeps a failing sequence repeatable.
inline void randomCopiesAndPastes(TypingFieldHost& host, quint32 seed, int rounds)
{
    CanvasField& f = *host.field;
    const auto next = [&seed](int bound) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<int>((seed >> 16) % static_cast<quint32>(bound));
    };
    for (int round = 0; round < rounds; ++round) {
        const int length = f.textLength();
        const int start = 1 + next(length);
        f.setSelection(start, 1 + next(std::min(8, length - start + 1)), false);
        f.Copy();
        f.DeselectText();
        const int target = 2 + next(f.textLength());
        if (next(2) == 0)
            f.setSelection(std::min(target, f.textLength()), 1, false);
        else
            f.updateCharPos(target, false);
        f.Paste();
        ASSERT_EQ(f.propsBound(), f.textLength()) << "round " << round;
    }
}

inline void undoAll(TypingFieldHost& host)
{
    while (host.uMgr().HasUndo())
        host.uMgr().Undo();
}

inline void redoAll(TypingFieldHost& host)
{
    while (host.uMgr().HasRedo())
        host.uMgr().Redo();
}
