/*
 * Checks what PrintModule::updateSettings() copies into a print job for each kind, using a bare
 * PrintRun without a wizard. SetUp() gives the source fields different fonts and sizes, and the
 * header and footer preferences different numbers, so a value taken from the wrong place shows up.
 */
#include "OutputWizardFixture.h"

#include "editor/CanvasField.h"
#include "output/PrintModule.h"

namespace {

class PrintSettings : public OutputWizards
{
protected:
    void SetUp() override
    {
        OutputWizards::SetUp();
        setFont(*window->scriptPage().ScriptField, "Courier Prime", 12);
        setFont(*window->stepFields().TitleField, "Arial", 14);
        setFont(*window->stepFields().NotesField, "Times", 11);
        setFont(*window->storyTaskPanel().STTitleField, "Verdana", 16);
        setFont(*window->titlePagePanel().TPField, "Georgia", 20);
        CanvasField& script = *window->scriptPage().ScriptField;
        script.PageWidth = 595;
        script.PageHeight = 842;
        // The four margins all differ, so that mixed-up sides would be noticed.
        script.LeftMargin = 108;
        script.RightMargin = 72;
        script.TopMargin = 60;
        script.BottomMargin = 50;
        for (const char* kind : {"Outline", "Script", "Notes"}) {
            const QString name = QLatin1String(kind);
            // For Script this gives header values 6, 60 and 61 and footer values 7, 62 and 63, so
            // no two of its preferences are the same.
            const int base = name.size();
            prefs().PutInteger(name + QStringLiteral("HFontSize"), base);
            prefs().PutInteger(name + QStringLiteral("HLM"), base * 10);
            prefs().PutInteger(name + QStringLiteral("HRM"), base * 10 + 1);
            prefs().PutInteger(name + QStringLiteral("FFontSize"), base + 1);
            prefs().PutInteger(name + QStringLiteral("FLM"), base * 10 + 2);
            prefs().PutInteger(name + QStringLiteral("FRM"), base * 10 + 3);
        }
    }

    static void setFont(CanvasField& field, const char* font, int size)
    {
        field.TextFont = QLatin1String(font);
        field.TextSize = size;
    }
};

} // namespace

// Outline, Script and Notes take their header and footer sizes from the preferences. Profile, Arc,
// Tasks and Spotlight use the print size and the page's side margins for the header and leave the
// footer size alone. The last kind keeps its font and header values, yet still gets the page and
// the title page font.
TEST_F(PrintSettings, eachKindTakesItsFontAndHeaderWithTheScriptsPage)
{
    struct KindCase
    {
        const char* kind;
        const char* font;
        int size, hSize, hLM, hRM, fSize;
    };
    // The outline kinds' preferences hold the kind's name length (7, 6, 5) and tens of it.
    const KindCase cases[] = {
        {"Outline", "Arial", 14, 7, 70, 71, 8},
        {"Script", "Courier Prime", 12, 6, 60, 61, 7},
        {"Notes", "Times", 11, 5, 50, 51, 6},
        {"Profile", "Arial", 14, 14, 108, 72, 99},
        {"Arc", "Arial", 14, 14, 108, 72, 99},
        {"Tasks", "Verdana", 16, 16, 108, 72, 99},
        {"Spotlight", "Courier Prime", 12, 12, 108, 72, 99},
        {"ZeruDezeri", "kept", 1, 99, 99, 99, 99},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        PrintRun run;
        run.gathered.action = QLatin1String(c.kind);
        run.printFont = QStringLiteral("kept");
        run.printSize = 1;
        // 99 is none of the values set up above, so a 99 in the table means that the call left the
        // value as it was.
        run.hSize = run.hLM = run.hRM = run.fSize = 99;
        PrintModule::updateSettings(run, false);
        EXPECT_EQ(run.printFont, QLatin1String(c.font));
        EXPECT_EQ(run.printSize, c.size);
        EXPECT_EQ(run.titlePageFont, QStringLiteral("Georgia"));
        EXPECT_EQ(run.titlePageSize, 20);
        EXPECT_EQ(run.pageWidth, 595);
        EXPECT_EQ(run.pageHeight, 842);
        EXPECT_EQ(run.leftMargin, 108);
        EXPECT_EQ(run.rightMargin, 72);
        EXPECT_EQ(run.topMargin, 60);
        EXPECT_EQ(run.bottomMargin, 50);
        EXPECT_EQ(run.hSize, c.hSize);
        EXPECT_EQ(run.hLM, c.hLM);
        EXPECT_EQ(run.hRM, c.hRM);
        EXPECT_EQ(run.fSize, c.fSize);
    }
}
