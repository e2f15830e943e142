#pragma once

#include <QObject>

#include <functional>
#include <vector>

// The framework's cooperative thread: its work is a list of steps that run on the GUI thread one per
// event-loop pass, so painting, timers and other threads go on between them. A step that fails ends the
// run there; the failure leaves through the event loop to the application's failure handler.
class GuiThread : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void()>;

    explicit GuiThread(QObject* parent = nullptr);

    int Priority = 5;
    int StackSize = 0;

    // Starts the steps; a thread that is still running keeps its own and ignores the call.
    void Run(std::vector<Step> steps);
    bool isRunning() const { return mNext < mSteps.size(); }
    // Ends the run after the step now running.
    void Stop();
    // Puts steps to run right after the one now running, for work that learns its size as it goes.
    void insertNext(std::vector<Step> steps);
    // Runs the remaining steps now, for a caller that needs their results before it goes on.
    void finish();

private:
    void runNext();
    void schedule();
    void end();

    std::vector<Step> mSteps;
    std::size_t mNext = 0;
    bool mStopping = false;
    bool mScheduled = false;
};
