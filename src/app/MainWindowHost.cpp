#include "app/MainWindowHost.h"

#include "platform/RuntimeException.h"

// A host without a PowerView list has no block to colour a step by.
QColor MainWindowHost::pvColor(int)
{
    throw RuntimeException::nilObject(QStringLiteral("PowerView list"));
}
