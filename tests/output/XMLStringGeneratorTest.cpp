/*
 * Runs sequences of builder calls and compares the resulting bytes exactly, line ends and
 * indentation included. Each table case gets its own builder from underRoot, with the root already
 * open, so its first child sits one unit in. The remaining tests start from an empty builder to
 * check the indent unit, the count of open elements and closing with none open.
 */
#include "output/XMLStringGenerator.h"
#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The expected bytes begin with the root's start tag and lack its end tag, unless the case closes
// the root itself.
struct BuilderCase
{
    const char* what;
    std::function<void(XMLStringGenerator&)> calls;
    QByteArray bytes;
};

// A builder with the FDX writer's unit and the root open, as every section writer finds it.
XMLStringGenerator underRoot()
{
    XMLStringGenerator xs;
    xs.setIndent("    ");
    xs.Open(u"FinalDraft", true);
    return xs;
}

} // namespace

TEST(XMLStringGenerator, writesEachCallSequenceByteForByte)
{
    const BuilderCase cases[] = {
        {"nested lists indent 4, 8 and 12",
         [](XMLStringGenerator& xs) {
             // With true, Open ends the line after the start tag and Close indents the end tag to
             // match. The root has depth 0, so these elements have depths 1, 2 and 3.
             xs.Open(u"SmartType", true);
             xs.Open(u"Characters", true);
             xs.Add(u"Character", u"ANNA");
             xs.Close(true);
             xs.Close(true);
         },
         "<FinalDraft>\n    <SmartType>\n        <Characters>\n            <Character>ANNA</Character>\n"
         "        </Characters>\n    </SmartType>\n"},
        {"attributes in call order on the start tag's line",
         [](XMLStringGenerator& xs) {
             // Open has already asked for a line end, yet both attributes land inside the tag and
             // the line end follows them.
             xs.Open(u"PageLayout", true);
             xs.Attribute(u"TopMargin", u"63.36", true);
             xs.Attribute(u"UseSmartQuotes", u"Yes", true);
             xs.Close(true);
         },
         "<FinalDraft>\n    <PageLayout TopMargin=\"63.36\" UseSmartQuotes=\"Yes\">\n    </PageLayout>\n"},
        {"a run: last attribute without line end, text, inline end tag",
         [](XMLStringGenerator& xs) {
             xs.Open(u"Text", true);
             xs.Attribute(u"Color", u"#FE0100000000", true);
             // The false on the last attribute takes back the line end that Open asked for;
             // otherwise the text would start on a new line and white space would become part of
             // it.
             xs.Attribute(u"Style", u"Bold", false);
             xs.AddValue(u"Hi");
             // False leaves out the indentation before the end tag, but the line still ends after
             // it.
             xs.Close(false);
             xs.Open(u"Text", false);
             xs.AddValue(u"there");
             xs.Close(false);
         },
         "<FinalDraft>\n    <Text Color=\"#FE0100000000\" Style=\"Bold\">Hi</Text>\n    "
         "<Text>there</Text>\n"},
        {"attributes dropped after Add, AddValue, Close and another start tag",
         [](XMLStringGenerator& xs) {
             // An attribute counts only while a start tag is the last thing written. Values 1, 2,
             // 3 and 5 come too late and vanish without a failure; 4 goes to D, the innermost tag.
             // After D closes, 5 does not fall back to C.
             xs.Add(u"A", u"");
             xs.Attribute(u"x", u"1", true);
             xs.Open(u"B", false);
             xs.AddValue(u"v");
             xs.Attribute(u"x", u"2", true);
             xs.Close(false);
             xs.Attribute(u"x", u"3", true);
             xs.Open(u"C", true);
             xs.Open(u"D", true);
             xs.Attribute(u"x", u"4", true);
             xs.Close(true);
             xs.Attribute(u"x", u"5", true);
             xs.Close(true);
         },
         "<FinalDraft>\n    <A></A>\n    <B>v</B>\n    <C>\n        <D x=\"4\">\n        </D>\n    </C>\n"},
        {"escapes: & once, quote only in attributes, apostrophe never",
         [](XMLStringGenerator& xs) {
             xs.Open(u"E", true);
             // An entity in the input is plain text, so its & is escaped like any other and &amp;
             // becomes &amp;amp;. The & that escaping < brings in is not escaped again.
             xs.Attribute(u"v", u"a&amp;<\"'>", true);
             xs.Close(true);
             xs.Add(u"T", u"a&amp;<\"'>");
         },
         "<FinalDraft>\n    <E v=\"a&amp;amp;&lt;&quot;'&gt;\">\n    </E>\n    "
         "<T>a&amp;amp;&lt;\"'&gt;</T>\n"},
        {"a self-closing label",
         [](XMLStringGenerator& xs) { xs.AddWithAttribute(u"DynamicLabel", u"Type", u"Page #\""); },
         "<FinalDraft>\n    <DynamicLabel Type=\"Page #&quot;\"/>\n"},
        {"CloseAll: three end tags, each a unit less indented",
         [](XMLStringGenerator& xs) {
             xs.Open(u"A", true);
             xs.Open(u"B", true);
             // The first call also closes the root that underRoot opened; the second finds nothing
             // open and adds nothing, where Close would throw.
             xs.CloseAll();
             xs.CloseAll();
         },
         "<FinalDraft>\n    <A>\n        <B>\n        </B>\n    </A>\n</FinalDraft>\n"},
        {"AddPI at the end of the buffer, never indented; text as UTF-8",
         [](XMLStringGenerator& xs) {
             // The instruction leaves the depth alone, so the next element is still indented by
             // one unit.
             xs.AddPI();
             xs.Add(u"N", u"\u00e9\U0001F600");
         },
         "<FinalDraft>\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n    <N>\xC3\xA9\xF0\x9F\x98\x80</N>\n"},
        {"optional forms write nothing for an empty value",
         [](XMLStringGenerator& xs) {
             // Add with an empty value would write an empty pair of tags, as the case with A
             // shows.
             xs.AddIf(u"Gone", u"");
             xs.AddIf(u"Kept", u"k");
             xs.Open(u"O", true);
             xs.AttributeIf(u"gone", u"");
             xs.AttributeIf(u"kept", u"1");
             xs.Close(true);
         },
         "<FinalDraft>\n    <Kept>k</Kept>\n    <O kept=\"1\">\n    </O>\n"},
    };
    // A fresh builder for each case keeps open elements and attributes from leaking into the next.
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.what);
        XMLStringGenerator xs = underRoot();
        c.calls(xs);
        EXPECT_EQ(xs.bytes(), c.bytes);
    }
}

TEST(XMLStringGenerator, indentUnitTakesOnlyWhiteSpaceAndNoUnitMeansColumnZero)
{
    XMLStringGenerator xs;
    // No start tag exists yet, so the attribute is dropped.
    xs.Attribute(u"early", u"dropped", true);
    xs.Open(u"A", true);
    xs.Open(u"B", true);
    xs.setIndent("\t");
    // The x makes this unit unacceptable, and the tab set before it stays in force: C at depth 2
    // gets two tabs.
    xs.setIndent("  x");
    xs.Add(u"C", u"");
    // An empty unit is accepted, unlike the one with the x, and switches indentation off for what
    // follows.
    xs.setIndent({});
    xs.Add(u"D", u"");
    EXPECT_EQ(xs.bytes(), "<A>\n<B>\n\t\t<C></C>\n<D></D>\n");
    // Add closes what it opens, so only A and B remain.
    EXPECT_EQ(xs.openElements(), 2);
}

TEST(XMLStringGenerator, closingWithNothingOpenIsAFailure)
{
    XMLStringGenerator xs;
    EXPECT_THROW(xs.Close(true), RuntimeException);
}
