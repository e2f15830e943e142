#include "editor/TypingFieldHost.h"

#include <gtest/gtest.h>

namespace {

struct WordAt
{
    int start;
    int length;
    QString word;
};

WordAt wordAtCaret(TypingFieldHost& host, const QString& text, int caret)
{
    host.load(text, caret);
    host.field->spelling().setWord();
    return {host.field->spelling().spellSelStart, host.field->spelling().spellLength,
            host.field->spelling().spellWord};
}

TEST(WordBounds, startAndEndAroundAPosition)
{
    TypingFieldHost host;
    host.load(QStringLiteral("Hello, world"), 3);
    const CanvasField& f = *host.field;
    EXPECT_EQ(f.getWordStart(3), 1);
    EXPECT_EQ(f.getWordEnd(2), 6);
    // A break before the last position answers the next word's start.
    EXPECT_EQ(f.getWordStart(6), 8);
    EXPECT_EQ(f.getWordStart(7), 8);
    EXPECT_EQ(f.getWordStart(12), 8);
    EXPECT_EQ(f.getWordEnd(9), 13);
    EXPECT_EQ(f.getWordStart(0), 1);
}

TEST(WordBounds, breaksOnlyAtBreakCharacters)
{
    TypingFieldHost host;
    const struct
    {
        QString text;
        int caret;
        QString word;
    } cases[] = {
        {QStringLiteral("R2D2 x"), 2, QStringLiteral("R2D2")},
        {QStringLiteral("a\tb"), 1, QStringLiteral("a\tb")},
        {QStringLiteral("10:30"), 5, QStringLiteral("30")},
        {QStringLiteral("10:30"), 1, QStringLiteral("10")},
        {QStringLiteral("well-known"), 2, QStringLiteral("well")},
        {QStringLiteral("well_known"), 8, QStringLiteral("known")},
        {QStringLiteral("don't go"), 2, QStringLiteral("don't")},
        {QStringLiteral("'tis so"), 2, QStringLiteral("'tis")},
        // Enclosing single quotes come off a word of two or more letters, not off "'a'".
        {QStringLiteral("say 'hello' now"), 8, QStringLiteral("hello")},
        {QStringLiteral("'a'"), 2, QStringLiteral("'a'")},
        // A caret at the end of the text finds the last word.
        {QStringLiteral("Hello, world"), 13, QStringLiteral("world")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordAtCaret(host, c.text, c.caret).word, c.word)
            << c.text.toStdString() << " at " << c.caret;
}

TEST(WordBounds, setWordRecordsNoneOffAWord)
{
    TypingFieldHost host;
    const WordAt quoted = wordAtCaret(host, QStringLiteral("say 'hello' now"), 7);
    EXPECT_EQ(quoted.start, 6);
    EXPECT_EQ(quoted.length, 5);

    // Behind the "!" of "Hi!" the word is empty, where it would start.
    const WordAt behind = wordAtCaret(host, QStringLiteral("Hi!"), 4);
    EXPECT_EQ(behind.start, 4);
    EXPECT_EQ(behind.length, 0);
    EXPECT_EQ(behind.word, QString());

    const WordAt spaces = wordAtCaret(host, QStringLiteral("  "), 1);
    EXPECT_EQ(spaces.start, 0);
    EXPECT_EQ(spaces.length, 0);
    EXPECT_EQ(host.field->getWordStart(1), 0);

    // Moving from a word onto no word clears the earlier one.
    wordAtCaret(host, QStringLiteral("cat  "), 2);
    EXPECT_EQ(host.field->spelling().spellWord, QStringLiteral("cat"));
    host.load(QStringLiteral("  "), 1);
    host.field->spelling().setWord();
    EXPECT_EQ(host.field->spelling().spellWord, QString());
    EXPECT_EQ(host.field->spelling().spellSelStart, 0);
}

} // namespace
