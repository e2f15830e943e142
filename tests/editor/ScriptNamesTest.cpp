/*
 * Checks where ScriptNames::titleCase starts a new word around apostrophes, hyphens and full
 * stops.
 */
#include "editor/ScriptNames.h"

#include <gtest/gtest.h>

TEST(ScriptNames, titleCaseStartsWordsAtMarksButNotBeforeAShortTail)
{
    // After an apostrophe a tail of one or two letters stays small, as in "We'll", while "O'Brien"
    // and "'Em", with nothing before its mark, take a capital.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"A GIRL'S VOICE", u"A Girl's Voice"},
        {u"WILL'S DATE", u"Will's Date"},
        {u"WE'LL", u"We'll"},
        {u"THEY\u2019RE BACK", u"They\u2019re Back"},
        {u"O'BRIEN", u"O'Brien"},
        {u"d\u2019artagnan", u"D\u2019Artagnan"},
        {u"ROCK'N'ROLL", u"Rock'n'Roll"},
        {u"JEAN-LUC", u"Jean-Luc"},
        {u"'EM", u"'Em"},
        {u"MR. SMITH", u"Mr. Smith"},
        {u"BOB'", u"Bob'"},
    };
    for (const auto& [cue, name] : cases) {
        const QString text = QString::fromUtf16(cue);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ScriptNames::titleCase(text), QString::fromUtf16(name));
    }
}
