/*
 * The command is posted to the context's event queue and the keys are then held, both before the
 * caller regains control and the command can run.
 */
#include "platform/MenuCommand.h"

#include "platform/ClosedWindowKeys.h"
#include "platform/FailureBoundary.h"

#include <QObject>

namespace MenuCommand {

void runAfterClose(QObject& context, std::function<void()> command)
{
    QMetaObject::invokeMethod(&context, FailureBoundary::slot(std::move(command)), Qt::QueuedConnection);
    ClosedWindowKeys::holdForTheQueuedCommand();
}

} // namespace MenuCommand
