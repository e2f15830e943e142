#include "text/SpellingModule.h"
#include "app/App.h"
#include "app/PrefContainer.h"

#include <gtest/gtest.h>

namespace {

TEST(SpellingModule, britishSpellingsAreAcceptedOnlyWhileUKVariationsAreIgnored)
{
    App::instance().MakePreferences();
    SpellingModule::additions = {QStringLiteral("stale")};

    App::instance().prefs().PutBoolean(QStringLiteral("IgnoreUKVariations"), true);
    SpellingModule::loadAdditions();
    EXPECT_FALSE(SpellingModule::additions.contains(QStringLiteral("stale")));
    EXPECT_TRUE(SpellingModule::additions.contains(QStringLiteral("colour")));
    EXPECT_TRUE(SpellingModule::additions.contains(QStringLiteral("CONT'D")));

    App::instance().prefs().PutBoolean(QStringLiteral("IgnoreUKVariations"), false);
    SpellingModule::loadAdditions();
    EXPECT_FALSE(SpellingModule::additions.contains(QStringLiteral("colour")));
    EXPECT_TRUE(SpellingModule::additions.contains(QStringLiteral("CONT'D")));
}

} // namespace
