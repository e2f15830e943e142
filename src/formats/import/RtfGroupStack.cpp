#include "formats/import/RtfGroupStack.h"

void RtfGroupStack::reset()
{
    runs.assign(1, Run{});
}

void RtfGroupStack::open()
{
    ++runs.back().groups;
}

void RtfGroupStack::close()
{
    if (runs.back().groups > 1)
        --runs.back().groups;
    else if (runs.size() > 1)
        runs.pop_back();
}

void RtfGroupStack::setCurrent(const State& state)
{
    if (state == current())
        return;
    Run& innermost = runs.back();
    if (innermost.groups > 1) {
        --innermost.groups;
        runs.push_back({state, 1});
    } else {
        innermost.state = state;
    }
    // A group that goes back to the state around it shares that group's entry again.
    if (runs.size() > 1 && runs[runs.size() - 2].state == state) {
        runs.pop_back();
        ++runs.back().groups;
    }
}
