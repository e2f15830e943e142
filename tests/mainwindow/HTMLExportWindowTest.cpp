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
        ExportModule::gathered.clear();
        ExportModule::nLines.clear();
        ExportModule::lines = 0;
        ExportModule::gathered.PVArray.clear();
        ExportModule::ExportFile = FolderItem();
        ShellFixture::TearDown();
    }

    // A step title and a scene heading, one line each.
    static void gather()
    {
        auto& gathered = ExportModule::gathered;
        gathered.clear();
        gathered.text = QStringLiteral("Arrival\rint. station - night");
        for (qsizetype p = 0; p < gathered.text.size(); ++p) {
            charProps record;
            record.isLineBreak = p == 0 || gathered.text[p] == paragraphBreak;
            record.setLM(QStringLiteral("0.00"));
            record.setRM(QStringLiteral("0.00"));
            gathered.props << record;
        }
        gathered.props[8].setElement(1);
        gathered.propsCount = gathered.upperBound();
        gathered.stepColorDict.insert(1, QColor(255, 0, 0));
        ExportModule::nLines = {0, 1, 9, static_cast<int>(gathered.text.size()) + 1};
        ExportModule::lines = 2;
    }
};

TEST_F(HtmlExportWindow, PagesTakeTheWindowsTitleFontAndPowerViewKey)
{
    window->stepFields().TitleField->TextFont = QStringLiteral("Liberation Serif");
    window->PVListbox->AddRow(QStringList{
        QStringLiteral("Act One"), QStringLiteral("1"), {}, {}, QStringLiteral("255000000"), {}, {}, {}});
    ExportModule::gathered.setPVDicts();
    ExportModule::exportAction = QStringLiteral("Outline");
    ExportModule::exportDictionary = {};
    for (const char* key : {"title", "key", "powerview"})
        ExportModule::exportDictionary.setValue(QLatin1String(key), true);
    ExportModule::ExportFile = FolderItem(root + QStringLiteral("/Story.html"));
    gather();

    HTMLRun run;
    HTMLModule::buildHTML(run, QStringLiteral("Story"));

    ASSERT_EQ(run.htmlPages.size(), 1);
    const QString text = run.htmlPages.first();
    EXPECT_TRUE(
        text.contains(QStringLiteral(".title    {font-size:  %1pt; font-family: Liberation Serif, Arial")
                          .arg(ExportModule::exportSize - 2)));
    const HtmlDocument page(text);
    EXPECT_EQ(page.values("//table[@class='pv']//td[@bgcolor='#FFFFFF']"),
              QStringList{QStringLiteral("Act One")});
    EXPECT_EQ(page.values("//table[@class='pv']//td[@width='60']/@bgcolor"),
              QStringList{QStringLiteral("#FF0000")});
}

TEST_F(HtmlExportWindow, AScriptInScriptModeHasItsSceneHeadingsInCapitals)
{
    window->scriptPage().ScriptField->ScriptFormat = true;
    ExportModule::exportAction = QStringLiteral("Script");
    ExportModule::exportDictionary = {};
    // The wizard marks every HTML export so, and the script's indent columns are filled for it.
    for (const char* key : {"content", "html"})
        ExportModule::exportDictionary.setValue(QLatin1String(key), true);
    ExportModule::ExportFile = FolderItem(root + QStringLiteral("/Story.html"));
    gather();

    HTMLRun run;
    HTMLModule::buildHTML(run, QStringLiteral("Story"));

    const QString text = run.htmlPages.value(0);
    EXPECT_TRUE(text.contains(QStringLiteral("INT. STATION - NIGHT")));
    EXPECT_TRUE(text.contains(QStringLiteral("Arrival")));
}

} // namespace
