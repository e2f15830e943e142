#include "WriterSession.h"

#include "controls/PreferencePane.h"
#include "dialogs/import/ImportFileChooser.h"
#include "dialogs/import/ImportWindow.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>

// A screenplay written elsewhere comes in through File > Import and becomes a new project.

namespace {

// The open-file dialog answered with one file.
class ChosenFile : public ImportFileChooser
{
public:
    explicit ChosenFile(QString path) : path(std::move(path)) {}
    FolderItem chooseImportFile(QWidget*, const FolderItem&, const QString&) override
    {
        return FolderItem(path);
    }

private:
    QString path;
};

bool isImportDialog(QWidget& modal)
{
    return qobject_cast<ImportWindow*>(&modal) != nullptr;
}

} // namespace

WRITER_SCENARIO(Import, aLinuxTextScreenplayBecomesANewScript)
{
    const QString pilot = documents() + QStringLiteral("/Pilot.txt");
    QFile file(pilot);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FADE IN:\n\nINT. HOUSE - DAY\n\nJohn enters.\n\n                    JOHN\n"
               "          Hello there.\n\nEXT. GARDEN - NIGHT\n\nBirds sing.\n");
    file.close();
    ImportFileChooser::setCurrent(std::make_unique<ChosenFile>(pilot));
    answerModal(QStringLiteral("the import options"), isImportDialog, [this](QWidget& modal) {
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
    ImportFileChooser::setCurrent(nullptr);
}
