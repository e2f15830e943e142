/*
 * Pins down the built-in element formats and the editor's shared globals. The element tests fill a
 * dictionary with the fallback formats and look at it directly or through a field's readers. The
 * globals tests cover element letters, page marks, the character table and the clipboard; these
 * live as long as the program, so a test that changes one has to consider the tests after it.
 */
#include "EditorTestSupport.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace EditorTestSupport;

TEST(ElementTable, fallbackTable)
{
    Dictionary<QVariant> table;
    ElementTable::fillFallback(table);
    // Seven formats for eight elements make 56 keys. They are grouped by format and not by
    // element, so a key's index is 8 * group + element code: 16 is the third group's first key,
    // and 55 = 6 * 8 + 7 is the very last.
    EXPECT_EQ(table.Count(), 56);
    EXPECT_EQ(table.Key(0), QStringLiteral("GeneralLM"));
    EXPECT_EQ(table.Key(8), QStringLiteral("GeneralRM"));
    EXPECT_EQ(table.Key(16), QStringLiteral("GeneralReturn"));
    EXPECT_EQ(table.Key(55), QStringLiteral("ShotSK"));

    struct Row
    {
        const char* key;
        QVariant value;
    };
    const Row rows[] = {
        {"CharacterLM", QStringLiteral("3.50")},
        {"CharacterRM", QStringLiteral("1.13")},
        {"CharacterSB", 1},
        {"ParentheticalRM", QStringLiteral("3.35")},
        {"DialogueLM", QStringLiteral("2.50")},
        {"TransitionAlignment", 2},
        {"SlugAlignment", 0},
        {"GeneralSB", 0},
        {"ActionLS", 1},
        {"ShotSK", 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Both sides are compared as text, because some formats are stored as text and others as
        // numbers.
        EXPECT_EQ(table.Value(QLatin1String(row.key)).toString(), row.value.toString());
    }
}

TEST(ElementTable, returnChain)
{
    Dictionary<QVariant> table;
    ElementTable::fillFallback(table);
    // The place in the array is the code of the current element and the value is the element
    // stored as its Return. The order must follow the element codes, since the loop uses its
    // counter for both.
    const int next[] = {ElementTable::General,      ElementTable::Action,   ElementTable::Character,
                        ElementTable::Dialogue,     ElementTable::Dialogue, ElementTable::Action,
                        ElementTable::SceneHeading, ElementTable::Action};
    for (int e = 0; e < ElementTable::elementCount; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(table.Value(ElementTable::keyName(e) + QLatin1String("Return")).toInt(), next[e]);
    }
}

TEST(ElementTable, readersAnswerZeroOutsideScripts)
{
    const auto script = makeModel(true);
    const auto plain = makeModel(false);
    EXPECT_EQ(script->getSpaceBefore(ElementTable::Character), 1);
    EXPECT_EQ(script->getAlignment(ElementTable::Transition), 2);
    EXPECT_EQ(script->getLineSpacing(ElementTable::Dialogue), 1);
    EXPECT_EQ(script->getElementLM(ElementTable::Character), QStringLiteral("3.50"));
    EXPECT_EQ(script->getElementAsString(ElementTable::SceneHeading), QStringLiteral("Scene Heading"));
    for (int e = 0; e < ElementTable::elementCount; ++e) {
        EXPECT_EQ(plain->getSpaceBefore(e), 0);
        EXPECT_EQ(plain->getAlignment(e), 0);
        EXPECT_EQ(plain->getLineSpacing(e), 0);
    }
    // Zero is the answer for fields that are no script. A script whose key is missing must throw,
    // so that a damaged table does not pass for a format of 0.
    script->elementDict.Remove(QStringLiteral("CharacterSB"));
    try {
        script->getSpaceBefore(ElementTable::Character);
        FAIL() << "a missing key must fail";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message.endsWith(QStringLiteral("\rCanvasField.getSpaceBefore")));
    }
}

TEST(CanvasFieldGlobals, elementLetters)
{
    struct Case
    {
        QString letter;
        int code;
    };
    // Upper and lower case give the same code. An unknown letter, an empty text and a text of more
    // than one letter give -1, even if its first letter is known.
    const Case cases[] = {{"G", 0}, {"g", 0},  {"S", 1}, {"h", 7},  {"H", 7},
                          {"P", 4}, {"X", -1}, {"", -1}, {"GS", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter.toStdString());
        EXPECT_EQ(CanvasFieldGlobals::getElementIndex(c.letter), c.code);
    }
}

TEST(CanvasFieldGlobals, identifiersFontsAndClipboard)
{
    // A new mark must differ from the two reserved values as well as from those drawn before it;
    // otherwise a marked page could be taken for an unmarked one.
    QSet<PageMark> marks;
    for (int k = 0; k < 50; ++k) {
        const PageMark mark = CanvasFieldGlobals::generateID();
        ASSERT_NE(mark, noPageMark);
        ASSERT_NE(mark, pageStartPlaceholder);
        ASSERT_FALSE(marks.contains(mark)) << mark;
        marks.insert(mark);
    }

    // The array is emptied first, so the 257 entries must come from this call. The index is the
    // character code: 65 holds "A" and 32 the space.
    CanvasFieldGlobals::fontArray.clear();
    CanvasFieldGlobals::initializeFonts();
    ASSERT_EQ(CanvasFieldGlobals::fontArray.size(), 257);
    EXPECT_EQ(CanvasFieldGlobals::fontArray.at(65), QStringLiteral("A"));
    EXPECT_EQ(CanvasFieldGlobals::fontArray.at(32), QStringLiteral(" "));

    // breakLeft is set along with the clipboard values to show that resetClipboard leaves it
    // alone. It is set back by hand at the end, since it would otherwise stay true for later
    // tests.
    CanvasFieldGlobals::breakLeft = true;
    CanvasFieldGlobals::clipText = QStringLiteral("copied");
    CanvasFieldGlobals::clipProps.append(charProps());
    CanvasFieldGlobals::clipAddedCharacter = true;
    CanvasFieldGlobals::resetClipboard();
    EXPECT_TRUE(CanvasFieldGlobals::clipText.isEmpty());
    EXPECT_TRUE(CanvasFieldGlobals::clipProps.isEmpty());
    EXPECT_FALSE(CanvasFieldGlobals::clipAddedCharacter);
    EXPECT_TRUE(CanvasFieldGlobals::breakLeft);
    CanvasFieldGlobals::breakLeft = false;
}
