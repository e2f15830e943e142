#include "formats/import/PdfLineAssembler.h"

#include <gtest/gtest.h>

namespace {

using PdfLineAssembler::Assembly;

QString assembled(QList<pdfLine> lines, Assembly& assembly)
{
    PdfLineAssembler::assemblePageLines(lines, assembly);
    return assembly.resultText;
}

QString assembled(const QList<pdfLine>& lines)
{
    Assembly assembly;
    return assembled(lines, assembly);
}

TEST(PdfLineAssembler, writesFromTheTopDownWithBlankLinesAtWiderGaps)
{
    // Body lines 12 units apart set the spacing; 15 under the last is 3 more, 14 only 2.
    EXPECT_EQ(assembled({{QStringLiteral("c"), 72, 676},
                         {QStringLiteral("a"), 72, 700},
                         {QStringLiteral("b"), 72, 688},
                         {QStringLiteral("d"), 72, 661},
                         {QStringLiteral("e"), 72, 647}}),
              QStringLiteral("  a\r  b\r  c\r\r  d\r  e\r"));
}

TEST(PdfLineAssembler, breaksWhereALineStartsFurtherLeft)
{
    EXPECT_EQ(assembled({{QStringLiteral("a"), 76, 700},
                         {QStringLiteral("b"), 72, 695},
                         {QStringLiteral("c"), 75, 690},
                         {QStringLiteral("d"), 72, 685}}),
              QStringLiteral("  a\r\r  b\r  c\r  d\r"));
}

// Some programs set a sentence's second space at the start of the line the wrap broke it onto: that line
// stands a character right, and the line under it, back at the paragraph's indent, goes on with it. Under
// a line that ends no sentence, the indent is a new one.
TEST(PdfLineAssembler, keepsTheIndentUnderALineOpenedWithASentencesSpace)
{
    const struct
    {
        const char* above;
        const char* written;
    } cases[] = {
        {"He falls.", "  He falls.\r  Then he\r  sits.\r"},
        {"He falls", "  He falls\r  Then he\r\r  sits.\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.above);
        const QString above = QLatin1String(c.above);
        EXPECT_EQ(assembled({{above, 108, 700, 108 + qRound(7.2 * above.size())},
                             {QStringLiteral("Then he"), 115, 688, 165},
                             {QStringLiteral("sits."), 108, 676, 144}}),
                  QLatin1String(c.written));
    }
}

// Without a measured spacing, the same indent under a full stop starts a paragraph.
TEST(PdfLineAssembler, breaksAfterASentenceOnlyWithoutSpacing)
{
    EXPECT_EQ(assembled({{QStringLiteral("One."), 72, 700}, {QStringLiteral("Two"), 72, 695}}),
              QStringLiteral("  One.\r\r  Two\r"));
    EXPECT_EQ(assembled({{QStringLiteral("One."), 72, 700}, {QStringLiteral("Two"), 72, 688}}),
              QStringLiteral("  One.\r  Two\r"));
}

// The cue repeated at the top of a page belongs to the speech that "(MORE)" carried over; after a page
// that ended with action it opens a new speech and is written.
TEST(PdfLineAssembler, leavesOutAContinuedCueOnlyWhereTheSpeechGoesOn)
{
    const QString cue = QStringLiteral("JOHN (CONT'D)");
    const QList<pdfLine> overleaf{
        {QStringLiteral("2."), 500, 760}, {cue, 250, 700}, {QStringLiteral("Well."), 150, 688}};
    struct PageBefore
    {
        const char* lastBodyLine;
        int x;
        const char* written;
    };
    const PageBefore cases[] = {
        {"(MORE)", 250, "  Hello\r  (MORE)\r  (CONTINUED)\r  Well.\r"},
        {"He sits.", 72, "  Hello\r\r  He sits.\r  (CONTINUED)\r  JOHN (CONT'D)\r  Well.\r"},
    };
    for (const PageBefore& c : cases) {
        SCOPED_TRACE(c.lastBodyLine);
        Assembly assembly;
        assembled({{QStringLiteral("Hello"), 150, 712},
                   {QString::fromUtf8(c.lastBodyLine), c.x, 700},
                   {QStringLiteral("(CONTINUED)"), 450, 60}},
                  assembly);
        EXPECT_EQ(assembled(overleaf, assembly), QString::fromUtf8(c.written));
    }
    Assembly assembly;
    assembly.speechGoesOn = true;
    EXPECT_EQ(assembled({{QStringLiteral("a"), 150, 736},
                         {QStringLiteral("b"), 150, 724},
                         {QStringLiteral("c"), 150, 712},
                         {cue, 150, 700}},
                        assembly),
              QStringLiteral("  a\r  b\r  c\r  JOHN (CONT'D)\r"));
    // Other programs write the mark with a typographic apostrophe.
    Assembly typographic;
    typographic.speechGoesOn = true;
    EXPECT_EQ(
        assembled({{QStringLiteral("JOHN (CONT\u2019D)"), 250, 700}, {QStringLiteral("Well."), 150, 688}},
                  typographic),
        QStringLiteral("  Well.\r"));
}

// A word the wrap broke after its hyphen is one word again; a dash or a hyphen that is a word of its own
// still ends its line, and so does a broken word at a paragraph's end.
TEST(PdfLineAssembler, joinsAWordBrokenAfterItsHyphen)
{
    EXPECT_EQ(assembled({{QStringLiteral("At twenty-"), 72, 700},
                         {QStringLiteral("two, a -"), 72, 688},
                         {QStringLiteral("man --"), 72, 676},
                         {QStringLiteral("waits, self-"), 72, 664},
                         {QStringLiteral("Next."), 72, 640}}),
              QStringLiteral("  At twenty-two, a -\r  man --\r  waits, self-\r\r  Next.\r"));
}

// A hyphen joins the next line's first word only where the wrap could not have set that word on the
// line: "I-" over a word that would have fitted ends a cut-off paragraph, and a hyphen over a line at
// another indent ends its line. The right ends are Courier's, 7.2 units a character.
TEST(PdfLineAssembler, joinsAHyphenOnlyWhereTheWrapBrokeAWord)
{
    EXPECT_EQ(
        assembled({{QStringLiteral("Well, I-"), 72, 700, 130},
                   {QStringLiteral("I don't know. It was at twenty-"), 72, 688, 295},
                   {QStringLiteral("two past nine, I was going to-"), 72, 676, 288},
                   {QStringLiteral("(stops)"), 108, 664, 158}}),
        QStringLiteral(
            "  Well, I-\r\r  I don't know. It was at twenty-two past nine, I was going to-\r  (stops)\r"));
}

// A line ends its paragraph where the next line's first word, at its indent, would have fitted in the room it
// left by the margin the lines there share on its page, and so does the last line of a page over the next
// page's first: where it is its paragraph's only line there, or leaves its sentence open. Two lines or more
// ending a sentence at a page's foot may be a paragraph the page break split between sentences (and a speech
// "(MORE)" carries overleaf is one), so their room says nothing, unless the sentence the next page opens with
// would have fitted there; nor does a line at another indent, or one the word would not have fitted on.
TEST(PdfLineAssembler, endsAParagraphWhereTheNextFirstWordWouldHaveFitted)
{
    struct FitCase
    {
        const char* cause;
        QList<pdfLine> foot;
        pdfLine top;
        const char* written;
    };
    const pdfLine wide{QStringLiteral("Sing me the song you sang when we"), 180, 712, 418};
    const pdfLine young{QStringLiteral("were young."), 180, 700, 259};
    const pdfLine row{QStringLiteral("Row, row, row your boat,"), 180, 720, 353};
    const FitCase cases[] = {
        {"a paragraph's only line at the page's foot",
         {wide, young, {QStringLiteral("Gently down the stream."), 180, 676, 346}},
         {QStringLiteral("Merrily, merrily,"), 180, 720, 302},
         "\r  Merrily, merrily,\r"},
        {"a line at the page's foot that leaves its sentence open",
         {wide, {QStringLiteral("Row, row, row your boat,"), 180, 700, 353}},
         {QStringLiteral("Gently down the stream."), 180, 720, 346},
         "\r  Gently down the stream.\r"},
        {"a paragraph that may be split between sentences",
         {wide, young},
         row,
         "  Row, row, row your boat,\r"},
        {"a paragraph's end under which the next sentence would have fitted",
         {wide, young},
         {QStringLiteral("Row your boat."), 180, 720, 281},
         "\r  Row your boat.\r"},
        {"a speech carried overleaf",
         {wide, young, {QStringLiteral("(MORE)"), 252, 688, 295}},
         row,
         "  Row, row, row your boat,\r"},
        {"no room at the page's foot",
         {{QStringLiteral("were young and the"), 180, 712, 310}, wide},
         {QStringLiteral("nights long."), 180, 720, 266},
         "  nights long.\r"},
        {"another indent", {wide, young}, {QStringLiteral("(sings)"), 209, 720, 259}, "  (sings)\r"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.cause);
        Assembly assembly;
        assembled(c.foot, assembly);
        const QString before = assembly.resultText;
        EXPECT_EQ(assembled({c.top}, assembly).mid(before.size()).toStdString(), c.written);
    }
}

// A line of capitals at the indent of a line that leaves its sentence open, where the wrap moved its
// first word down, is the end of that sentence, not a cue; under a line that ends its sentence or a line
// of capitals it stands on its own, and under a line its first word would have fitted on it begins a
// paragraph.
TEST(PdfLineAssembler, joinsALineOfCapitalsToTheSentenceItEnds)
{
    EXPECT_EQ(
        assembled({{QStringLiteral("He turns off the TV and"), 72, 700, 238},
                   {QStringLiteral("MARTIN."), 72, 688, 122},
                   {QStringLiteral("Then she sits down."), 72, 676, 209},
                   {QStringLiteral("MARTIN"), 72, 664, 115},
                   {QStringLiteral("OH NO"), 72, 652, 108},
                   {QStringLiteral("Hello, and"), 72, 640, 144},
                   {QStringLiteral("ANNA"), 72, 628, 101}}),
        QStringLiteral("  He turns off the TV and MARTIN.\r\r  Then she sits down.\r  MARTIN\r\r  OH NO\r"
                       "\r  Hello, and\r\r  ANNA\r"));
}

// The rest of a heading the wrap cut stands under it at its text's indent: right of a scene number printed
// left of the heading, and before the one printed right of it.
TEST(PdfLineAssembler, joinsTheRestOfAWrappedHeading)
{
    EXPECT_EQ(assembled({{QStringLiteral("7   EXT. BRIDGE OVER THE RIVER, MINUTES   7"), 54, 700, 565},
                         {QStringLiteral("LATER"), 108, 688, 144},
                         {QStringLiteral("JOHN"), 252, 664, 281}}),
              QStringLiteral("  7   EXT. BRIDGE OVER THE RIVER, MINUTES LATER   7\r\r  JOHN\r"));
}

// An outline's step titles are the paragraphs its layout sets apart at the left margin, a blank line from
// the text above and below, numbered as the next step, in capitals, or in small letters on a line of
// their own where no sentence ends: a line of capitals a line under an open sentence or over its speech,
// a number under its cue, a sentence or a transition set apart and the title again at the head of its
// text are the text's.
TEST(PdfLineAssembler, notesTheTitlesAnOutlineSetsApart)
{
    const struct
    {
        const char* layout;
        QList<pdfLine> lines;
        QStringList titles;
    } cases[] = {
        {"a cue over a number",
         {{QStringLiteral("ARRIVAL"), 72, 700, 122},
          {QStringLiteral("ANN"), 72, 676, 94},
          {QStringLiteral("12,500."), 72, 664, 122},
          {QStringLiteral("She counts."), 72, 652, 151}},
         {QStringLiteral("ARRIVAL")}},
        {"capitals under an open sentence",
         {{QStringLiteral("ARRIVAL"), 72, 700, 122},
          {QStringLiteral("She waits for the bus and"), 72, 676, 252},
          {QStringLiteral("THE STORM"), 72, 664, 137},
          {QStringLiteral("Rain."), 72, 640, 108}},
         {QStringLiteral("ARRIVAL")}},
        {"titles in small letters over sentences",
         {{QStringLiteral("The ferry"), 72, 700, 137},
          {QStringLiteral("Anna waits."), 72, 676, 151},
          {QStringLiteral("She runs."), 72, 652, 137},
          {QStringLiteral("Night falls"), 72, 628, 151},
          {QStringLiteral("Dark."), 72, 604, 108}},
         {QStringLiteral("The ferry"), QStringLiteral("Night falls")}},
        {"a sentence numbered as the next step",
         {{QStringLiteral("1. She runs."), 72, 700, 158}, {QStringLiteral("Dark."), 72, 676, 108}},
         {QStringLiteral("1. She runs.")}},
        {"a transition at the left margin",
         {{QStringLiteral("FADE IN:"), 72, 700, 130},
          {QStringLiteral("EXT. DOCK - DAY"), 72, 676, 180},
          {QStringLiteral("Rain."), 72, 652, 108}},
         {QStringLiteral("EXT. DOCK - DAY")}},
        {"a heading again under its title, and a title set right",
         {{QStringLiteral("EXT. DOCK - DAY"), 72, 700, 180},
          {QStringLiteral("EXT. DOCK - DAY"), 72, 676, 180},
          {QStringLiteral("CUT TO:"), 400, 652, 450},
          {QStringLiteral("Rain."), 72, 628, 108}},
         {QStringLiteral("EXT. DOCK - DAY")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        Assembly assembly;
        assembly.importOutline = true;
        QList<pdfLine> lines = c.lines;
        for (pdfLine& line : lines)
            line.height = 12;
        assembled(lines, assembly);
        EXPECT_EQ(assembly.stepTitles, c.titles);
    }
}

// A title page's last line ends its paragraph, whatever the script's first line overleaf starts with and
// whatever furniture stands above it.
TEST(PdfLineAssembler, endsTheTitlePagesLastParagraph)
{
    struct Overleaf
    {
        QList<pdfLine> lines;
        const char* written;
    };
    const Overleaf cases[] = {
        {{{QStringLiteral("FADE IN:"), 72, 700}}, "  TITLE\r\r  ann@example.com\r\r  FADE IN:\r"},
        {{{QStringLiteral("2."), 500, 760}, {QStringLiteral("FADE IN:"), 72, 700}},
         "  TITLE\r\r  ann@example.com\r\r  FADE IN:\r"},
        {{{QStringLiteral("CONTINUED:"), 72, 730}, {QStringLiteral("FADE IN:"), 72, 700}},
         "  TITLE\r\r  ann@example.com\r  CONTINUED:\r\r  FADE IN:\r"},
    };
    for (const Overleaf& c : cases) {
        SCOPED_TRACE(c.written);
        Assembly assembly;
        assembly.titlePage = true;
        assembled({{QStringLiteral("TITLE"), 250, 500}, {QStringLiteral("ann@example.com"), 72, 100}},
                  assembly);
        assembly.titlePage = false;
        EXPECT_EQ(assembled(c.lines, assembly), QString::fromUtf8(c.written));
    }
}

// Page numbers stand alone at the top or the bottom of their pages, and a step's number over its scene's
// heading at the heading's indent: both are left out there. The same shapes anywhere else are lines of
// the script, which measure the spacing like any other. An outline keeps its steps' numbers, left of the
// page's middle, but not its page's number at the top right, and a number it keeps off the indent of the
// line above is a paragraph of its own.
TEST(PdfLineAssembler, leavesOutANumberAloneOnlyWhereFurnitureStands)
{
    struct NumberCase
    {
        bool importOutline;
        const char* written;
    };
    const NumberCase cases[] = {
        {false, "  a\r  12,500.\r  1.0.\r\r  INT. THREE\r  12.\r\r  INT. FOUR\r"},
        {true, "  a\r  12,500.\r  1.0.\r\r  3.\r  INT. THREE\r\r  12.\r\r  INT. FOUR\r"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.written);
        Assembly assembly;
        assembly.importOutline = c.importOutline;
        EXPECT_EQ(assembled({{QStringLiteral("2."), 500, 760},
                             {QStringLiteral("a"), 150, 700},
                             {QStringLiteral("12,500."), 150, 688},
                             {QStringLiteral("1.0."), 150, 676},
                             {QStringLiteral("3."), 72, 652},
                             {QStringLiteral("INT. THREE"), 72, 640},
                             {QStringLiteral("12."), 150, 628},
                             {QStringLiteral("INT. FOUR"), 72, 616},
                             {QStringLiteral("12 12"), 300, 60}},
                            assembly)
                      .toStdString(),
                  c.written);
    }
}

// A number alone at a page's edge is its page number only where it stands apart from the body: a speech of
// a number under its cue, first or last on the page, keeps to the body's spacing, a cue left out above it
// among the lines it is measured by. A title page carries no page number: its last line is the writer's.
TEST(PdfLineAssembler, keepsTheWritersNumbersAtAPageEdge)
{
    struct EdgeCase
    {
        const char* cause;
        bool titlePage;
        bool speechGoesOn;
        QList<pdfLine> lines;
        const char* written;
    };
    const EdgeCase cases[] = {
        {"the last line of a title page",
         true,
         false,
         {{QStringLiteral("TITLE"), 250, 500}, {QStringLiteral("561.289.0192"), 72, 100}},
         "  TITLE\r\r  561.289.0192\r"},
        {"a speech last on its page",
         false,
         false,
         {{QStringLiteral("INT. ONE"), 108, 700},
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("12."), 180, 664}},
         "  INT. ONE\r\r  ANNA\r\r  12.\r"},
        {"a speech first on its page, under the cue left out",
         false,
         true,
         {{QStringLiteral("ANNA (CONT'D)"), 252, 732},
          {QStringLiteral("12."), 180, 720},
          {QStringLiteral("He sits."), 108, 696},
          {QStringLiteral("3"), 300, 60}},
         "  12.\r\r  He sits.\r"},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.cause);
        Assembly assembly;
        assembly.titlePage = c.titlePage;
        assembly.speechGoesOn = c.speechGoesOn;
        EXPECT_EQ(assembled(c.lines, assembly).toStdString(), c.written);
    }
}

// A step's number stands a paragraph apart over its untitled step, counting on from the step before: a
// number under its cue, or one that does not count on, is the script's.
TEST(PdfLineAssembler, leavesOutTheNumbersOfUntitledSteps)
{
    EXPECT_EQ(assembled({{QStringLiteral("Birds fly."), 108, 744},
                         {QStringLiteral("1."), 108, 720},
                         {QStringLiteral("Birds."), 108, 696},
                         {QStringLiteral("JOHN"), 252, 672},
                         {QStringLiteral("2."), 180, 660},
                         {QStringLiteral("5."), 108, 636},
                         {QStringLiteral("He runs."), 108, 612}})
                  .toStdString(),
              "  Birds fly.\r\r  Birds.\r\r  JOHN\r\r  2.\r\r  5.\r\r  He runs.\r");
    // A page number at the top right that reads as the next step's number leaves the count where it was.
    Assembly assembly;
    assembly.stepNumber = 1;
    EXPECT_EQ(assembled({{QStringLiteral("2."), 500, 756},
                         {QStringLiteral("2."), 108, 720},
                         {QStringLiteral("Birds fly."), 108, 696},
                         {QStringLiteral("They sing."), 108, 684},
                         {QStringLiteral("3."), 108, 660},
                         {QStringLiteral("He runs."), 108, 636}},
                        assembly)
                  .toStdString(),
              "  Birds fly.\r  They sing.\r\r  He runs.\r");
}

// Furniture is written but the next line's gap is measured from the body line above it; a mark between
// the scene's numbers is furniture too.
TEST(PdfLineAssembler, furnitureMovesNoMeasure)
{
    for (const QString& mark : {QStringLiteral("(MORE)"), QStringLiteral("1   CONTINUED:   1")}) {
        SCOPED_TRACE(mark.toStdString());
        Assembly assembly;
        const PdfLineAssembler::PageEnd end = [&] {
            QList<pdfLine> lines{{QStringLiteral("a"), 72, 700},
                                 {QStringLiteral("b"), 72, 688},
                                 {mark, 72, 676},
                                 {QStringLiteral("c"), 72, 664}};
            return PdfLineAssembler::assemblePageLines(lines, assembly);
        }();
        EXPECT_EQ(assembly.resultText, QStringLiteral("  a\r  b\r  ") + mark + QStringLiteral("\r\r  c\r"));
        EXPECT_EQ(end.previousY, 664);
        EXPECT_EQ(assembly.previousX, 72);
        EXPECT_EQ(assembly.lastLineText, QStringLiteral("c"));
    }
}

} // namespace
