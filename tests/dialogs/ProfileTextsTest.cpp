/*
 * Checks the wording that the character wizard derives from a name, a gender and a preference for
 * using the name. values() turns these three into a set of replacements, which substitute()
 * applies to a line of the interview catalogue and the guidance functions apply to their own
 * sentences. The expected strings are complete sentences in most cases, so a change in spacing,
 * possessive or pronoun shows up at once.
 */
#include "dialogs/wizard/ProfileTexts.h"
#include "app/InterviewCatalogue.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Picks a catalogue line by its index from 0, with headings counted, and substitutes into it. The
// index is not checked for range beyond what at() does, so it must lie below the catalogue's line
// count.
QString row(int index, const ProfileTexts::Values& values, bool* heading = nullptr)
{
    return ProfileTexts::substitute(InterviewCatalogue::text().split(QChar(13)).at(index), values, heading);
}

} // namespace

TEST(ProfileTexts, questionsNameTheCharacterWithTheRightPossessiveAndPronouns)
{
    struct Case
    {
        const char* name;
        const char* gender;
        bool useName;
        int row;
        const char* text;
    };
    // A name ending in s takes a bare apostrophe whatever the case of that letter, as James and
    // JAMES show, and other names take 's. With the preference off, "this character" stands in for
    // the name and follows the same rule. An empty name with the preference on is inserted as it
    // is, which leaves two blanks in "Where did  grow up?". The last case shows the order of
    // replacement: the name goes in before the pronouns, so a name that looks like a pronoun mark
    // is itself replaced by "she".
    const Case cases[] = {
        {"James", "Male", true, 6, "What is James' earliest memory?"},
        {"Anna", "Female", true, 6, "What is Anna's earliest memory?"},
        {"JAMES", "Male", true, 6, "What is JAMES' earliest memory?"},
        {"James", "Male", false, 6, "What is this character's earliest memory?"},
        {"Anna", "Female", false, 1, "Where did this character grow up?"},
        {"Anna", "Female", true, 7, "Was Anna ever seriously ill when she was a child?"},
        {"Anna", "Male", true, 7, "Was Anna ever seriously ill when he was a child?"},
        {"Anna", "Female", true, 9, "Where did Anna learn most of her skills and other abilities?"},
        {"Anna", "Female", true, 66, "Does Anna care what others think of her?"},
        {"Tom", "Male", true, 66, "Does Tom care what others think of him?"},
        {"Anna", "Female", true, 47, "What are Anna's views on sex?"},
        {"", "Male", true, 1, "Where did  grow up?"},
        {"%GenderHeShe%", "Female", true, 1, "Where did she grow up?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto values =
            ProfileTexts::values(QString::fromUtf8(c.name), QString::fromUtf8(c.gender), c.useName);
        EXPECT_EQ(row(c.row, values), QString::fromUtf8(c.text));
    }
}

TEST(ProfileTexts, labelLinesBecomeHeadings)
{
    const auto values = ProfileTexts::values(QStringLiteral("Anna"), QStringLiteral("Female"), true);
    // Shared by all three calls on purpose: it is still true from row 42 when the question in row
    // 1 is read, so the last check proves that substitute() also resets it.
    bool heading = false;
    EXPECT_EQ(row(0, values, &heading), QStringLiteral("Growing Up"));
    EXPECT_TRUE(heading);
    // Row 42 is one of the label positions that the catalogue test lists; the %Label% mark is gone
    // from the returned text.
    EXPECT_EQ(row(42, values, &heading), QStringLiteral("Beliefs & Opinions"));
    EXPECT_TRUE(heading);
    row(1, values, &heading);
    EXPECT_FALSE(heading);
}

TEST(ProfileTexts, guidanceFollowsTheNameAndGender)
{
    const auto tom = ProfileTexts::values(QStringLiteral("Tom"), QStringLiteral("Male"), true);
    EXPECT_EQ(ProfileTexts::guidance(2, tom),
              QStringLiteral(
                  "Modify details about how you expect Tom to develop throughout the story.  What will he "
                  "learn?  What will he achieve?  How will he change?"));
    // Jess ends in s, so the possessive rule of the questions holds in the guidance as well.
    const auto jess = ProfileTexts::values(QStringLiteral("Jess"), QStringLiteral("Female"), true);
    EXPECT_EQ(ProfileTexts::guidance(3, jess),
              QStringLiteral(
                  "Modify any relevant notes about Jess' past, personality, relationships, goals, flaws, "
                  "key story turning points etc."));
    EXPECT_EQ(ProfileTexts::guidance(1, jess),
              QStringLiteral(
                  "Modify Jess' biography, detailing any events from her life that have influenced her or "
                  "are important to her story."));
    // An empty name with the preference on selects separate sentences about "your new character",
    // unlike the interview questions, which just insert the empty name.
    const auto unnamed = ProfileTexts::values(QString(), QStringLiteral("Male"), true);
    EXPECT_TRUE(ProfileTexts::guidance(0, unnamed)
                    .startsWith(QLatin1String("Enter details about your new character.")));
    EXPECT_TRUE(
        ProfileTexts::guidance(1, unnamed).startsWith(QLatin1String("Write your new character's biography")));
    // The preference is looked at before the name: with it off, an empty name gives the "this
    // character" wording and not the one for a new character.
    const auto preferenceOff = ProfileTexts::values(QString(), QStringLiteral("Male"), false);
    EXPECT_EQ(ProfileTexts::guidance(0, preferenceOff),
              QStringLiteral("Modify the basic details about this character."));
    // A page number without guidance yields an empty string.
    EXPECT_EQ(ProfileTexts::guidance(7, tom), QString());
}

TEST(ProfileTexts, theRelationshipsPageHasThreeTexts)
{
    // With 0 as first argument the text asks for characters to be added, with 2 and nothing
    // selected it asks for a selection, and with a selection it names both people.
    const auto anna = ProfileTexts::values(QStringLiteral("Anna"), QStringLiteral("Female"), true);
    EXPECT_EQ(ProfileTexts::relationshipGuidance(0, false, anna, QString()),
              QStringLiteral("Add Characters to your Project and define their relationship with Anna."));
    EXPECT_EQ(ProfileTexts::relationshipGuidance(2, false, anna, QString()),
              QStringLiteral("Select a Character from the list and define their relationship with Anna."));
    EXPECT_EQ(
        ProfileTexts::relationshipGuidance(2, true, anna, QStringLiteral("Bob")),
        QStringLiteral("Write about Anna's relationship with Bob, their past experiences together, their "
                       "current relationship and how it develops through your story."));
    // The preference replaces only the profile's own character; the other person's name appears
    // just as the caller passes it.
    const auto off = ProfileTexts::values(QStringLiteral("Anna"), QStringLiteral("Female"), false);
    EXPECT_EQ(
        ProfileTexts::relationshipGuidance(1, true, off, QStringLiteral("this person")),
        QStringLiteral("Write about this character's relationship with this person, their past experiences "
                       "together, their current relationship and how it develops through your story."));
}
