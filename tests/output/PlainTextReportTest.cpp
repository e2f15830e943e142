#include "output/PlainTextReport.h"

#include "HtmlExportFixture.h"
#include "app/MethodsState.h"

namespace {

const QChar CR(13);

class PlainText : public HtmlExport
{
protected:
    void SetUp() override
    {
        HtmlExport::SetUp();
        Methods::ProjectTitle = QStringLiteral("T");
        Methods::Author = QStringLiteral("A");
        Methods::CurrentDate = QStringLiteral("3/14/12");
        Methods::CreationDate.clear();
        Methods::Copyright = QStringLiteral("(c) A");
        window->script.elementDict.setValue(QStringLiteral("GeneralLM"), QStringLiteral("1.00"));
    }
};

TEST_F(PlainText, TheHeaderLineFillsItsTags)
{
    struct Case
    {
        const char* kind;
        const char* title;
        QString stored;
        bool layout;
        QString line;
    };
    const QString scriptLine = QStringLiteral("T Script by A \u00A9 3/14/12");
    const Case cases[] = {
        {"Outline", "T", "<Page>.A<Page>B<Page X of Y>C", false, "ABC"},
        {"Outline", "T", "<Title>/<Author>/<Current Date>/<Creation Date>/<Copyright>", false,
         "T/A/3/14/12//(c) A"},
        {"Notes", "  ", "<Title>", false, "Untitled Project"},
        {"Notes", " T ", "<Title>", false, " T "},
        {"Outline", "T", "<Page>.", true, ""},
        {"Script", "T", "<Page>.", false, scriptLine},
        {"Script", "T", "<Page>.", true, QString(9, u' ') + scriptLine},
        {"Script", "T", scriptLine, true, scriptLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        choose(c.kind, {});
        Methods::ProjectTitle = QLatin1String(c.title);
        EXPECT_EQ(PlainTextReport::headerLine(c.stored, c.layout), c.line);
    }
}

TEST_F(PlainText, OneLineAParagraphWithoutTheLayout)
{
    choose("Script", {});
    gather({{QStringLiteral("int. room"), 1},
            {QStringLiteral("Walks."), 2},
            {QString()},
            {QStringLiteral("sam"), 3}});
    EXPECT_EQ(PlainTextReport::reportLines(false, true), QStringLiteral("INT. ROOM\nWalks.\n\nSAM"));
    EXPECT_EQ(PlainTextReport::reportLines(false, false), QStringLiteral("int. room\nWalks.\n\nsam"));
}

// A single-spaced A, a double-spaced B of three lines with one line before it, a single-spaced C.
TEST_F(PlainText, SpaceBeforeAndDoubleSpacingBecomeEmptyLines)
{
    choose("Script", {});
    gather({{QStringLiteral("A"), 2}, {QStringLiteral("b1b2b3"), 2, 0, 1, 2}, {QStringLiteral("C"), 2}});
    for (const int brk : {1, 2, 9})
        style(brk, brk, [](charProps& r) { r.LM = QStringLiteral("0.01"); });
    ExportModule::nLines = {0, 1, 3, 5, 7, 10, 11};
    ExportModule::lines = 5;
    EXPECT_EQ(PlainTextReport::reportLines(true, false), QStringLiteral("A\n\n\nb1\n\nb2\n\nb3\nC"));
}

} // namespace
