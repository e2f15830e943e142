/*
 * Checks how parseScriptLine edits a line in place: scene numbers and revision stars come off its
 * ends, page furniture leaves an empty string, and other text stays. The mode decides what counts
 * as furniture. The last line's text goes in by reference and carries a "(more)" from one call to
 * the next, so the tables start every row with a new string while the cue test keeps one through
 * all its calls.
 */
#include "formats/import/ScriptLineCleanup.h"

#include <gtest/gtest.h>

namespace {

using Mode = ScriptLineCleanup::Mode;

// "12." tells these modes apart: it is emptied for a script and kept for both outlines. The third
// flag, left out here, is set for the PDF cases.
const Mode script{false, false};
const Mode outline{true, false};
const Mode splitOutline{true, true};

struct CleanupCase
{
    const char* line;
    Mode mode;
    const char* cleaned;
};

// Works on a copy of the line, but lastLineText is the caller's own string and may come back
// changed.
QString cleaned(const char* line, Mode mode, QString& lastLineText)
{
    QString text = QString::fromUtf8(line);
    ScriptLineCleanup::parseScriptLine(text, mode, lastLineText);
    return text;
}

TEST(ScriptLineCleanup, stripsPageFurniture)
{
    // Spacing matters: a 12 at both ends goes when one or three spaces part it from the heading,
    // but stays with two. A star after the closing number goes alone and leaves both numbers.
    const CleanupCase cases[] = {
        {"", script, ""},
        {"12   INT. HOUSE - DAY   12", script, "INT. HOUSE - DAY"},
        {"12 INT. HOUSE - DAY 12", script, "INT. HOUSE - DAY"},
        {"12  INT. HOUSE - DAY  12", script, "12  INT. HOUSE - DAY  12"},
        // Numbers that frame a line of action are words of it, not scene numbers.
        {"3 men enter and count to 10", script, "3 men enter and count to 10"},
        {"12 OMITTED 12", script, ""},
        {"INT. HOUSE - DAY   12-A", script, "INT. HOUSE - DAY"},
        {"INT. HOUSE - DAY 12-A", script, "INT. HOUSE - DAY 12-A"},
        {"12 INT. HOUSE - DAY 12 *", script, "12 INT. HOUSE - DAY 12"},
        {"Some action. **", script, "Some action."},
        {"CONTINUED: (2)", script, ""},
        {"(CONTINUED) here", outline, ""},
        {"(Continued)", splitOutline, ""},
        {"OMITTED", outline, ""},
        {"Omit", script, ""},
        {"OUT OUT", outline, ""},
        {"CONTINUED", script, "CONTINUED"},
        {"out", script, "out"},
        {"SHOUT", script, "SHOUT"},
        {"12.", script, ""},
        {"2.", script, ""},
        {"100.", script, ""},
        {"12A.", script, ""},
        {".", script, ""},
        {"3 FADE OUT.", script, "3 FADE OUT."},
        {"12", script, ""},
        {"3-4", script, ""},
        {"12 12", script, ""},
        {"0-4", script, "0-4"},
        {"A", script, "A"},
        {"-A", script, "-A"},
        {"12.", outline, "12."},
        {"12 12", outline, ""},
        {"12 INT. HOUSE - DAY 12", splitOutline, "INT. HOUSE - DAY"},
        {"12.", splitOutline, "12."},
        {"12 CONTINUED: 12", outline, ""},
        {"12 (CONTINUED) 12", outline, "12 (CONTINUED) 12"},
        {"Converted to PDF by a tool", outline, ""},
        {"convertedtopdf", script, ""},
    };
    for (const CleanupCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Neither a kept nor an emptied line of this table may overwrite the remembered text.
        QString last = QStringLiteral("JOHN");
        EXPECT_EQ(cleaned(c.line, c.mode, last), QString::fromUtf8(c.cleaned));
        EXPECT_EQ(last, QStringLiteral("JOHN"));
    }
}

// A PDF's reader leaves out the page numbers where they stand: on its other lines a number alone is the
// script's text, while the furniture around numbers still goes.
TEST(ScriptLineCleanup, keepsNumbersAloneOfAPdfsPages)
{
    // With the third flag "12." stays in a script and "12 12" in an outline, both of which are
    // emptied without it.
    const Mode pdfScript{false, false, true};
    const Mode pdfOutline{true, false, true};
    const CleanupCase cases[] = {
        {"12,500.", pdfScript, "12,500."},
        {"12.", pdfScript, "12."},
        {"1.0.", pdfScript, "1.0."},
        {"2/5.", pdfScript, "2/5."},
        {"12", pdfScript, "12"},
        {".", pdfScript, "."},
        {"12 12", pdfOutline, "12 12"},
        {"12 OMITTED", pdfScript, ""},
        {"12 CONTINUED: 12", pdfOutline, ""},
        {"12   INT. HOUSE - DAY   12", pdfScript, "INT. HOUSE - DAY"},
    };
    for (const CleanupCase& c : cases) {
        SCOPED_TRACE(c.line);
        QString last = QStringLiteral("JOHN");
        EXPECT_EQ(cleaned(c.line, c.mode, last), QString::fromUtf8(c.cleaned));
    }
}

TEST(ScriptLineCleanup, dropsTheCueRepeatedAfterMore)
{
    // The order of calls is the test: the cue stays after "He turns.", then goes once "(more)" is
    // remembered. An emptied cue leaves "(more)" in place, so the two spellings after it go as
    // well.
    QString last = QStringLiteral("He turns.");
    EXPECT_EQ(cleaned("JOHN (CONT'D)", script, last), QStringLiteral("JOHN (CONT'D)"));
    EXPECT_EQ(cleaned("(more)", script, last), QString());
    EXPECT_EQ(last, QStringLiteral("(more)"));
    EXPECT_EQ(cleaned("JOHN (CONT'D)", script, last), QString());
    EXPECT_EQ(cleaned("JOHN (cont'd)", script, last), QString());
    EXPECT_EQ(cleaned("JOHN (CONT\u2019D)", script, last), QString());
}

} // namespace
