/*
 * Lookup in a dictionary whose keys ignore case but keep their spelling and order. Strict calls on
 * a missing key or index raise, while Lookup takes a fallback.
 */
#include "platform/Dictionary.h"

#include <gtest/gtest.h>

TEST(Dictionary, keysIgnoreCaseAndKeepTheirFirstSpelling)
{
    Dictionary<int> dictionary;
    dictionary.setValue(QStringLiteral("SlugLM"), 1);
    // Same key as SlugLM, so this replaces the value 1 with 2 and adds no entry; the count ends at
    // 2.
    dictionary.setValue(QStringLiteral("sluglm"), 2);
    dictionary.setValue(QStringLiteral("ActionRM"), 3);

    EXPECT_EQ(dictionary.Count(), 2);
    EXPECT_EQ(dictionary.Key(0), QStringLiteral("SlugLM"));
    EXPECT_EQ(dictionary.Value(QStringLiteral("SLUGLM")), 2);
    EXPECT_TRUE(dictionary.HasKey(QStringLiteral("actionrm")));

    dictionary.Remove(QStringLiteral("SLUGlm"));
    // Removing the first entry moves the next one down to index 0.
    EXPECT_EQ(dictionary.Key(0), QStringLiteral("ActionRM"));
    EXPECT_EQ(dictionary.Value(QStringLiteral("actionRM")), 3);
}

TEST(Dictionary, keysBeyondASCIIIgnoreCaseToo)
{
    Dictionary<int> dictionary;
    dictionary.setValue(QStringLiteral("ÄRGER"), 1);
    dictionary.setValue(QStringLiteral("Ωmega"), 2);
    // A title-case letter, neither upper nor lower case, which must still match its lower-case
    // form.
    dictionary.setValue(QStringLiteral("ǅ"), 3);

    EXPECT_EQ(dictionary.Value(QStringLiteral("ärger")), 1);
    EXPECT_EQ(dictionary.Value(QStringLiteral("ωMEGA")), 2);
    EXPECT_EQ(dictionary.Value(QStringLiteral("ǆ")), 3);
    // Only case is ignored: a letter without its accent is another key.
    EXPECT_FALSE(dictionary.HasKey(QStringLiteral("arger")));
    EXPECT_EQ(dictionary.Count(), 3);
}

TEST(Dictionary, missingKeysRaiseOnPlainLookup)
{
    Dictionary<QString> dictionary;
    EXPECT_THROW(dictionary.Value(QStringLiteral("none")), RuntimeException);
    EXPECT_THROW(dictionary.Remove(QStringLiteral("none")), RuntimeException);
    EXPECT_THROW(dictionary.Key(0), RuntimeException);
    EXPECT_EQ(dictionary.Lookup(QStringLiteral("none"), QStringLiteral("x")), QStringLiteral("x"));
}
