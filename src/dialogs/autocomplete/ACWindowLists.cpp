#include "dialogs/autocomplete/ACWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "controls/ListRowBand.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QImage>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

// The project's lists, by tab.
std::array<QStringList*, ACWindow::listCount> projectLists()
{
    using namespace CanvasFieldGlobals;
    return {&ACCharacters, &ACExtensions, &ACIntros, &ACLocations, &ACTimes, &ACTransitions};
}

// The lists hold no folders, so a row is its top-level item: no search through the rows on each paint.
bool isSelectedRow(const Listbox& box, int row)
{
    const QTreeWidgetItem* item = box.topLevelItem(row);
    return item && item->isSelected();
}

bool isKey(const QString& key, char16_t code)
{
    return key.size() == 1 && key.at(0).unicode() == code;
}

} // namespace

int ACWindow::kindOf(const Listbox* box) const
{
    for (int kind = 0; kind < listCount; ++kind)
        if (mPages[kind].list == box)
            return kind;
    return -1;
}

int ACWindow::kindOf(const CanvasField* field) const
{
    for (int kind = 0; kind < listCount; ++kind)
        if (mPages[kind].field == field)
            return kind;
    return -1;
}

void ACWindow::list_Open(int kind)
{
    Listbox& box = *list(kind);
    box.setSortColumn(0);
    const PrefContainer& prefs = App::instance().prefs();
    box.setTextFont(prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"))
                        ? QStringLiteral("System")
                        : prefs.GetString(QStringLiteral("DSFont")));
}

// The list draws neither background nor selection of its own: even rows are tinted, the selected row
// carries the gradient as high as a row of the main window's step list, and nothing under the last row.
bool ACWindow::list_CellBackgroundPaint(int kind, QPainter& g, int row, int)
{
    const Listbox& box = *list(kind);
    if (row < 0 || row >= box.ListCount())
        return true;
    return ListRowBand::paint(g, row, isSelectedRow(box, row),
                              OutlineWindow::instance().OutlineList->rowheight, box.palette().base().color());
}

bool ACWindow::list_CellTextPaint(int kind, QPainter& g, int row, int)
{
    const Listbox& box = *list(kind);
    if (row >= 0 && row < box.ListCount() && isSelectedRow(box, row))
        g.setPen(Qt::white);
    return false;
}

// Once a row was selected the list keeps a selection while it has rows: a lost one goes back to the row
// selected last.
void ACWindow::list_Change(int kind)
{
    ++mChangeRuns;
    if (mQuietLists)
        return;
    Listbox& box = *list(kind);
    int& last = *mPages[kind].last;
    const int count = box.ListCount();
    if (count > 0) {
        const int selected = box.ListIndex();
        if (selected >= 0)
            last = selected;
        else if (last >= 0 && last < count)
            box.setListIndex(last);
    }
    setButtons();
    setText(&box);
}

void ACWindow::setText(Listbox* box)
{
    withTrail("ACWindow.setText", [&] {
        const int kind = kindOf(box);
        if (kind >= 0) {
            CanvasField& field = *entryField(kind);
            const int selected = box->ListIndex();
            if (selected < 0) {
                field.reset();
                field.ReadOnly = true;
            } else {
                field.setText(box->Cell(selected, 0), false);
                field.ReadOnly = false;
                focusField(&field);
            }
        }
        uMgr->Reset();
    });
}

void ACWindow::field_TextChange(int kind)
{
    updateText(entryField(kind));
}

void ACWindow::updateText(CanvasField* field)
{
    withTrail("ACWindow.updateText", [&] {
        const int kind = kindOf(field);
        if (kind < 0)
            return;
        Listbox& box = *list(kind);
        const int selected = box.ListIndex();
        if (selected >= 0)
            box.setCell(selected, 0, field->Text());
    });
}

// Return turns between the entry field and its separator; Tab goes from one to the other in the window's
// order and on past the pair, so the list and the buttons stay in reach.
void ACWindow::pairField_KeyDown(CanvasField* field, const QString& key)
{
    if (!isKey(key, 9) && !isKey(key, 13))
        return;
    const bool separator = field == IntroSepField || field == TimeSepField;
    CanvasField* other = field == IntroField      ? IntroSepField
                         : field == IntroSepField ? IntroField
                         : field == TimeField     ? TimeSepField
                                                  : TimeField;
    if (isKey(key, 9) && separator != KeyboardState::instance().shift())
        focusNextPrevChild(separator);
    else
        focusField(other);
}

void ACWindow::pairField_GotFocus(CanvasField* field)
{
    activeField = field == IntroField || field == TimeField ? 1 : 2;
    deselect(field);
}

ACWindow::ColumnFit ACWindow::fitColumn(int columnWidth, double widestText)
{
    const int widest = int(std::ceil(widestText));
    if (columnWidth - 20 < widest)
        return {widest + 20, true};
    return {columnWidth, false};
}

// No yielding while the copies are made: the main window could still teach the lists new entries.
void ACWindow::fillLists()
{
    withTrail("ACWindow.fillLists", [&] {
        IntroSepField->setText(CanvasFieldGlobals::ACIntroSeparator, false);
        TimeSepField->setText(CanvasFieldGlobals::ACTimeSeparator, false);
        QImage surface(1, 1, QImage::Format_RGB32);
        Graphics measure(surface);
        measure.TextFont = CharacterList->TextFont();
        measure.TextSize = CharacterList->TextSize();
        const auto sources = projectLists();
        for (int kind = 0; kind < listCount; ++kind) {
            Listbox& box = *list(kind);
            box.AddRows(*sources[kind]);
            double widest = 0;
            for (const QString& entry : std::as_const(*sources[kind]))
                widest = std::max(widest, measure.StringWidth(entry));
            if (box.ListCount() == 0) {
                box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                setText(&box);
                continue;
            }
            const ColumnFit fit = fitColumn(box.columnWidth(0), widest);
            box.setColumnWidth(0, fit.width);
            box.setHorizontalScrollBarPolicy(fit.bar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            selectRow(kind, 0);
        }
    });
}

QStringList ACWindow::savedRows(const Listbox& box)
{
    QStringList rows;
    const int count = box.ListCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row) {
        QString text = box.Cell(row, 0).trimmed();
        if (!text.isEmpty())
            rows << std::move(text);
    }
    return rows;
}

// The rows are gathered before anything is written, so a failure leaves the project's lists whole. The
// lists keep their identity: the editor holds the very same lists.
void ACWindow::saveLists()
{
    withTrail("ACWindow.saveLists", [&] {
        std::array<QStringList, listCount> rows;
        for (int kind = 0; kind < listCount; ++kind)
            rows[kind] = savedRows(*list(kind));
        const auto targets = projectLists();
        for (QStringList* target : targets)
            target->clear();
        CanvasFieldGlobals::ACIntroSeparator = IntroSepField->Text();
        CanvasFieldGlobals::ACTimeSeparator = TimeSepField->Text();
        for (int kind = 0; kind < listCount; ++kind)
            targets[kind]->append(rows[kind]);
    });
}
