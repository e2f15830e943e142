/*
 * Runs the two load paths, one for a current body and one for a legacy file, and does their first
 * stages itself. Each path puts the file's fields in mFields and the project values in Methods,
 * empties the window, then turns blocks of step fields into rows of OutlineList. A block is 12
 * fields in the current layout and 6 in the legacy one, but both become rows of 12 cells, so the
 * later stages meet one row shape. mStepCount is read from the file and is only an upper limit:
 * filling stops at the first label out of sequence.
 */
#include "project/ProjectReader.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"
#include "project/MethodsReader.h"
#include "project/MethodsSections.h"
#include "project/ProjectCodec.h"
#include "undo/UndoableListbox.h"

#include <algorithm>

using ProjectCodec::field;

namespace {

// Also the width of a row in OutlineList, to which legacy steps are widened.
constexpr int currentCellsPerStep = 12;
constexpr int legacyFieldsPerStep = 6;
// A legacy file's steps begin at its field 16 (index 15).
constexpr qsizetype firstLegacyStepIndex = 15;

// The highlight of a legacy step marked "YES": red 253, green 227, blue 192.
const QString legacyHighlight = QStringLiteral("253227192");
const QString zeroLevels = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");

// A step label's number: its first point removed, then its numeric value.
double labelNumber(QString label)
{
    // The label "12." becomes "12" and gives 12, which fillSteps compares with its counter. Only
    // the first point goes, so "1.2" gives 12 too.
    const qsizetype point = label.indexOf(QLatin1Char('.'));
    if (point >= 0)
        label.remove(point, 1);
    return val(label);
}

} // namespace

const QString& ProjectReader::legacyTitleStyle()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Converted step titles and task titles share it.
    static const QString style = QStringLiteral("1|10000000000001110000.000.00\u00AC");
    return style;
}

QString ProjectReader::cleanLegacyText(QString text)
{
    // The encoding check comes last so that it sees the text as it will be stored: "a", Tab, "b"
    // goes in as 3 characters and reaches it as 12.
    text.remove(QChar(10));
    text.replace(QChar(9), QString(10, QLatin1Char(' ')));
    return UtilityModule::checkEncoding(text);
}

void ProjectReader::readCurrent(const QStringList& body)
{
    mLegacy = false;
    // This sets mStepCount, which the progress bar and fillSteps need. The steps must then be in
    // the list before ensureOneStep counts them and readLists selects one.
    takeCurrentFields(body);
    emptyWindow();
    startProgress(mStepCount);
    fillSteps(field(mFields, 8).split(QLatin1Char('\t')), currentCellsPerStep);
    ensureOneStep();
    readLists();
    restoreWindow();
}

void ProjectReader::readLegacy(const QStringList& fields)
{
    mLegacy = true;
    mFields = fields;
    takeLegacyFields();
    emptyWindow();
    startProgress(mStepCount);
    // Capped at the field count so that the upper limit of the clamp below cannot fall under zero
    // in a short file.
    const qsizetype first = std::min(firstLegacyStepIndex, mFields.size());
    // Three steps ask for 18 fields; a file of 30 fields has only 15 after index 15, so 15 are
    // taken. A negative step count gives none.
    const qsizetype count =
        std::clamp<qsizetype>(qsizetype{mStepCount} * legacyFieldsPerStep, 0, mFields.size() - first);
    fillSteps(mFields.mid(first, count), legacyFieldsPerStep);
    ensureOneStep();
    convertLegacy();
    restoreWindow();
}

void ProjectReader::takeCurrentFields(const QStringList& body)
{
    mFields = body;
    // The texts of headers and footers, mores and continueds and auto-complete keep their length in the
    // system encoding.
    for (const int n : {14, 15, 17})
        if (n <= mFields.size())
            mFields[n - 1] = UtilityModule::checkEncoding(mFields.at(n - 1));

    // The project section holds exactly the seven project values, each followed by its Tab.
    Methods::setProjectData(field(mFields, 1));
    mStepCount = NumberText::toInt32(val(field(mFields, 2)));
}

void ProjectReader::takeLegacyFields()
{
    const auto value = [&](int n) { return UtilityModule::checkEncoding(field(mFields, n)); };
    Methods::ProjectTitle = value(2);
    Methods::Author = value(3);
    Methods::Genre = value(4);
    Methods::Theme = value(5);
    Methods::Logline = value(6);
    Methods::CreationDate = value(7);
    Methods::Copyright.clear();
    mStepCount = NumberText::toInt32(val(field(mFields, 10)));
}

void ProjectReader::emptyWindow()
{
    // Must run before any row is added, because AddRow would otherwise put the new project's rows
    // after those of the old one.
    OutlineWindow& w = mWindow;
    Listbox* const lists[] = {w.OutlineList,
                              w.characterPanel().CharacterList,
                              w.characterPanel().StepCharacterList,
                              w.PVListbox,
                              w.STList,
                              w.scriptPage().sceneListPanel().SceneList};
    for (Listbox* list : lists)
        list->DeleteAllRows();
    for (Listbox* list : lists)
        list->InvalidateCell(-1, -1);
    for (Listbox* list : lists)
        list->Refresh();
    w.characterPanel().CurrentCharacterIndex = 0;
    w.characterPanel().CurrentStepCharacterIndex = 0;
    for (CanvasField* field :
         {w.stepFields().TitleField, w.stepFields().SceneField, w.scriptPage().ScriptField,
          w.stepFields().NotesField, w.characterPanel().CharacterField1, w.characterPanel().CharacterField2,
          w.characterPanel().CharacterField3, w.characterPanel().CharacterField4,
          w.storyTaskPanel().STTitleField, w.storyTaskPanel().STInfoField})
        field->reset();
}

void ProjectReader::startProgress(int stepCount)
{
    Methods::ShowStatusBar(false);
    // A negative count from the file becomes a maximum of 0.
    mWindow.StatusBar->setMaximum(std::max(stepCount, 0));
}

void ProjectReader::fillSteps(const QStringList& stepFields, int perStep)
{
    qsizetype first = 0;
    for (int step = 1; step <= mStepCount; ++step) {
        Methods::updateProgressBar(1);
        // Nothing marks a row's end: a label that does not give its step number means the rows no longer
        // line up, so the steps stop there.
        if (labelNumber(stepFields.value(first)) != step)
            return;
        // The row width doubles as the layout's mark, so the two constants must stay different.
        if (perStep == legacyFieldsPerStep)
            fillLegacyStep(stepFields, first);
        else
            fillCurrentStep(stepFields, first);
        // Moves to the next row's label: indexes 0, 12, 24 in the current layout and 0, 6, 12 in
        // the legacy one.
        first += perStep;
    }
}

void ProjectReader::fillCurrentStep(const QStringList& stepFields, qsizetype first)
{
    // QStringList::value gives an empty string past the end, so a last row that is cut short gets
    // empty cells.
    const auto cell = [&](int column) { return stepFields.value(first + column); };
    QStringList cells(currentCellsPerStep);
    cells[0] = cell(0);
    for (int column = 1; column < currentCellsPerStep; ++column)
        cells[column] = UtilityModule::checkEncoding(cell(column));
    mWindow.OutlineList->AddRow(cells);
}

void ProjectReader::fillLegacyStep(const QStringList& stepFields, qsizetype first)
{
    const auto stored = [&](int offset) { return stepFields.value(first + offset); };
    QStringList cells(currentCellsPerStep);
    // Cells 0, 1 and 3 come from the same offsets of the stored block. The styles in cells 2 and 4
    // are made anew and the stored offsets 2 and 4 are not read. Cells 6 to 11 stay empty here;
    // takeLegacyNotes may fill 8 and 9 of the first row.
    cells[0] = stored(0);
    cells[1] = cleanLegacyText(stored(1));
    if (!cells[1].isEmpty())
        cells[2] = legacyTitleStyle();
    cells[3] = cleanLegacyText(stored(3));
    if (!cells[3].isEmpty())
        cells[4] = Methods::createStyle(cells[3]);
    if (stored(5).compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0)
        cells[5] = legacyHighlight;
    mWindow.OutlineList->AddRow(cells);
}

void ProjectReader::ensureOneStep()
{
    // The step list never stands empty: a file without steps gets the one empty step of a new project.
    if (mWindow.OutlineList->ListCount() > 0)
        return;
    // The flag set below makes both step selections take row 0, whatever row the file saved.
    QStringList cells(currentCellsPerStep);
    cells[0] = QStringLiteral("1.");
    cells[11] = zeroLevels;
    mWindow.OutlineList->AddRow(cells);
    mAddedEmptyStep = true;
}

void ProjectReader::ensureOneTask()
{
    // Called after the stored tasks are in, so that the selection that follows has a row to land
    // on.
    if (mWindow.STList->ListCount() == 0)
        mWindow.STList->AddRow(QString());
}
