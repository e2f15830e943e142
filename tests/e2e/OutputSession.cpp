/*
 * Walks the export wizard and the import dialog with clicks and keys, and returns the message box
 * text a run ended in. The two long methods put a scripted file choice in place, register answers
 * for the dialogs in the order they open, and only then choose the menu command. Options are hit
 * at pixel positions worked out from their row, so the clicks depend on the panes' item height
 * and, for import, on the order of the options.
 */
#include "OutputSession.h"

#include "ChosenImportFile.h"

#include "app/MsgWindow.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/PreferencePaneSection.h"
#include "dialogs/import/ImportFileChooser.h"
#include "dialogs/import/ImportWindow.h"
#include "dialogs/output/ExportWindow.h"
#include "output/ExportModule.h"
#include "platform/Listbox.h"
#include "support/ScriptedOutputDesktop.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// An item of a pane's first section is 50 pixels high, below the section's header.
constexpr int itemHeight = 50;
// The middle of a selection list's check box column.
constexpr int checkBoxX = 12;
// No kind has more pages than this before its output runs.
constexpr int mostPages = 6;

bool isImportDialog(QWidget& modal)
{
    return qobject_cast<ImportWindow*>(&modal) != nullptr;
}

// The row of the first section's item of that name, or -1.
int itemRow(const PreferencePane& pane, const QString& name)
{
    // front() on an empty list is undefined, so a pane without sections is answered here.
    if (pane.Sections.empty())
        return -1;
    const auto& items = pane.Sections.front()->Items;
    for (size_t row = 0; row < items.size(); ++row)
        if (items[row]->Name == name)
            return static_cast<int>(row);
    return -1;
}

} // namespace

bool OutputSession::isExportWizard(QWidget& modal)
{
    return qobject_cast<ExportWindow*>(&modal) != nullptr;
}

bool OutputSession::isChooser(QWidget& modal)
{
    return qobject_cast<QFileDialog*>(&modal) != nullptr;
}

void OutputSession::chooseFormat(ExportWindow& wizard, const QString& format)
{
    // The format is found by name, so its place in the list may change. Row 2, for instance, is
    // clicked at 2 * 50 + 25 = 125 pixels below the header, the middle of the third item; the last
    // assertion confirms that the click chose it.
    const int row = itemRow(*wizard.formatCanvas, format);
    ASSERT_GE(row, 0) << "the wizard offers no format " << format.toStdString();
    click(*wizard.formatCanvas,
          QPoint(120, PreferencePaneSection::headerHeight + row * itemHeight + itemHeight / 2));
    ASSERT_TRUE(wizard.formatCanvas->Sections.front()->Items.at(size_t(row))->isOn());
}

// A list that starts with nothing ticked (the characters) gets its first row ticked first.
void OutputSession::nextPage(OutputWizard& wizard)
{
    // A page without a list gives null here. An empty list is left alone, since it has no row 0 to
    // tick.
    Listbox* list = wizard.shownList();
    if (list && list->ListCount() > 0 && !wizard.nextAllowed())
        clickCheckBox(*list, 0);
    click(*wizard.NextButton);
}

void OutputSession::walkToExport(ExportWindow& wizard, const QString& format)
{
    click(*wizard.ScriptRadioButton);
    chooseFormat(wizard, format);
    // The button's caption tells where the walk is: it stops reading "&Next" on the last page.
    // Export itself is left unclicked for the caller.
    while (wizard.NextButton->text() == QLatin1String("&Next"))
        nextPage(wizard);
    ASSERT_EQ(wizard.NextButton->text(), QStringLiteral("&Export"));
}

void OutputSession::clickCheckBox(Listbox& list, int row)
{
    // Scrolling comes first because visualItemRect() gives viewport coordinates, which change with
    // the scroll position.
    list.scrollToItem(list.topLevelItem(row));
    click(*list.viewport(), QPoint(checkBoxX, list.visualItemRect(list.topLevelItem(row)).center().y()));
}

OutputSession::Told OutputSession::exportThroughWizard(QRadioButton* OutputWizard::*kind,
                                                       const QString& format, const QString& path,
                                                       const std::function<bool()>& ranSilently,
                                                       const std::function<void(OutputWizard&)>& onEachPage)
{
    // Stays empty when ranSilently is given, as no message box is then expected.
    Told told;
    const ScopedOutputDesktop desktop;
    desktop->savePath = [path](const QString&, const QString&) { return path; };
    answerModal(QStringLiteral("the export wizard"), isExportWizard, [&, kind](QWidget& modal) {
        auto& wizard = static_cast<ExportWindow&>(modal);
        // The kind goes before the format, because the formats offered depend on it.
        click(*(wizard.*kind));
        chooseFormat(wizard, format);
        // The caller's choices are made before nextPage() looks at the list, so its automatic tick
        // of the first row happens only if Next is still not allowed.
        const auto next = [&] {
            if (onEachPage)
                onEachPage(wizard);
            nextPage(wizard);
        };
        // The bound ends the loop if the caption never changes, and the assertion below then fails
        // instead of the test hanging. With two "&Next" pages the loop runs twice and the call
        // after it clicks Export, so onEachPage sees three pages.
        for (int page = 0; page < mostPages && wizard.NextButton->text() == QLatin1String("&Next"); ++page)
            next();
        ASSERT_EQ(wizard.NextButton->text(), QStringLiteral("&Export"));
        next();
        // Nothing modal opens over the wizard, so the writer closes it once the run has ended.
        if (ranSilently) {
            EXPECT_TRUE(waitUntil(ranSilently));
            click(*wizard.ClosePushButton);
        }
    });
    // A run with a message needs two further answers: one for the box, then one for the wizard,
    // which is in front again once the box is closed.
    if (!ranSilently) {
        answerModal(
            QStringLiteral("the export's message"),
            [](QWidget& modal) { return qobject_cast<MsgWindow*>(&modal); },
            [&told](QWidget& modal) {
                auto& box = static_cast<MsgWindow&>(modal);
                told = {box.TitleText->text(), box.ExplanationText->text()};
                QTest::mouseClick(box.Button1, Qt::LeftButton);
            });
        answerModal(QStringLiteral("the export wizard, still open"), isExportWizard,
                    [this](QWidget& modal) { click(*static_cast<ExportWindow&>(modal).ClosePushButton); });
    }
    EXPECT_TRUE(choose(QStringLiteral("FileExport")));
    EXPECT_TRUE(waitUntil([] { return !ExportWindow::exists(); }));
    settle();
    EXPECT_TRUE(modalsAnswered());
    return told;
}

OutputSession::Told OutputSession::importThroughDialog(const QString& path, int fileTypeRow,
                                                       bool discardChanges, bool splitIntoSteps)
{
    Told told;
    // Set before the menu command so that the import finds this choice, and taken out again at the
    // end so that it does not carry over to a later import.
    ImportFileChooser::setCurrent(std::make_unique<ChosenImportFile>(path));
    answerModal(QStringLiteral("the import options"), isImportDialog, [=, this](QWidget& modal) {
        auto& dialog = static_cast<ImportWindow&>(modal);
        // Home goes to row 0 whatever was selected before, so the number of Downs equals the row:
        // two for row 2.
        QTest::keyClick(dialog.FileTypeMenu, Qt::Key_Home);
        for (int row = 0; row < fileTypeRow; ++row)
            QTest::keyClick(dialog.FileTypeMenu, Qt::Key_Down);
        // "New Script", the second option below the section's header.
        click(*dialog.upgradeCanvas, QPoint(40, PreferencePaneSection::headerHeight + itemHeight * 3 / 2));
        // "Split Into Steps", ticked at first, the third option.
        if (!splitIntoSteps)
            click(*dialog.upgradeCanvas,
                  QPoint(40, PreferencePaneSection::headerHeight + itemHeight * 5 / 2));
        click(*dialog.ImportButton);
    });
    if (discardChanges)
        answerSavePrompt(1);
    // A refusal opens over the dialog, which stays open until the writer cancels it.
    answerEveryModal([this, &told](QWidget& modal) {
        // This handler can run several times in one import, and told is its memory between calls:
        // once a box has filled it, the next sight of the import dialog means a refusal.
        if (auto* box = qobject_cast<MsgWindow*>(&modal)) {
            told = {box->TitleText->text(), box->ExplanationText->text()};
            QTest::mouseClick(box->Button1, Qt::LeftButton);
        } else if (auto* dialog = qobject_cast<ImportWindow*>(&modal)) {
            // In front again after the save prompt the import goes on; after a refusal it is cancelled.
            if (!told.text.isEmpty())
                click(*dialog->CancelButton);
        } else {
            // An unexpected dialog is reported and dismissed, so that it does not hold up the rest
            // of the run.
            ADD_FAILURE() << "the import opened " << describeModal(modal).toStdString();
            QTest::keyClick(&modal, Qt::Key_Escape);
        }
    });
    EXPECT_TRUE(choose(QStringLiteral("FileImport")));
    EXPECT_TRUE(waitUntil([] { return !ImportWindow::isOpen(); }));
    settle();
    EXPECT_TRUE(modalsAnswered());
    // The handler refers to the local told, so it has to be removed before this method returns.
    answerEveryModal(nullptr);
    ImportFileChooser::setCurrent(nullptr);
    return told;
}

QByteArray OutputSession::bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void OutputSession::writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // A short write fails here; the QFile destructor closes the file on return.
    ASSERT_EQ(file.write(bytes), bytes.size());
}
