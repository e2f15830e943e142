#include "platform/FolderLock.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

// While one lock of the folder lives, another waits for it no longer than its bound and goes without;
// once the first has gone the folder locks at once. A folder that is not there locks not at all.
TEST(FolderLock, aSecondLockWaitsNoLongerThanItsBound)
{
    const QTemporaryDir folder;
    {
        const FolderLock first(folder.path(), 0ms);
        ASSERT_TRUE(first.held());
        QElapsedTimer waited;
        waited.start();
        const FolderLock second(folder.path(), 100ms);
        EXPECT_FALSE(second.held());
        EXPECT_GE(waited.elapsed(), 100);
        EXPECT_LT(waited.elapsed(), 1000);
    }
    const FolderLock again(folder.path(), 0ms);
    EXPECT_TRUE(again.held());
    EXPECT_FALSE(FolderLock(folder.filePath(QStringLiteral("missing")), 0ms).held());
}
