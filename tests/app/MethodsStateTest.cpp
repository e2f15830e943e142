#include "app/MethodsState.h"

#include <gtest/gtest.h>

// Script character names arrive in any letter case; one name must not make two characters.
TEST(MethodsState, characterNamesIgnoreLetterCase)
{
    Methods::newCharDict.Clear();
    Methods::newCharDict.setValue(QStringLiteral("JOHN"), QStringLiteral("AAAAAAAAAA"));
    EXPECT_TRUE(Methods::newCharDict.HasKey(QStringLiteral("John")));
    Methods::newCharDict.setValue(QStringLiteral("John"), QStringLiteral("BBBBBBBBBB"));
    EXPECT_EQ(Methods::newCharDict.Count(), 1);
    EXPECT_EQ(Methods::newCharDict.Value(QStringLiteral("john")), QStringLiteral("BBBBBBBBBB"));
    Methods::newCharDict.Clear();
}
