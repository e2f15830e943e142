/*
 * Checks what ExportModule::padLine puts around one wrapped line: the indent in front of it and
 * the scene number on either side. Characters and columns are both 8 pixels wide here, so the
 * expected column counts can be worked out by hand. A test gathers a paragraph and its format into
 * the shared job, then passes padLine the line's text, its line number, the text position where it
 * starts and the position of the break record that formats it.
 */
#include "HtmlExportFixture.h"

namespace {

const QChar CR(13);

// A fixed-pitch font of 8 pixels a character in every style, 8 pixels a column, on a Letter page.
class PadLine : public HtmlExport
{
protected:
    void SetUp() override
    {
        HtmlExport::SetUp();
        // The widths are set after the base SetUp has run, so nothing it does can replace them.
        job.exportWidths.reset([](const QString&, int) { return 8; });
        // Code 0 is left out: the loop appends one width per style for the codes 1 to tableSize -
        // 1.
        for (int code = 1; code < WidthTables::tableSize; ++code)
            for (int style = 0; style < 4; ++style)
                job.exportWidths.append(style, 8);
        job.exportSceneNumbers = false;
        job.exportSceneNumberLeft = false;
        job.exportSceneNumberRight = false;
        job.sceneNumbers.clear();
    }

    void TearDown() override
    {
        job.sceneNumbers.clear();
        HtmlExport::TearDown();
    }

    // "x", then the paragraph "abcd" whose break record (position 2) carries the format; the line
    // "abcd" starts at 3.
    void paragraph(int element, int alignment, const QString& lm, int linenum = 1)
    {
        gather({{QStringLiteral("x")}, {QStringLiteral("abcd"), element, alignment}});
        style(2, 2, [&](charProps& r) {
            r.setLM(lm);
            r.setRM(QStringLiteral("1.00"));
            r.linenum = linenum;
        });
    }

    // The scene heading at position 2 is the given scene of a Script export with numbers on the sides.
    void numberedScene(int scene, bool left, bool right)
    {
        choose("Script", {});
        job.exportSceneNumbers = true;
        job.exportSceneNumberLeft = left;
        job.exportSceneNumberRight = right;
        // The index is the scene number and the value is the position of the heading's break
        // record. For scene 7 the list has 8 entries: 0, six times -1, then 2.
        job.sceneNumbers = QList<int>(scene + 1, -1);
        job.sceneNumbers[0] = 0;
        job.sceneNumbers[scene] = 2;
    }
};

// Inch margins (72 pixels) unless the case says otherwise; "abcd" is 32 pixels wide.
TEST_F(PadLine, TheIndentPlacesTheLineByItsParagraph)
{
    // Alignment 0 is left, 1 centred, 2 right and 3 full-justified. Left gives 72 / 8 = 9 columns.
    // Right gives 612 - 72 - 32 = 508 pixels, or 63.5 columns, rounded to 64. A later line of a
    // parenthetical stands one column further in, unless it is centred.
    struct Case
    {
        const char* name;
        int element;
        int alignment;
        int lineNumber;
        const char* lm;
        int spaceWidth;
        int columns;
    };
    // In the 1.02 case the left margin is 73 pixels, so the line starts at (73 + 540 - 32) / 2 =
    // 290.5. Cut to 290, that is 41.4 columns of 7 pixels and gives 41; the uncut value would be
    // 41.5 and round to 42.
    const Case cases[] = {
        {"left", 2, 0, 2, "1.00", 8, 9},
        {"right, rounded half away from zero", 6, 2, 2, "1.00", 8, 64},
        {"centred: 290.5 pixels lose the half before 7-pixel columns", 2, 1, 2, "1.02", 7, 41},
        {"centred parenthetical gets no bracket", 4, 1, 3, "1.00", 8, 36},
        {"first line of a parenthetical", 4, 0, 2, "1.00", 8, 9},
        {"later line of a parenthetical", 4, 0, 3, "1.00", 8, 10},
        {"later line of a full-justified parenthetical", 4, 3, 3, "1.00", 8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        job.spaceWidth = c.spaceWidth;
        paragraph(c.element, c.alignment, QLatin1String(c.lm));
        choose("Script", {});
        // The trailing blanks stay in the result but are not measured. If they were, the
        // right-aligned line would be 48 pixels wide and start at column 62 instead of 64.
        EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd  "), c.lineNumber, 3, 2),
                  QString(c.columns, QChar(u' ')) + QStringLiteral("abcd  "));
        choose("Script", {QStringLiteral("html")});
        // For html the indent consists of null characters instead of blanks, and the closing
        // return adds no width.
        EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd") + CR, c.lineNumber, 3, 2),
                  QString(c.columns, QChar(0)) + QStringLiteral("abcd") + CR);
    }
}

TEST_F(PadLine, SceneNumbersStandInTheMargins)
{
    struct Case
    {
        const char* lm;
        int scene;
        QString left;
    };
    const QString s = QStringLiteral(" ");
    // An indent of 1.33 inches is 12 columns, and the number stands inside them: 4 + 1 + 7, or 4 +
    // 2 + 6 for two digits. Scene 1000 takes 4 + 4 + 5 = 13, one more than the plain indent. At
    // 0.56 inches there are 5 columns, 1 + 1 + 3. The single column at 0.11 stays blank without a
    // number, and 0.01 gives no column.
    const Case cases[] = {
        {"1.33", 7, s.repeated(4) + "7" + s.repeated(7)},
        {"1.33", 42, s.repeated(4) + "42" + s.repeated(6)},
        {"1.33", 1000, s.repeated(4) + "1000" + s.repeated(5)},
        {"0.56", 7, s + "7" + s.repeated(3)},
        {"0.11", 7, s},
        {"0.01", 7, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.toStdString());
        paragraph(1, 0, QLatin1String(c.lm));
        numberedScene(c.scene, true, false);
        EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd"), 2, 3, 2),
                  c.left + QStringLiteral("abcd"));
    }
}

TEST_F(PadLine, TheRightNumberStandsFiveColumnsPastTheMargin)
{
    paragraph(1, 0, QStringLiteral("1.33"));
    numberedScene(7, false, true);
    // The right margin's column is 67.5, rounded to 68; five more make 73, and 12 + 4 columns are taken.
    const QString indent(12, QChar(u' '));
    // The plain form has 58 blanks before the number, one more than the 73 - 16 = 57 of the html
    // form below.
    EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd"), 2, 3, 2),
              indent + QStringLiteral("abcd") + QString(58, QChar(u' ')) + u'7');
    // With the indent this line reaches column 92, beyond column 73 where the number would stand.
    const QString longLine(80, QChar(u'a'));
    EXPECT_EQ(ExportModule::padLine(job, longLine, 2, 3, 2), indent + longLine + QStringLiteral(" 7"))
        << "a line past the column still gets one blank";
    job.gathered.options.setValue(QStringLiteral("html"), true);
    // Only the left indent is made of null characters in html; the gap before the right number is
    // ordinary blanks.
    const QString fill(12, QChar(0));
    EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd") + CR, 2, 3, 2),
              fill + QStringLiteral("abcd") + QString(57, QChar(u' ')) + u'7' + CR)
        << "the closing return follows the number";
    EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd"), 2, 3, 2),
              fill + QStringLiteral("abcd") + QString(57, QChar(u' ')) + u'7');
}

TEST_F(PadLine, OnlyTheFirstLineOfAScriptsHeadingIsNumbered)
{
    paragraph(1, 0, QStringLiteral("1.33"));
    numberedScene(7, true, false);
    const QString plain = QString(12, QChar(u' ')) + QStringLiteral("cd");
    // This line starts at position 5 but names the same break record at 2, so the scene would
    // match; being a later line is what keeps the number away.
    EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("cd"), 3, 5, 2), plain) << "a heading's second line";
    choose("Outline", {});
    EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd"), 2, 3, 2),
              QString(12, QChar(u' ')) + QStringLiteral("abcd"));

    // A text that opens with an empty paragraph: the heading on line 2 is scene 2, as the script view has it.
    gather({{QString()}, {QStringLiteral("abcd"), 1}});
    style(1, 1, [](charProps& r) { r.setLM(QStringLiteral("1.33")); });
    numberedScene(1, true, false);
    // Entries 1 and 2 both hold position 1, the break in front of the heading. The higher scene
    // has to win, so the line shows 2.
    job.sceneNumbers = {0, 1, 1};
    EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd"), 2, 2, 1),
              QString(4, QChar(u' ')) + u'2' + QString(7, QChar(u' ')) + QStringLiteral("abcd"));
}

TEST_F(PadLine, NoWidthsMeasuredGiveNoIndent)
{
    paragraph(2, 0, QStringLiteral("1.00"));
    // The column count is pixels divided by spaceWidth, so a width of zero must not reach the
    // division; the line comes back unchanged.
    job.spaceWidth = 0;
    EXPECT_EQ(ExportModule::padLine(job, QStringLiteral("abcd"), 2, 3, 2), QStringLiteral("abcd"));
}

} // namespace
