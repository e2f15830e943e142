/*
 * Builds a small export job against a live main window and checks the HTML page that buildHTML()
 * leaves in run.htmlPages. Both tests first set state on the window's own widgets, then fill the
 * job's action, options and target file, and call gather() for the text last before the run. One
 * reads back the title font and the coloured key cells, the other the capitals that Script Mode
 * gives a scene heading.
 */
#include "../output/HtmlDocument.h"
#include "ShellFixture.h"
#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/HTMLModule.h"
#include "undo/UndoableListbox.h"

namespace {

// The HTML writer over the real main window: the step title field's font, the PowerView list and the
// script field's Script Mode come from the window the program registers.
class HtmlExportWindow : public ShellFixture
{
protected:
    void TearDown() override
    {
        // The job is emptied first, while the base fixture's state is still up.
        job.gathered.clear();
        job.nLines.clear();
        job.lines = 0;
        job.gathered.PVArray.clear();
        job.ExportFile = FolderItem();
        ShellFixture::TearDown();
    }

    // A step title and a scene heading, one line each.
    void gather()
    {
        auto& gathered = job.gathered;
        gathered.clear();
        gathered.text = QStringLiteral("Arrival\rint. station - night");
        for (qsizetype p = 0; p < gathered.text.size(); ++p) {
            charProps record;
            // The flag falls on the first character and on the paragraph break itself, here
            // indexes 0 and 7.
            record.isLineBreak = p == 0 || gathered.text[p] == paragraphBreak;
            record.setLM(QStringLiteral("0.00"));
            record.setRM(QStringLiteral("0.00"));
            gathered.props << record;
        }
        // Index 8 is the first character after "Arrival" and its break, so the element is set on
        // the record that opens the heading.
        gathered.props[8].setElement(1);
        gathered.propsCount = gathered.upperBound();
        gathered.stepColorDict.insert(1, QColor(255, 0, 0));
        job.nLines = {0, 1, 9, static_cast<int>(gathered.text.size()) + 1};
        job.lines = 2;
    }
    ExportJob job;
};

TEST_F(HtmlExportWindow, PagesTakeTheWindowsTitleFontAndPowerViewKey)
{
    window->stepFields().TitleField->TextFont = QStringLiteral("Liberation Serif");
    // The colour is nine digits, three per channel: 255000000 is red 255, green 0, blue 0, hence
    // the #FF0000 expected in the key cell.
    window->PVListbox->AddRow(QStringList{
        QStringLiteral("Act One"), QStringLiteral("1"), {}, {}, QStringLiteral("255000000"), {}, {}, {}});
    job.gathered.setPVDicts();
    job.gathered.action = QStringLiteral("Outline");
    job.gathered.options = {};
    for (const char* key : {"title", "key", "powerview"})
        job.gathered.options.setValue(QLatin1String(key), true);
    job.ExportFile = FolderItem(root + QStringLiteral("/Story.html"));
    // gather() starts with gathered.clear(), so the action, options and PowerView data set above
    // have to outlast that call.
    gather();

    HTMLRun run{job};
    HTMLModule::buildHTML(run, QStringLiteral("Story"));

    ASSERT_EQ(run.htmlPages.size(), 1);
    const QString text = run.htmlPages.first();
    EXPECT_TRUE(
        text.contains(QStringLiteral(".title    {font-size:  %1pt; font-family: Liberation Serif, Arial")
                          .arg(job.exportSize - 2)));
    const HtmlDocument page(text);
    EXPECT_EQ(page.values("//table[@class='pv']//td[@bgcolor='#FFFFFF']"),
              QStringList{QStringLiteral("Act One")});
    EXPECT_EQ(page.values("//table[@class='pv']//td[@width='60']/@bgcolor"),
              QStringList{QStringLiteral("#FF0000")});
}

TEST_F(HtmlExportWindow, AScriptInScriptModeHasItsSceneHeadingsInCapitals)
{
    window->scriptPage().ScriptField->ScriptFormat = true;
    job.gathered.action = QStringLiteral("Script");
    job.gathered.options = {};
    // The wizard marks every HTML export so, and the script's indent columns are filled for it.
    for (const char* key : {"content", "html"})
        job.gathered.options.setValue(QLatin1String(key), true);
    job.ExportFile = FolderItem(root + QStringLiteral("/Story.html"));
    gather();

    HTMLRun run{job};
    HTMLModule::buildHTML(run, QStringLiteral("Story"));

    // value(0) gives an empty string when there is no page, so the test then fails on the texts
    // instead of reading out of range.
    const QString text = run.htmlPages.value(0);
    EXPECT_TRUE(text.contains(QStringLiteral("INT. STATION - NIGHT")));
    EXPECT_TRUE(text.contains(QStringLiteral("Arrival")));
}

} // namespace
