#include "ChosenImportFile.h"
#include "WriterSession.h"

#include "controls/PanelTabClass.h"
#include "controls/PreferencePane.h"
#include "controls/pTabClass.h"
#include "dialogs/import/ImportWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/commands/CommandSurface.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>

// A screenplay written elsewhere comes in through File > Import and becomes a new project.

namespace {

// The writer imports a text file as a new script, the import options answered with "New Script".
class ImportSession : public WriterSession
{
protected:
    void importAsNewScript(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ImportFileChooser::setCurrent(std::make_unique<ChosenImportFile>(path));
        answerModal(
            QStringLiteral("the import options"),
            [](QWidget& modal) { return qobject_cast<ImportWindow*>(&modal) != nullptr; },
            [this](QWidget& modal) {
                auto& dialog = static_cast<ImportWindow&>(modal);
                EXPECT_EQ(dialog.EncodingMenu->currentText(), QStringLiteral("UTF-8"));
                // "New Script", the second option below the section's header.
                click(*dialog.upgradeCanvas, QPoint(40, 22 + 50 + 25));
                click(*dialog.ImportButton);
            });
        ASSERT_TRUE(choose(QStringLiteral("FileImport")));
        EXPECT_TRUE(waitUntil([] { return !ImportWindow::isOpen(); }));
        settle();
        EXPECT_TRUE(modalsAnswered());
        ImportFileChooser::setCurrent(nullptr);
    }
};

} // namespace

WRITER_SCENARIO_OF(ImportSession, Import, aLinuxTextScreenplayBecomesANewScript)
{
    importAsNewScript(documents() + QStringLiteral("/Pilot.txt"),
                      "FADE IN:\n\nINT. HOUSE - DAY\n\nJohn enters.\n\n                    JOHN\n"
                      "          Hello there.\n\nEXT. GARDEN - NIGHT\n\nBirds sing.\n");
    const UndoableListbox& steps = *window().OutlineList;
    // One step per scene heading, and the opening line's own step before them.
    ASSERT_EQ(steps.ListCount(), 3);
    EXPECT_EQ(steps.Cell(0, 1), QStringLiteral("FADE IN:"));
    EXPECT_EQ(steps.Cell(1, 1), QStringLiteral("INT. HOUSE - DAY"));
    EXPECT_EQ(steps.Cell(1, 6), QStringLiteral("INT. HOUSE - DAY\rJohn enters.\rJOHN\rHello there."));
    EXPECT_EQ(steps.Cell(2, 1), QStringLiteral("EXT. GARDEN - NIGHT"));
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Pilot"));
    EXPECT_EQ(window().TabsPanel->currentIndex(), OutlinePages::script);
    EXPECT_EQ(window().characterPanel().CharacterList->ListCount(), 1);
    EXPECT_EQ(window().characterPanel().CharacterList->Cell(0, 0), QStringLiteral("John"));
}

// A script imported while the script view shows the full script: the script tab, the page shown and the
// field's text agree on the view the import leaves.
WRITER_SCENARIO_OF(ImportSession, Import, overAFullScriptShowsAsTheScriptTabSays)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. BARN - DAY"));
    ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
    settle();
    PanelTabClass& tabs = *w.commandSurface().panelToolbar;
    ASSERT_EQ(tabs.Tabs.at(OutlinePages::script)->Text, QStringLiteral("Full Script"));
    saveAs(documents() + QStringLiteral("/Draft.slp"));

    importAsNewScript(documents() + QStringLiteral("/Pilot.txt"),
                      "INT. HOUSE - DAY\n\nJohn enters.\n\nEXT. GARDEN - NIGHT\n\nBirds sing.\n");
    ASSERT_EQ(w.OutlineList->ListCount(), 2);
    const CanvasField& script = *w.scriptPage().ScriptField;
    const bool full = script.FullContentMode;
    EXPECT_EQ(tabs.Tabs.at(OutlinePages::script)->Text,
              full ? QStringLiteral("Full Script") : QStringLiteral("Script"));
    EXPECT_EQ(script.Text().contains(QStringLiteral("GARDEN")), full) << script.Text().toStdString();
    EXPECT_EQ(w.TabsPanel->currentIndex(), OutlinePages::script);
}
