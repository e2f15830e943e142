/*
 * Moves the element formats between the preferences, the list's cells, the controls and the
 * script's element table. loadData fills the cells, setValues shows a row in the controls,
 * saveData copies the controls back into a row, and saveElements and savePrefs write the cells
 * out. SettingValues, Changing and Resetting tell a change made by code from one made by the user.
 * The resets write cells first and then have the row shown again.
 */
#include "dialogs/elements/ElementWindow.h"

#include "app/App.h"
#include "app/ElementFormatDefaults.h"
#include "app/MethodsMessages.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/elements/MarginRules.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The suffix list starts at column 1, so AlignmentColumn takes entry 0. NameColumn has no suffix
// and must not be passed.
QString key(int row, int column)
{
    return ElementTable::keyName(row) + ElementWindow::keySuffixes().at(column - 1);
}

// A menu cell selects its item when the number it reads as has one; otherwise the menu keeps its item.
void selectCell(QComboBox* menu, const QString& text)
{
    const double index = NumberText::val(text);
    // The upper bound also covers an empty menu: with a count of 0 no index passes.
    if (index >= 0 && index <= menu->count() - 1)
        menu->setCurrentIndex(int(index));
}

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

QString ElementWindow::cell(int row, int column) const
{
    return ElementList->Cell(row, column);
}

void ElementWindow::setCell(int row, int column, const QString& text)
{
    ElementList->setCell(row, column, text);
}

void ElementWindow::setValues(int row)
{
    withTrail("ElementWindow.setValues", [&] {
        // A change handler running while the controls are half filled would save the previous
        // row's remaining values into this row; with the flag set, saveData returns at once.
        const FlagGuard showing(SettingValues, true);
        selectCell(AlignmentMenu, cell(row, AlignmentColumn));
        selectCell(LineSpacingMenu, cell(row, LineSpacingColumn));
        selectCell(SpaceBeforeMenu, cell(row, SpaceBeforeColumn));
        selectCell(ElementMenu, cell(row, ReturnColumn));
        selectCell(SKMenu, cell(row, ShortcutColumn));
        // Cells hold the bare number and only the fields carry the inch mark, so it is added here
        // and taken off again by cellText in saveData.
        LMField->setText(cell(row, LeftMarginColumn) + MarginRules::inchMark, false);
        RMField->setText(cell(row, RightMarginColumn) + MarginRules::inchMark, false);
    });
}

void ElementWindow::saveData(int row)
{
    withTrail("ElementWindow.saveData", [&] {
        if (SettingValues)
            return;
        setCell(row, AlignmentColumn, QString::number(AlignmentMenu->currentIndex()));
        setCell(row, LineSpacingColumn, QString::number(LineSpacingMenu->currentIndex()));
        setCell(row, SpaceBeforeColumn, QString::number(SpaceBeforeMenu->currentIndex()));
        setCell(row, ReturnColumn, QString::number(ElementMenu->currentIndex()));
        setCell(row, ShortcutColumn, QString::number(SKMenu->currentIndex()));
        setCell(row, LeftMarginColumn, MarginRules::cellText(LMField->Text()));
        setCell(row, RightMarginColumn, MarginRules::cellText(RMField->Text()));
    });
}

void ElementWindow::Menu_Change()
{
    // All seven columns are saved, not just the changed menu's, so the other controls must already
    // show this row.
    saveData(ElementList->ListIndex());
    ElementList->setFocus();
}

bool ElementWindow::shortCutMatch(int number)
{
    return withTrail("ElementWindow.shortCutMatch", [&] {
        // The comparison is between texts, so shortcut cells have to hold the plain decimal form
        // that QString::number gives: "7" matches 7, "07" would not.
        const QString wanted = QString::number(number);
        for (int row = 0; row <= ElementList->ListCount() - 1; ++row) {
            // The selected row is passed over, as keeping its own shortcut is no conflict. The
            // first other match ends the search, so at most one note is requested.
            if (row == ElementList->ListIndex() || cell(row, ShortcutColumn) != wanted)
                continue;
            tellLater(QStringLiteral("Element shortcut conflict."),
                      QStringLiteral("The ") + cell(row, NameColumn) +
                          QStringLiteral(" Element uses this shortcut.  Please select "
                                         "another key combination."));
            return true;
        }
        return false;
    });
}

void ElementWindow::moveShortcutBack()
{
    // Moving the menu can raise SKMenu_Change again. With Changing set that call doesn't save but
    // comes back here, where selecting the item already shown changes nothing, and the round ends.
    const FlagGuard back(Changing, true);
    selectCell(SKMenu, cell(ElementList->ListIndex(), ShortcutColumn));
}

void ElementWindow::SKMenu_Change()
{
    // In resetCurrent, setSKElement can move this menu back; returning here avoids a second
    // conflict check and a save of controls that still show the old values.
    if (Resetting)
        return;
    // The check has to come before the save: until then the cell holds the previous shortcut,
    // which moveShortcutBack reads to restore the menu.
    const bool clash = shortCutMatch(SKMenu->currentIndex());
    if (!clash && !Changing)
        saveData(ElementList->ListIndex());
    else
        moveShortcutBack();
    ElementList->setFocus();
}

// Writes the cell and not the menu, so the caller must show the row again. On a conflict the row
// keeps the shortcut it had.
void ElementWindow::setSKElement(int number)
{
    withTrail("ElementWindow.setSKElement", [&] {
        if (shortCutMatch(number))
            moveShortcutBack();
        else
            setCell(ElementList->ListIndex(), ShortcutColumn, QString::number(number));
    });
}

void ElementWindow::loadData()
{
    withTrail("ElementWindow.loadData", [&] {
        // The steps and the menu items are appended, so a second call on the same window would
        // double them.
        MarginArray << MarginRules::steps();
        {
            // A combo box selects the first item added to it; unblocked, that change could save
            // controls into a row before the preferences are read.
            const QSignalBlocker quiet(SKMenu);
            // The item's index is the stored shortcut: 0 to 9 are Ctrl+0 to Ctrl+9 and 10 to 21
            // are F1 to F12, so 12 means F3. Another order would change what stored preferences
            // mean.
            for (int n = 0; n <= 9; ++n)
                SKMenu->addItem(QStringLiteral("Ctrl+%1").arg(n));
            for (int n = 1; n <= 12; ++n)
                SKMenu->addItem(QStringLiteral("F%1").arg(n));
            // No item is shown yet, so the first row shown raises the menu's change.
            SKMenu->setCurrentIndex(-1);
        }
        for (int row = 0; row <= ElementList->ListCount() - 1; ++row) {
            if (!ElementTable::isElement(row))
                continue;
            // Columns 1 to 5 are menu indexes kept as integers, while the two margins are kept as
            // text.
            for (int column = AlignmentColumn; column <= ShortcutColumn; ++column)
                setCell(row, column, QString::number(prefs().GetInteger(key(row, column))));
            for (int column : {LeftMarginColumn, RightMarginColumn})
                setCell(row, column, prefs().GetString(key(row, column)));
        }
    });
}

void ElementWindow::saveElements()
{
    withTrail("ElementWindow.saveValues", [&] {
        CanvasField& script =
            requireObject(OutlineWindow::instance().scriptPage().ScriptField, "OutlineWindow.ScriptField");
        // The keys are those of the preferences, but here all seven columns go in as text, whereas
        // savePrefs turns the first five into integers.
        for (int column = AlignmentColumn; column <= RightMarginColumn; ++column)
            for (int row = 0; row < ElementTable::elementCount; ++row)
                script.elementDict.setValue(key(row, column), QVariant(cell(row, column)));
    });
}

void ElementWindow::savePrefs()
{
    for (int column = AlignmentColumn; column <= RightMarginColumn; ++column)
        for (int row = 0; row < ElementTable::elementCount; ++row) {
            if (column <= ShortcutColumn)
                prefs().PutInteger(key(row, column), NumberText::toInt32(NumberText::val(cell(row, column))));
            else
                prefs().PutString(key(row, column), cell(row, column));
        }
    prefs().Write();
}

void ElementWindow::showRowAgain()
{
    ElementList->selectRow(ElementList->ListIndex());
}

void ElementWindow::resetAll()
{
    withTrail("ElementWindow.resetAll", [&] {
        {
            const FlagGuard resetting(Resetting, true);
            for (int row = 0; row < ElementTable::elementCount; ++row) {
                // This is a copy, so the change for Dialogue below stays out of the defaults
                // themselves. Entry 0 belongs to column 1, which puts ReturnColumn at entry 3.
                QStringList defaults = ElementFormatDefaults::row(row);
                // Resetting every element makes Return after a speech open a Character paragraph.
                if (row == ElementTable::Dialogue)
                    defaults[ReturnColumn - 1] = QString::number(ElementTable::Character);
                // Shortcuts are written without a conflict check, since a row could otherwise
                // clash with one that is yet to be reset.
                for (int column = AlignmentColumn; column <= RightMarginColumn; ++column)
                    setCell(row, column, defaults.at(column - 1));
            }
        }
        // Called after the inner block, so that Resetting is off again by the time the row is
        // shown.
        showRowAgain();
    });
}

void ElementWindow::resetCurrent()
{
    withTrail("ElementWindow.resetCurrent", [&] {
        {
            const FlagGuard resetting(Resetting, true);
            const int row = ElementList->ListIndex();
            const QStringList defaults = ElementFormatDefaults::row(row);
            for (int column = AlignmentColumn; column <= RightMarginColumn; ++column)
                if (column != ShortcutColumn)
                    setCell(row, column, defaults.at(column - 1));
            // The row number serves as the shortcut index, so row 3 asks for Ctrl+3. Another
            // element may have taken it, hence the checked way in place of a plain cell write.
            setSKElement(row);
        }
        showRowAgain();
    });
}

void ElementWindow::ResetButton_Action()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringLiteral("Reset Current Element Values or All Element Values."));
    QPushButton* current = box.addButton(QStringLiteral("Current Element"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    QPushButton* all = box.addButton(QStringLiteral("All Elements"), QMessageBox::DestructiveRole);
    box.setDefaultButton(current);
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::ApplicationModal);
    Methods::runQuestion(box);
    // Cancel and Escape match neither button and leave the cells alone. Both resets change only
    // the cells, not the script or the preferences.
    if (box.clickedButton() == current)
        resetCurrent();
    else if (box.clickedButton() == all)
        resetAll();
}
