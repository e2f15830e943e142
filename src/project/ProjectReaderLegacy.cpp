/*
 * Converts what a legacy file holds besides its project fields and steps, and gives the settings
 * it does not supply fixed values or values from the preferences. The steps must already be in
 * OutlineList, because the notes are written into its first row and the saved selection is limited
 * to its rows. The tasks and the power view lie behind the steps, so their field numbers are
 * worked out from mStepCount. The current step is taken from the list's selection at the very end.
 */
#include "project/ProjectReader.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/DragCanvas.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/MethodsPowerView.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"
#include "project/MethodsDocumentSettings.h"
#include "project/MethodsReader.h"
#include "project/ProjectCodec.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

#include <algorithm>
#include <optional>

using ProjectCodec::field;

namespace {

// A record reads title, part separator, information, part separator, check mark, record end. Both
// separators contain a Tab, so the text must be split before its Tabs become spaces.
const QString taskRecordEnd = QStringLiteral("||\t||");
const QString taskPartSeparator = QStringLiteral("**\t**");
const QColor legacyHighlight(253, 227, 192);
constexpr int legacyCardsAcross = 3;

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// The Tab rule of cleanLegacyText alone, for task parts, whose line feeds are already gone and
// whose encoding is checked as each cell is written.
QString tabsAsSpaces(QString text)
{
    return text.replace(QChar(9), QString(10, QLatin1Char(' ')));
}

// Field 6n + offset of a file of n steps, none when the file ends before it. The step count is read from
// the file and may be any 32-bit number, so the field's number is taken in 64 bits.
std::optional<QString> fieldAfterSteps(const QStringList& fields, int stepCount, int offset)
{
    // The steps start at field 16 and take 6 fields each, so 10 steps fill fields 16 to 75; offset
    // 17 is then field 77 and offset 18 field 78.
    const qint64 number = 6 * qint64{stepCount} + offset;
    if (number > fields.size())
        return std::nullopt;
    // A negative step count can make the number less than 1. That is not reported as none:
    // QStringList::value gives an empty string for an index outside the list.
    return fields.value(static_cast<qsizetype>(number - 1));
}

} // namespace

void ProjectReader::convertLegacy()
{
    takeLegacyNotes();
    selectLegacyStep();
    readLegacyTasks();
    readLegacyPowerView();
    resetLegacySettings();
    mWindow.titlePagePanel().setTitlePage(QString());
    mWindow.TabsPanel->setCurrentIndex(OutlinePages::outline);
    // The list counts rows from 0 and CurrentStep counts from 1, so a list with nothing selected
    // (-1) gives 0.
    Methods::CurrentStep = mWindow.OutlineList->ListIndex() + 1;
}

void ProjectReader::takeLegacyNotes()
{
    // The file has one notes text, which goes to the first step: text in cell 8, its style in cell
    // 9. Row 0 exists because ensureOneStep has run.
    const QString notes = field(mFields, 14);
    if (notes.isEmpty())
        return;
    const QString stored = cleanLegacyText(notes);
    mWindow.OutlineList->setCell(0, 8, stored);
    mWindow.OutlineList->setCell(0, 9, Methods::createStyle(stored));
}

void ProjectReader::selectLegacyStep()
{
    UndoableListbox& steps = *mWindow.OutlineList;
    // Kept as a double until it has been compared with the last row, so a huge number is caught
    // before it is narrowed. With five steps, 9 selects row 4, 2 selects row 2 and -7 becomes -1.
    const double saved = val(field(mFields, 11));
    const int last = steps.ListCount() - 1;
    // A row before the first selects none, as -1 does.
    const int row = mAddedEmptyStep ? 0 : saved > last ? last : std::max(-1, NumberText::toInt32(saved));
    steps.setListIndex(row);
}

void ProjectReader::readLegacyTasks()
{
    UndoableListbox& tasks = *mWindow.STList;
    QString text = fieldAfterSteps(mFields, mStepCount, 18).value_or(QString());
    text.remove(QChar(10));
    if (!text.isEmpty()) {
        // Two complete records split into three parts, the last one empty. A text with no record
        // end is a single part, so it yields no task.
        QStringList records = text.split(taskRecordEnd);
        // Whatever follows the last record's end is not a record.
        records.removeLast();
        for (const QString& record : std::as_const(records)) {
            const QStringList parts = record.split(taskPartSeparator);
            const QString title = tabsAsSpaces(field(parts, 1));
            const QString information = tabsAsSpaces(field(parts, 2));
            // The count before AddRow is the index of the row about to be added.
            const int row = tasks.ListCount();
            tasks.AddRow(QString());
            tasks.setCell(row, 1, UtilityModule::checkEncoding(title));
            if (!title.isEmpty())
                tasks.setCell(row, 2, legacyTitleStyle());
            tasks.setCell(row, 3, UtilityModule::checkEncoding(information));
            if (!information.isEmpty())
                tasks.setCell(row, 4, Methods::createStyle(information));
            if (field(parts, 3).compare(QLatin1String("Checked"), Qt::CaseInsensitive) == 0)
                tasks.setCellCheck(row, 0, true);
        }
    }
    // Makes sure row 0 exists for the selection below, also when the file ends before its task
    // field.
    ensureOneTask();
    tasks.setListIndex(0);
    mWindow.storyTaskPanel().CurrentTaskIndex = 0;
}

void ProjectReader::readLegacyPowerView()
{
    resetPowerView();
    // Only a file that ends before this field gets "default"; a field that is there but empty
    // still goes through convertPV.
    const std::optional<QString> stored = fieldAfterSteps(mFields, mStepCount, 17);
    mWindow.powerViewPanel().setPVStructure(stored ? Methods::convertPV(*stored) : QStringLiteral("default"));
}

void ProjectReader::resetLegacySettings()
{
    OutlineWindow& w = mWindow;
    // With this preference off, neither the stored margins nor those of the script field are
    // touched here.
    if (prefs().GetBoolean(QStringLiteral("ResetMargins"))) {
        prefs().PutString(QStringLiteral("TM"), QStringLiteral("0.75"));
        prefs().PutString(QStringLiteral("BM"), QStringLiteral("0.88"));
        prefs().PutString(QStringLiteral("LM"), QStringLiteral("0.75"));
        prefs().PutString(QStringLiteral("RM"), QStringLiteral("0.75"));
        // The title page keeps its own margins.
        Methods::applyStoredMargins(*w.scriptPage().ScriptField, true);
    }
    Methods::resetElements(w);
    // emptyWindow has already cleared the character list, so the names known from the previous
    // project go too, and the edit and delete buttons are disabled for want of a character.
    Methods::charDict = {};
    Methods::newCharDict = {};
    w.characterPanel().CurrentStepCharacterIndex = 0;
    w.characterPanel().CurrentCharacterIndex = 0;
    w.characterPanel().characterToolbar->EnableButton(QStringLiteral("editChar"), false, true);
    w.characterPanel().characterToolbar->EnableButton(QStringLiteral("deleteChar"), false, true);
    CanvasFieldGlobals::resetAC();
    w.stepFields().TitleField->SlugFormat = false;
    w.stepFields().ACIcon->update();
    // The same colour that fillLegacyStep writes into marked steps as 253227192. Button and
    // preference are set together, as applyHighlight does for a current file.
    w.bottomToolbar->setButtonColor(QStringLiteral("highlight"), legacyHighlight, true);
    prefs().PutColor(QStringLiteral("HighlightColor"), legacyHighlight);
    w.stepCardsPanel().CardCanvas->cardsAcross = legacyCardsAcross;
    w.stepCardsPanel().CardCanvas->showPVColor = false;
    w.stepCardsPanel().CardCanvas->reset(true);
    w.resetTitleStyles();
    w.setFonts(QString());
    resetLegacyHeaderFooter();
    Methods::resetMoreContinued(w);
}

void ProjectReader::resetLegacyHeaderFooter()
{
    CanvasField& field = *mWindow.scriptPage().ScriptField;
    // With the preference off, only the two texts are replaced, from the stored preferences;
    // HeaderProps and FooterProps keep what they held.
    if (!prefs().GetBoolean(QStringLiteral("ResetHeaders"))) {
        field.pageSettings().Header = prefs().GetString(QStringLiteral("ScriptHeader"));
        field.pageSettings().Footer = prefs().GetString(QStringLiteral("ScriptFooter"));
        return;
    }
    // The old properties are cleared before the default layout is applied, so that the clearing
    // cannot wipe out what the layout sets.
    Methods::putDefaultHeaderFooterSwitches();
    field.pageSettings().Header = QStringLiteral("<Page>.");
    field.pageSettings().Footer.clear();
    field.pageSettings().HeaderProps.clear();
    field.pageSettings().FooterProps.clear();
    Methods::applyDefaultHeaderFooterLayout(field);
}
