#pragma once

#include "SampleProjectSession.h"

class PreferencePane;

// A writer's output day over the sample project or the benchmarks' long script: the output wizards'
// option panes clicked as the writer clicks them.
class PrintDaySession : public SampleProjectSession
{
protected:
    // Turns the option on with a click on its band, its section opened first by a click on its header;
    // an option the pane does not offer is a failure.
    void tickOption(PreferencePane& pane, const QString& key);
    // Replaces the open project's steps by the 150-page script cut into 300 steps.
    void fillLongScript();

private:
    static int sectionTop(PreferencePane& pane, int section);
};
