#include "HtmlExportFixture.h"

namespace {

struct PadCase
{
    const char* name;
    int element;
    int alignment;
    int lineNumber;
    int columns;
};

class PadLine : public HtmlExport
{
};

// Inch margins on a Letter page, 8 pixels a column: the left margin is 9 columns, the text 32 pixels wide.
TEST_F(PadLine, TheIndentPlacesTheLineByItsParagraph)
{
    const PadCase cases[] = {
        {"left", 2, 0, 2, 9},
        {"centred, the half pixel lost", 6, 1, 2, 36},
        {"right, rounded", 6, 2, 2, 64},
        {"first line of a parenthetical", 4, 0, 2, 9},
        {"later line of a parenthetical", 4, 0, 3, 10},
        {"later line of a centred parenthetical", 4, 1, 3, 36},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.name);
        gather({{QStringLiteral("x")}, {QStringLiteral("abcd"), c.element, c.alignment}});
        style(2, 2, [](charProps& r) {
            r.LM = QStringLiteral("1.00");
            r.RM = QStringLiteral("1.00");
            r.linenum = 1;
        });
        EXPECT_EQ(ExportModule::padLine(QStringLiteral("abcd  "), c.lineNumber, 3, 2),
                  QString(c.columns, QChar(u' ')) + QStringLiteral("abcd  "));
        choose("Script", {QStringLiteral("html")});
        EXPECT_EQ(ExportModule::padLine(QStringLiteral("abcd\r"), c.lineNumber, 3, 2),
                  QString(c.columns, QChar(0)) + QStringLiteral("abcd\r"));
        choose("Script", {});
    }
}

TEST_F(PadLine, NoWidthsMeasuredGiveNoIndent)
{
    gather({{QStringLiteral("x")}, {QStringLiteral("abcd"), 2}});
    style(2, 2, [](charProps& r) { r.LM = QStringLiteral("1.00"); });
    ExportModule::spaceWidth = 0;
    EXPECT_EQ(ExportModule::padLine(QStringLiteral("abcd"), 2, 3, 2), QStringLiteral("abcd"));
}

} // namespace
