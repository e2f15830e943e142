#include "platform/GuiThread.h"

#include "platform/FailureBoundary.h"

#include <QTimer>

#include <iterator>

GuiThread::GuiThread(QObject* parent) : QObject(parent) {}

void GuiThread::Run(std::vector<Step> steps)
{
    if (isRunning())
        return;
    mSteps = std::move(steps);
    mNext = 0;
    mStopping = false;
    if (isRunning())
        schedule();
}

// One pending pass at a time, however the steps were driven (finish() runs them directly).
void GuiThread::schedule()
{
    if (std::exchange(mScheduled, true))
        return;
    QTimer::singleShot(0, this, FailureBoundary::slot([this] {
                           mScheduled = false;
                           runNext();
                       }));
}

void GuiThread::Stop()
{
    mStopping = true;
}

void GuiThread::insertNext(std::vector<Step> steps)
{
    mSteps.insert(mSteps.begin() + qsizetype(mNext), std::make_move_iterator(steps.begin()),
                  std::make_move_iterator(steps.end()));
    if (isRunning())
        schedule();
}

void GuiThread::finish()
{
    while (isRunning())
        runNext();
}

void GuiThread::runNext()
{
    if (!isRunning())
        return;
    // A copy: the step may insert steps, which moves the list it sits in.
    const Step step = mSteps[mNext++];
    try {
        step();
    } catch (...) {
        end();
        throw;
    }
    if (mStopping || !isRunning())
        end();
    else
        schedule();
}

// What the steps hold is released with them.
void GuiThread::end()
{
    mSteps.clear();
    mNext = 0;
}
