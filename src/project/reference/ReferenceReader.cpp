/*
 * Loads a reference file into the window and shows its selected step. OpenReference raises the two
 * flags that quiet the list handlers and runs load, which decodes the file, checks its header and
 * only then replaces window state: header properties, step rows, library marks, field settings and
 * panels, in that order. A refused file clears Methods::refAvailable and puts a message on the
 * page instead. setReference copies the cells of the selected row into the title and scene fields;
 * it depends on refAvailable, the list's row and RefScriptView, so these have to be set before it
 * is called.
 */
#include "project/reference/ReferenceOutlines.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/ListCanvas.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldViewport.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"
#include "project/ReferenceCodec.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

#include <algorithm>
#include <array>

namespace {

using ReferenceCodec::field;

// Sizes, margins, marks and the step count all pass through here, so possibleHeader judges the
// very numbers that takeHeader stores later.
int number(const QString& text)
{
    return NumberText::toInt32(NumberText::val(text));
}

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Both font sizes and the four margins as the writer writes them: one of the menus' sizes (or 0 for
// none), margins the page layout gives. Every line of the reference page gets a picture of the page's
// width and the line's height, and the lines are laid out between the margins, so others are damage.
bool possibleHeader(const QStringList& fields)
{
    // Fields 9 and 11 are the outline and script sizes; 0 and largestTextSize itself are accepted,
    // -1 is not. takeHeader stores these fields without testing them again, so a new number read
    // there needs its check in this function.
    const bool sizes = std::ranges::all_of(std::array{9, 11}, [&fields](int n) {
        const int size = number(field(fields, n));
        return size >= 0 && size <= CanvasFieldGlobals::largestTextSize;
    });
    const bool sides = std::ranges::all_of(std::array{12, 13}, [&fields](int n) {
        return FieldViewport::possibleSideMargin(number(field(fields, n)));
    });
    const bool ends = std::ranges::all_of(std::array{14, 15}, [&fields](int n) {
        return FieldViewport::possibleVerticalMargin(number(field(fields, n)));
    });
    return sizes && sides && ends;
}

// With refAvailable false, setReference, UpdateRefIcon and ToggleReference return at once, so they
// do not replace the message. The step list is left as it was.
void showFailure(OutlineWindow& w, const QString& title, const QString& content)
{
    Methods::refAvailable = false;
    w.referencePanel().RefTitleField->setTextAndStyle(title, ReferenceOutlines::messageStyle);
    w.referencePanel().RefSceneField->setText(content, false);
}

// Steps 8 and 9: the header into the window's reference properties and the script field's settings.
void takeHeader(OutlineWindow& w, const QStringList& fields, const QString& structure)
{
    w.referencePanel().RefTitle = field(fields, 2);
    w.referencePanel().RefGenre = field(fields, 4);
    w.referencePanel().RefLM = number(field(fields, 12));
    w.referencePanel().RefRM = number(field(fields, 13));
    w.referencePanel().RefTM = number(field(fields, 14));
    w.referencePanel().RefBM = number(field(fields, 15));
    w.referencePanel().RefOFont = field(fields, 8);
    w.referencePanel().RefOSize = number(field(fields, 9));
    w.referencePanel().RefSFont = field(fields, 10);
    w.referencePanel().RefSSize = number(field(fields, 11));
    // Kept for refreshPanels, which hands it to setPVStructure.
    w.powerViewPanel().refStructure = structure;

    CanvasField& script = *w.referencePanel().RefSceneField;
    // One character per switch, counted from 0. With "100001", mark(0) and mark(5) read "1" and
    // the four between read "0". Past the end of a shorter text mid gives an empty string, so a
    // missing switch is converted from empty text.
    const QString marks = field(fields, 17);
    const auto mark = [&marks](int n) { return CanvasFieldGlobals::getBoolean(number(marks.mid(n, 1))); };
    script.SmartBreaks = mark(0);
    FieldPageSettings& page = script.pageSettings();
    page.showDBottom = mark(1);
    page.showDTop = mark(2);
    page.showSBottom = mark(3);
    page.showSTop = mark(4);
    page.numberContinueds = mark(5);
    page.DBottomLabel = field(fields, 18);
    page.DTopLabel = field(fields, 19);
    page.SBottomLabel = field(fields, 20);
    page.STopLabel = field(fields, 21);
    // Reads back the margins stored above, so the reference properties must be filled first.
    page.HLM = page.FLM = w.referencePanel().RefLM;
    page.HRM = page.FRM = w.referencePanel().RefRM;
    script.TopMargin = w.referencePanel().RefTM;
    script.BottomMargin = w.referencePanel().RefBM;
}

// Steps 11 to 13: one row per step, eight fields each; fields past the text's end are empty.
void fillSteps(OutlineWindow& w, const QStringList& fields, int steps, bool progress)
{
    Listbox& list = *w.ReferenceList;
    // The rows of an earlier reference go first; a step count of 0 or less then leaves the list
    // empty.
    list.DeleteAllRows();
    if (progress) {
        Methods::ShowStatusBar(false);
        // The maximum equals the number of steps and each step adds 1, so the bar is full after
        // the last row.
        w.StatusBar->setMaximum(steps);
    }
    for (int step = 0; step < steps; ++step) {
        if (progress)
            Methods::updateProgressBar(1);
        // Fields count from 1, hence the + 1. With eight cells a step, step 0 begins at
        // headerFields + 1 and step 2 at headerFields + 17.
        const int first = ReferenceCodec::headerFields + step * ReferenceCodec::stepCells + 1;
        // The first cell is taken as it stands; the other seven go through checkEncoding.
        // setReference relies on this column order: 0 is the text added to the title, 1 and 2 the
        // title and its style, 3 and 4 the outline text and style, 5 and 6 the script text and
        // style.
        QStringList cells{field(fields, first)};
        for (int cell = 1; cell < ReferenceCodec::stepCells; ++cell)
            cells.append(UtilityModule::checkEncoding(field(fields, first + cell)));
        list.AddRow(cells);
    }
}

// Finds the library row by the save info in column 6, ignoring case. Column 7 is rewritten in
// every row, which also removes the mark of the reference loaded before. If several rows match,
// all are marked and, with select, the last one ends up selected.
void markLoaded(OutlineWindow& w, const QString& saveInfo, bool select)
{
    Listbox& library = *w.referencePanel().LibraryList;
    for (int row = 0; row < library.ListCount(); ++row) {
        const bool loaded = sameText(library.Cell(row, 6), saveInfo);
        library.setCell(row, 7, loaded ? QStringLiteral("Loaded") : QString());
        if (loaded && select)
            library.setListIndex(row);
    }
    library.InvalidateCell(-1, -1);
}

// Step 16 and 17: both fields in the outline font, the page in outline view.
void resetFields(OutlineWindow& w, const QString& secure)
{
    for (CanvasField* f : {w.referencePanel().RefTitleField, w.referencePanel().RefSceneField}) {
        f->TextFont = w.referencePanel().RefOFont;
        f->TextSize = w.referencePanel().RefOSize;
        // Only the exact text "1" turns selection off; an empty or different field leaves it on.
        f->AllowSelection = secure != QLatin1String("1");
    }
    w.referencePanel().RefTitleField->setZoom(1.0F);
    w.referencePanel().RefSceneField->setView(QStringLiteral("NormalWrap"));
    // Cleared before refreshPanels calls setReference, which would otherwise fill the page from
    // the script cells.
    w.referencePanel().RefScriptView = false;
    w.referencePanel().RefSceneField->ScriptFormat = false;
}

void refreshPanels(OutlineWindow& w)
{
    // Smart results gathered for the reference belong to the file just replaced, so they are
    // dropped; the canvas is tested first because it may be null.
    if (Methods::smartView.compare(QLatin1String("Reference"), Qt::CaseInsensitive) == 0) {
        Methods::smartResults.clear();
        if (!Methods::PVUserView && w.powerViewPanel().PVCanvas)
            w.powerViewPanel().PVCanvas->hideResults(false);
    }
    w.referencePanel().forceRefUpdate = true;
    Methods::resetPV(QStringLiteral("Reference"));
    if (!Methods::PVUserView)
        w.powerViewPanel().setPVStructure(w.powerViewPanel().refStructure);
    w.setElementDictionary(w.referencePanel().RefSceneField);
    // Needs what load has done by now: refAvailable set, rows filled and the row chosen. If no row
    // is selected, setReference returns and the fields keep their text.
    ReferenceOutlines::setReference(w);
    ReferenceOutlines::UpdateRefIcon(w);
    w.outlineSteps().UpdateListbox();
    w.updateSlider();
    w.generateFactorGraph();
    w.setFactorKey(0);
}

// Each panel comes to the front only if its own preference is on. load calls this for "Listbox"
// alone, so opening a reference in another mode does not switch panels.
void showPanels(OutlineWindow& w)
{
    const PrefContainer& prefs = App::instance().prefs();
    if (prefs.GetBoolean(QStringLiteral("ShowRefList"))) {
        w.ListPanel->setCurrentIndex(OutlinePages::referenceList);
        w.stepConsole().setListIcon(QStringLiteral("userlist"));
    }
    if (prefs.GetBoolean(QStringLiteral("ShowRefPanel")))
        w.TabsPanel->setCurrentIndex(OutlinePages::reference);
}

void chooseFonts(OutlineWindow& w, const QString& origin)
{
    if (w.ListPanel->currentIndex() == OutlinePages::referenceList)
        w.ReferenceList->InvalidateCell(-1, -1);
    // A "Publisher" origin or the default-font preference is enough to choose the system font. The
    // title field's useCustomFont is the exact opposite, so list and title follow the same choice.
    const bool system = sameText(origin, QStringLiteral("Publisher")) ||
                        App::instance().prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont"));
    w.ReferenceList->setTextFont(system ? QStringLiteral("System") : w.referencePanel().RefOFont);
    w.referencePanel().RefTitleField->options().useCustomFont = !system;
    w.ReferenceList->InvalidateCell(-1, -1);
    w.referencePanel().RefTitleField->refreshField(true);
}

// The load itself; false when the file cannot be shown (the page then says why).
bool load(OutlineWindow& w, const QString& mode, const QString& saveInfo)
{
    const bool listbox = sameText(mode, QStringLiteral("Listbox"));
    const bool saved = sameText(mode, QStringLiteral("SavedOutline"));
    const FolderItem file = FolderItem::fromSaveInfo(saveInfo);
    const ReferenceCodec::Decoded decoded = ReferenceCodec::decodeAll(
        ReferenceCodec::readRegularFile(file.AbsolutePath()), ReferenceCodec::password());
    const bool damaged = decoded.status == ReferenceCodec::Status::Damaged;
    // A saved outline that decodes to no text counts as success: the window stays untouched and no
    // message appears. In any other mode the empty header fails the checks below.
    if (!damaged && decoded.text.isEmpty() && saved)
        return true;
    // The structure after the part separator is no step cell: a step count past the stored steps reads
    // empty cells, not the structure.
    const QStringList fields =
        decoded.text.section(ReferenceCodec::partSeparator, 0, 0).split(ReferenceCodec::fieldSeparator);
    const QString header = field(fields, 1);
    const int steps = number(field(fields, 7));
    // Counts whole steps only. With headerFields + 18 fields and eight cells a step, (18 - 1) / 8
    // gives 2 and the odd field is ignored. A text shorter than the header would go negative, so
    // max holds it at 0.
    const int stored =
        std::max<qsizetype>(0, fields.size() - 1 - ReferenceCodec::headerFields) / ReferenceCodec::stepCells;
    // A header may claim a few more steps than are stored, and these become rows of empty cells.
    // The limit keeps a damaged count from making fillSteps add rows without end.
    const bool overshoot = steps > stored + ReferenceCodec::stepOvershootLimit;
    // Both refusals come before the first change to the reference properties or rows, so a
    // rejected file never leaves them half replaced.
    if (damaged || overshoot || !possibleHeader(fields) || !header.contains(QLatin1String("[3.0]"))) {
        showFailure(w, ReferenceOutlines::noValidFiles, ReferenceOutlines::olderVersionText());
        return false;
    }
    if (!header.contains(QLatin1String("[###]"))) {
        showFailure(w, ReferenceOutlines::noFiles, ReferenceOutlines::checkExtension);
        return false;
    }
    // Set before refreshPanels, whose calls to setReference and UpdateRefIcon do nothing while it
    // is false.
    Methods::refAvailable = true;
    App::instance().prefs().PutString(QStringLiteral("lastRef"), ReferenceOutlines::lastRefText(saveInfo));
    // Without a part separator, section(1, 1) is empty, and so is the structure.
    takeHeader(w, fields, decoded.text.section(ReferenceCodec::partSeparator, 1, 1));
    fillSteps(w, fields, steps, listbox);
    markLoaded(w, saveInfo, saved);
    if (listbox)
        Methods::ShowStatusBar(true);
    resetFields(w, field(fields, 16));
    const int current = w.OutlineList->ListIndex();
    const int last = w.ReferenceList->ListCount() - 1;
    // Follows the outline's row as far as the reference reaches: outline row 40 with 25 steps
    // gives min(40, 24) = 24. With no outline row, or with no steps (last is -1), nothing is
    // selected.
    w.ReferenceList->setListIndex(current < 0 ? -1 : std::min(current, last));
    refreshPanels(w);
    if (listbox)
        showPanels(w);
    // Comes after takeHeader, which sets the RefOFont used here, and after showPanels, because it
    // asks which list page is in front.
    chooseFonts(w, field(fields, 6));
    return true;
}

} // namespace

QString ReferenceOutlines::olderVersionText()
{
    return QStringLiteral("You have older version Reference Outlines in your Library Folder. \r\r"
                          "If reinstalling does not work then please contact Storyloom Support.");
}

QString ReferenceOutlines::lastRefText(const QString& saveInfo)
{
    return FolderItem::base64Lines(saveInfo.toUtf8());
}

void ReferenceOutlines::OpenReference(OutlineWindow& w, const QString& callMode, const QString& saveInfo)
{
    withTrail("Open Reference File: Failed - OutlineWindow.OpenReference", [&] {
        // Both guards are in place before load touches a list. IndexChange keeps
        // ReferenceList_Change from moving the outline's row, and ProcessingData keeps it from
        // refreshing a half-filled page.
        const FlagGuard byCode(Methods::IndexChange, true);
        const FlagGuard processing(Methods::ProcessingData, true);
        // Only a load started from the list adds a message box; in other modes a failure shows on
        // the page alone.
        if (!load(w, callMode, saveInfo) && sameText(callMode, QStringLiteral("Listbox")))
            UtilityModule::DisplayMessage(QStringLiteral("Open Reference File Failed."),
                                          QStringLiteral("The chosen Reference File is not avaiable."), &w);
    });
}

void ReferenceOutlines::setReference(OutlineWindow& w)
{
    withTrail("OutlineWindow.setReference", [&] {
        const Listbox& list = *w.ReferenceList;
        const int row = list.ListIndex();
        if (!Methods::refAvailable || row < 0 || row >= list.ListCount())
            return;
        CanvasField& title = *w.referencePanel().RefTitleField;
        title.setTextAndStyle(list.Cell(row, 1), list.Cell(row, 2));
        // A selection of length 0 replaces nothing, so addText inserts cell 0 and a space at this
        // position. The new title must already be in place, and SelBold is set before the
        // insertion so that the added text comes out bold.
        title.SelStart = 1;
        title.SelLength = 0;
        title.SelBold = true;
        title.addText(UtilityModule::convertText(list.Cell(row, 0) + QLatin1Char(' ')));
        title.refreshField(false);
        CanvasField& content = *w.referencePanel().RefSceneField;
        // Script view stays on when the user moves to a step without script, so that case gets a
        // notice here instead of falling back to the outline text.
        if (!w.referencePanel().RefScriptView)
            content.setTextAndStyle(list.Cell(row, 3), list.Cell(row, 4));
        else if (!list.Cell(row, 5).isEmpty())
            content.setTextAndStyle(list.Cell(row, 5), list.Cell(row, 6));
        else
            content.setText(QStringLiteral("No Script Available."), false);
    });
}
