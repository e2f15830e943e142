/*
 * Checks that folder lookups stay under the test sandbox and that overriding a folder with a null
 * string makes its path empty.
 */
#include "platform/SpecialFolder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(SpecialFolder, testsNeverSeeTheRealHomeFolder)
{
    using SpecialFolder::Kind;
    for (const Kind kind :
         {Kind::Preferences, Kind::ApplicationData, Kind::Documents, Kind::Temporary, Kind::Trash})
        EXPECT_TRUE(SpecialFolder::path(kind).startsWith(TestEnvironment::sandboxRoot())) << int(kind);
}

TEST(SpecialFolder, anOverrideOfNothingMeansNoFolder)
{
    using SpecialFolder::Kind;
    const QString before = SpecialFolder::path(Kind::Documents);
    SpecialFolder::setOverride(Kind::Documents, QString());
    EXPECT_TRUE(SpecialFolder::path(Kind::Documents).isEmpty());
    // The override stays in force after the test body, so the earlier path is put back for the
    // tests that follow.
    SpecialFolder::setOverride(Kind::Documents, before);
}
