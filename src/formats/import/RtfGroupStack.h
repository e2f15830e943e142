#pragma once

#include <QtGlobal>

#include <vector>

// The groups open in an RTF file, each with the state it carries. A group opened without a change of
// state shares an entry with the group around it, so the stack holds an entry for each change, not for
// each brace: a file of nothing but opening braces costs a count.
class RtfGroupStack
{
public:
    struct State
    {
        bool caps = false;
        int fallbackLength = 1;
        friend bool operator==(const State&, const State&) = default;
    };

    // One group, the document's, in its first state.
    void reset();
    void open();
    // The document's own group is never closed.
    void close();
    const State& current() const { return runs.back().state; }
    // Gives the innermost group alone a new state.
    void setCurrent(const State& state);

private:
    struct Run
    {
        State state;
        qint64 groups = 1;
    };

    std::vector<Run> runs;
};
