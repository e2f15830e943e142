#include "platform/FailureTrail.h"

#include <QMutex>
#include <QMutexLocker>
#include <vector>

namespace RuntimeExceptionPlus {
namespace {

struct StackEntry
{
    std::exception_ptr failure;
    QString text;
};

// Entries are never removed: a failure with a stack text lives as long as the program, as the trail
// readers expect. Failures are rare, so a linear search is enough.
std::vector<StackEntry>& excStacks()
{
    static std::vector<StackEntry> stacks;
    return stacks;
}

QMutex& stacksLock()
{
    static QMutex lock;
    return lock;
}

StackEntry* findEntry(const std::exception_ptr& failure)
{
    for (auto& entry : excStacks())
        if (entry.failure == failure)
            return &entry;
    return nullptr;
}

void storeLocked(const std::exception_ptr& failure, const QString& text)
{
    if (auto* entry = findEntry(failure))
        entry->text = text;
    else
        excStacks().push_back({failure, text});
}

} // namespace

QString stackTrace(const std::exception_ptr& failure)
{
    const QMutexLocker locker(&stacksLock());
    const auto* entry = findEntry(failure);
    return entry ? entry->text : QString();
}

void setStackTrace(const std::exception_ptr& failure, const QString& text)
{
    const QMutexLocker locker(&stacksLock());
    storeLocked(failure, text);
}

void Cascade(const std::exception_ptr& failure, const QString& trail)
{
    if (!failure)
        throw RuntimeException::nilObject(QStringLiteral("Cascade called without a failure"));
    {
        // One lock from the read to the write, so two threads cannot lose each other's lines.
        const QMutexLocker locker(&stacksLock());
        const auto* entry = findEntry(failure);
        const QString old = entry ? entry->text : QString();
        storeLocked(failure, old + QLatin1Char('\n') + trail);
    }
    std::rethrow_exception(failure);
}

} // namespace RuntimeExceptionPlus
