/*
 * Takes the import dialog from its first choices to an imported project, and along the ways in
 * which an import is called off. Pressing Import first settles unsaved changes through the save
 * prompt, then asks the file chooser, and then leaves the import to a deferred action of the main
 * window. The tests follow that path by what was asked of the chooser, whether GlitchTimer is
 * running and whether the dialog is still open. Clicks and closes take effect in the event loop,
 * so settle comes before the checks.
 */
#include "../../mainwindow/ShellFixture.h"

#include "app/FileTypes.h"
#include "app/MsgWindow.h"
#include "app/ReleaseLater.h"
#include "app/SavePrompt.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/picCanvas.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/import/ImportFileChooser.h"
#include "dialogs/import/ImportWindow.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportState.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"
#include "platform/Picture.h"
#include "platform/WindowTimer.h"
#include "project/ProjectLayer.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// The open-file dialog answered with the file of the test's choice, each question noted.
class ChosenFile : public ImportFileChooser
{
public:
    FolderItem chooseImportFile(QWidget*, const FolderItem& folder, const QString& filter) override
    {
        // Folder and filter are joined in one string, so a single comparison covers both, and an
        // empty list proves that no file was asked for.
        asked << folder.AbsolutePath() + QStringLiteral(" | ") + filter;
        return answer;
    }
    FolderItem answer;
    QStringList asked;
};

// File > Import over a real main window, with the layers bound as the program binds them; the save
// prompt, the open-file dialog and the messages are answered without blocking.
class ImportWindowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        FileTypes::declare();
        ProjectLayer::install();
        ImportModule::install();
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        auto fake = std::make_unique<ChosenFile>();
        // The plain pointer is taken before ownership moves away. It stays usable until TearDown
        // replaces the chooser.
        chooser = fake.get();
        ImportFileChooser::setCurrent(std::move(fake));
        // The save prompt is answered without being shown, by default with Cancel. The import
        // dialog itself is shown and control returns at once.
        Methods::setModalShow([this](QWidget& shown) {
            if (auto* prompt = qobject_cast<SavePrompt*>(&shown))
                prompt->ButtonPressed = promptAnswer;
            else
                shown.show();
        });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            messages << box.ExplanationText->text();
            box.Button1->click();
        });
    }

    void TearDown() override
    {
        // The dialog is closed and its pending events are run while the chooser and the message
        // hook are still in place.
        if (ImportWindow::isOpen())
            ImportWindow::instance().close();
        QCoreApplication::processEvents();
        ImportFileChooser::setCurrent(nullptr);
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    ImportWindow& open()
    {
        window->upperLayers().dialogs().showImportWindow();
        QCoreApplication::processEvents();
        return ImportWindow::instance();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Reads the options of the first section in their order on the pane, so the result can be
    // compared as one list.
    static std::vector<bool> optionValues(ImportWindow& dialog)
    {
        std::vector<bool> values;
        for (const auto& item : dialog.upgradeCanvas->Sections.front()->Items)
            values.push_back(item->isOn());
        return values;
    }

    ChosenFile* chooser = nullptr;
    int promptAnswer = SavePrompt::Cancel;
    QStringList messages;
};

TEST_F(ImportWindowTest, opensWithItsFirstChoices)
{
    ImportWindow& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Options"));
    EXPECT_EQ(dialog.FileTypeMenu->currentText(), QStringLiteral("Plain Text"));
    EXPECT_EQ(dialog.EncodingMenu->currentText(), QStringLiteral("UTF-8"));
    EXPECT_TRUE(dialog.EncodingMenu->isEnabled());
    ASSERT_EQ(dialog.upgradeCanvas->Sections.size(), 1U);
    EXPECT_EQ(dialog.upgradeCanvas->Sections.front()->Title, QStringLiteral("Import As..."));
    EXPECT_TRUE(dialog.upgradeCanvas->Sections.front()->Visible);
    // The first and third options start on and the second off; the tests below change them by
    // these positions.
    EXPECT_EQ(optionValues(dialog), (std::vector<bool>{true, false, true}));
    const QImage& header = dialog.headerCanvas->myPic->image();
    EXPECT_EQ(header.pixelColor(0, 0), QColor(15, 145, 224));
    EXPECT_EQ(header.pixelColor(5, 34), QColor(Qt::black));
}

TEST_F(ImportWindowTest, offersTheEncodingForPlainTextOnly)
{
    ImportWindow& dialog = open();
    // Rows 1 to 3 are the other file types. Going back to row 0 enables the encoding again, with
    // UTF-8 still chosen.
    for (int row = 1; row <= 3; ++row) {
        dialog.FileTypeMenu->setCurrentIndex(row);
        EXPECT_FALSE(dialog.EncodingMenu->isEnabled());
    }
    dialog.FileTypeMenu->setCurrentIndex(0);
    EXPECT_TRUE(dialog.EncodingMenu->isEnabled());
    EXPECT_EQ(dialog.EncodingMenu->currentText(), QStringLiteral("UTF-8"));
}

TEST_F(ImportWindowTest, aCancelledSaveAsksForNoFile)
{
    ImportWindow& dialog = open();
    // A modified project makes Import ask about saving first, and promptAnswer is still Cancel.
    // That has to stop everything after it: no file is asked for, no deferred action starts and
    // the dialog stays open for another try.
    Methods::ProjectModified = true;
    dialog.upgradeCanvas->Sections.front()->Items[2]->Value = false;
    dialog.ImportButton->click();
    settle();
    EXPECT_TRUE(chooser->asked.isEmpty());
    EXPECT_FALSE(window->deferredActions().GlitchTimer->isActive());
    EXPECT_FALSE(ImportState::shared().splitImportData);
    EXPECT_TRUE(ImportWindow::isOpen());
}

TEST_F(ImportWindowTest, importsTheChosenFileAndCloses)
{
    const QString documents = SpecialFolder::path(SpecialFolder::Kind::Documents);
    // The folder may not exist yet, and opening the file for writing would then fail.
    QDir().mkpath(documents);
    QFile pilot(documents + QStringLiteral("/Pilot.txt"));
    ASSERT_TRUE(pilot.open(QIODevice::WriteOnly));
    // Two scene headings, each followed by a line of action, should become two steps, so row 1 of
    // the outline holds the second heading.
    pilot.write("INT. HOUSE - DAY\n\nJohn enters.\n\nEXT. GARDEN - NIGHT\n\nBirds sing.\n");
    pilot.close();
    chooser->answer = FolderItem(pilot.fileName());
    ImportWindow& dialog = open();
    // The first two options are swapped from their starting values of on and off.
    dialog.upgradeCanvas->Sections.front()->Items[0]->Value = false;
    dialog.upgradeCanvas->Sections.front()->Items[1]->Value = true;
    // Return on the options pane has to work like a click on Import.
    QTest::keyClick(dialog.upgradeCanvas, Qt::Key_Return);
    settle();
    EXPECT_EQ(chooser->asked, QStringList{documents + QStringLiteral(" | Plain Text File (*.txt)")});
    // Choosing the file just starts the deferred action, so the outline is checked after that has
    // run and its events are settled.
    waitForDeferredAction();
    settle();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(ImportWindow::isOpen());
    EXPECT_EQ(window->OutlineList->ListCount(), 2);
    EXPECT_EQ(window->OutlineList->Cell(1, 1), QStringLiteral("EXT. GARDEN - NIGHT"));
    // The [*] is Qt's placeholder for the modified mark, and windowTitle returns it unreplaced.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Pilot[*]"));
    EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(ImportWindowTest, cancelClosesWithoutImporting)
{
    ImportWindow& dialog = open();
    dialog.CancelButton->click();
    settle();
    EXPECT_FALSE(ImportWindow::isOpen());
    EXPECT_TRUE(chooser->asked.isEmpty());
}

// Return on Import, then Escape before the event loop runs the click: the dialog is closed and asks for
// no file.
TEST_F(ImportWindowTest, anImportClickTheDialogClosedBehindAsksForNoFile)
{
    ImportWindow& dialog = open();
    dialog.ImportButton->click();
    dialog.close();
    // The click is still pending when the dialog closes; it is handled here and must find the
    // dialog gone.
    settle();
    EXPECT_FALSE(ImportWindow::isOpen());
    EXPECT_TRUE(chooser->asked.isEmpty());
    EXPECT_FALSE(window->deferredActions().GlitchTimer->isActive());
}

} // namespace
