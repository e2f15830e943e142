#include "ListFixture.h"
#include "RecordingProvider.h"

#include "platform/EventYield.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Whether a call posted before the edit got to run while the edit was repeated over a few of the yield
// helper's 10 ms slices, in the program as it yields.
bool otherEventRanDuring(QObject& context, const std::function<void()>& edit)
{
    EventYield::setEnabled(true);
    bool ran = false;
    QMetaObject::invokeMethod(&context, [&ran] { ran = true; }, Qt::QueuedConnection);
    QElapsedTimer spent;
    spent.start();
    while (!ran && spent.elapsed() < 3 * 10)
        edit();
    EventYield::setEnabled(false);
    QCoreApplication::removePostedEvents(&context, QEvent::MetaCall);
    return ran;
}

} // namespace

// A timer or a queued command run in the middle of an edit would find the list or the history half
// changed.
TEST(EditsYieldNothing, recordingPastTheLimitAndChangingAListsContents)
{
    UndoStack stack(nullptr, 3);
    RecordingProvider provider(stack);
    QObject context;
    EXPECT_FALSE(otherEventRanDuring(context, [&] { provider.record(QStringLiteral("Typing")); }))
        << "UndoStack::Record";

    ListFixture f("PVListbox", 2, {"Act One\tblue", "Act Two\tred"});
    const QString contents = QStringLiteral("Setup") + QChar(0) + "x" + QChar(0) + "$$\t$$";
    EXPECT_FALSE(otherEventRanDuring(*f.list, [&] {
        f.list->uChangeContents(contents, QStringLiteral("Load PowerView Template"));
        f.stack().Undo();
    })) << "UndoableListbox::uChangeContents and its Undo";
}
