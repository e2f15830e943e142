#include "editor/ScriptNames.h"

#include <gtest/gtest.h>

// Letters beyond ASCII take their own case forms, and a letter whose other form is longer than itself stays
// as it is, so a name never changes its length.
TEST(ScriptNames, titleCaseKeepsEachLetterInItsPlace)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"\u00c9MILE ZOLA", u"\u00c9mile Zola"},
        {u"\u00e9mile", u"\u00c9mile"},
        {u"stra\u00dfe", u"Stra\u00dfe"},
        {u"\u0130STANBUL", u"\u0130stanbul"},
        {u"\u0394\u0397\u039c\u0397\u03a4\u03a1\u0397\u03a3",
         u"\u0394\u03b7\u03bc\u03b7\u03c4\u03c1\u03b7\u03c3"},
        {u"\U0001D400BC", u"\U0001D400Bc"},
    };
    for (const auto& [cue, name] : cases) {
        const QString text = QString::fromUtf16(cue);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ScriptNames::titleCase(text), QString::fromUtf16(name));
    }
}

// A name in ASCII takes the forms the case tables give: the same name after a letter beyond ASCII, which
// the tables map, comes out the same.
TEST(ScriptNames, titleCaseOfAsciiIsTheCaseTablesOne)
{
    QString every;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        every += QChar(c);
    for (const QString& text : {every, every.toLower(), QStringLiteral("MARY-JANE O'NEIL (V.O.)")}) {
        SCOPED_TRACE(text.toStdString());
        const QString afterAccent = ScriptNames::titleCase(QStringLiteral("\u00c9 ") + text);
        EXPECT_EQ(ScriptNames::titleCase(text), afterAccent.mid(2));
    }
}
