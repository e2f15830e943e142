/*
 * Edits the section and point lists through their menus, and turns the whole structure into text
 * and back. Each button has a mouse-down handler that fills its menu from the present selection
 * and an action handler that carries out the choice. The selected section's points are worked on
 * in the sub-section list and reach the section's own points cell through savePoints, so that call
 * has to come before the cells are read as a whole. Edits that remove or move rows hold
 * settingFields while the lists are in between states, then set selection and fields themselves.
 * Templates are loaded and saved through the same text form that setStructure and getStructure
 * use.
 */
#include "dialogs/structure/PVWindow.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "dialogs/structure/MethodsStructure.h"
#include "dialogs/structure/PopupMenuButton.h"
#include "dialogs/structure/StructureColumns.h"
#include "dialogs/structure/StructureList.h"
#include "mainwindow/MethodsPowerView.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

#include <QFileDialog>
#include <QMenu>
#include <QRandomGenerator>

using namespace StructureColumns;

namespace {

// Joins and splits the cells of one row while rows are swapped. It is three characters, a tab in
// square brackets, so a plain tab inside a cell does not split it. Cell text must not hold the
// whole sequence, or the columns after it would shift.
const QString rowFieldSeparator = QStringLiteral("[\t]");

// Holds the one chooser shared by all editors and returns it by reference, so setTemplateChooser
// can assign through it.
PVWindow::TemplateChooser& templateChooser()
{
    static PVWindow::TemplateChooser chooser;
    // The check runs on each call, not just the first, so setting an empty chooser brings the
    // standard file dialog back.
    if (!chooser)
        chooser = [](QWidget* parent, const QString& title, const QString& folder) {
            // Cancelling the dialog gives a null string, which loadTemplate sees as empty and
            // takes as no choice.
            return QFileDialog::getOpenFileName(parent, title, folder,
                                                QStringLiteral("Storyloom Template (*.slt)"));
        };
    return chooser;
}

// Works like templateChooser: an empty source is replaced by the default, which draws from 0 to
// 255 because the bound of 256 is exclusive.
std::function<int()>& randomComponent()
{
    static std::function<int()> source;
    if (!source)
        source = [] { return static_cast<int>(QRandomGenerator::global()->bounded(256)); };
    return source;
}

QString threeDigits(int value)
{
    // Values outside 0 to 255 are clamped first, so the result has exactly three digits: 7 gives
    // 007 and 300 gives 255.
    return QStringLiteral("%1").arg(std::clamp(value, 0, 255), 3, 10, QLatin1Char('0'));
}

} // namespace

void PVWindow::setTemplateChooser(TemplateChooser chooser)
{
    templateChooser() = std::move(chooser);
}

void PVWindow::setRandomComponent(std::function<int()> source)
{
    randomComponent() = std::move(source);
}

QString PVWindow::randomColour() const
{
    // Separate statements fix the order of the three draws as red, green, blue. Inside one
    // expression the order would be unspecified, and a source that returns a set sequence could
    // give different colours.
    const int red = randomComponent()();
    const int green = randomComponent()();
    const int blue = randomComponent()();
    // The colour text is nine digits without separators: 7, 130 and 255 give 007130255.
    return threeDigits(red) + threeDigits(green) + threeDigits(blue);
}

// ---- the structure text ----

void PVWindow::setStructure(const QString& given)
{
    withTrail("PVWindow.setStructure", [&] {
        // Empty text stands for the default structure, so passing it does not clear the list.
        const QString text = given.isEmpty() ? Methods::defaultStructureText() : given;
        // Tested before any row is deleted, so the structure being edited stays as it was when the
        // text is refused.
        if (text.compare(QLatin1String("!INVALID!"), Qt::CaseInsensitive) == 0) {
            Methods::showMsgBox(
                QStringLiteral("Invalid Template File."), QStringLiteral("Invalid Template File."),
                QStringLiteral("Please select another file."), 0, QStringLiteral("&OK"), this, false);
            return;
        }
        {
            const FlagGuard holding(settingFields, true);
            mStructureListbox->DeleteAllRows();
        }
        // The old index refers to a row that is gone, so it is reset before new rows arrive and
        // one of them is selected.
        lastSetIndex = -1;
        clearFields();
        for (const QString& section : text.split(Methods::sectionSeparator)) {
            // getStructure ends every section with the separator, so splitting its text leaves an
            // empty last part, which must not become a row.
            if (section.isEmpty())
                continue;
            // The text order is name, colour, length, description, then the marker and the points.
            // The points are taken by splitting at the marker, not by tab position. A missing
            // field reads as empty, because value() accepts an index past the end.
            const QStringList fields = section.split(QLatin1Char('\t'));
            mStructureListbox->AddRow(fields.value(0));
            const int row = mStructureListbox->ListCount() - 1;
            mStructureListbox->setCell(row, length, fields.value(2));
            mStructureListbox->setCell(row, description, fields.value(3));
            mStructureListbox->setCell(row, colour, fields.value(1));
            mStructureListbox->setCell(row, points, section.split(Methods::pointsMarker).value(1));
        }
        if (mStructureListbox->ListCount() > 0)
            mStructureListbox->setListIndex(0);
        mStructureListbox->setSortColumn(-1);
    });
}

QString PVWindow::getStructure()
{
    // Brings the points cell up to date with the sub-section list before the loop reads it.
    savePoints();
    QString text;
    for (int row = 0; row < mStructureListbox->ListCount(); ++row) {
        const auto cell = [&](int column) { return mStructureListbox->Cell(row, column); };
        // Field order and separators must match what setStructure parses. The tab before the
        // marker keeps the marker out of the description field.
        text += cell(name) + QLatin1Char('\t') + cell(colour) + QLatin1Char('\t') + cell(length) +
                QLatin1Char('\t') + cell(description) + QLatin1Char('\t') + Methods::pointsMarker +
                cell(points) + Methods::sectionSeparator;
    }
    return text;
}

// ---- adding and deleting ----

void PVWindow::AddButton_MouseDown()
{
    QMenu& menu = mAddButton->menu();
    menu.addAction(QStringLiteral("Add Section"));
    // A point belongs to a section, so this entry needs a selected one. It comes second, which
    // lets AddButton_Action tell the two apart by position.
    if (mStructureListbox->ListIndex() >= 0)
        menu.addAction(QStringLiteral("Add Sub-Section"));
}

void PVWindow::AddButton_Action()
{
    if (mAddButton->MenuValue == 0)
        addSection();
    else
        addSubSection();
    updateValues();
    updateCanvases();
}

void PVWindow::addSection()
{
    const int selected = mStructureListbox->ListIndex();
    const int count = mStructureListbox->ListCount();
    int row = count;
    // Also true for an empty list, where both sides are -1. If rows exist but none is selected,
    // the new section goes in at row 0.
    if (selected == count - 1)
        mStructureListbox->AddRow(QStringLiteral("New Section"));
    else {
        row = selected + 1;
        mStructureListbox->InsertRow(row, QStringLiteral("New Section"));
    }
    mStructureListbox->setCell(row, length, QStringLiteral("1"));
    mStructureListbox->setCell(row, colour, randomColour());
    mStructureListbox->setListIndex(row);
    mStructureListbox->setSortColumn(-1);
}

void PVWindow::addSubSection()
{
    const int section = mStructureListbox->ListIndex();
    if (section < 0)
        return;
    const int selected = mSubListbox->ListIndex();
    const int count = mSubListbox->ListCount();
    int row = count;
    // Unlike addSection, having no selection appends here instead of inserting at the top.
    if (selected == count - 1 || selected == -1)
        mSubListbox->AddRow(QStringLiteral("New Sub-Section"));
    else {
        row = selected + 1;
        mSubListbox->InsertRow(row, QStringLiteral("New Sub-Section"));
    }
    const auto cell = [this](int r, int column) { return number(mSubListbox->Cell(r, column)); };
    // The new point starts where the one before it ends, or at 0 when it is first.
    const int offset = row > 0 ? cell(row - 1, pointOffset) + cell(row - 1, pointLength) : 0;
    mSubListbox->setCell(row, pointOffset, QString::number(offset));
    mSubListbox->setCell(row, pointLength, QStringLiteral("1"));
    mSubListbox->setCell(row, pointColour, randomColour());
    // Moves later points on by one step only as far as they collide, so an existing gap absorbs
    // the insertion. With one-step points at 0, 1 and 5, inserting after the first puts the new
    // one at 1, moves the old 1 to 2 and leaves 5 alone.
    int running = offset;
    for (int later = row + 1; later < mSubListbox->ListCount(); ++later) {
        if (cell(later, pointOffset) == running)
            mSubListbox->setCell(later, pointOffset, QString::number(running + 1));
        // Read back after a possible shift, so the next row is compared with the offset this row
        // has now.
        running = cell(later, pointOffset);
    }
    const int last = mSubListbox->ListCount() - 1;
    const int sectionLength = number(mStructureListbox->Cell(section, length));
    // Makes room for the last point: in a section of length 2 with points at 0 and 1, a third at 2
    // ends at 3, so the length becomes 3.
    if (sectionLength < cell(last, pointOffset) + cell(last, pointLength))
        mStructureListbox->setCell(section, length, QString::number(sectionLength + 1));
    mSubListbox->setListIndex(row);
    savePoints();
    mSubListbox->setSortColumn(-1);
}

void PVWindow::DeleteButton_MouseDown()
{
    QMenu& menu = mDeleteButton->menu();
    menu.addAction(QStringLiteral("Delete Section"));
    if (mSubListbox->ListIndex() >= 0)
        menu.addAction(QStringLiteral("Delete Sub-Section"));
}

void PVWindow::DeleteButton_Action()
{
    if (mDeleteButton->MenuValue == 0)
        deleteSection();
    else
        deleteSubSection();
    updateValues();
    updateCanvases();
}

// The Change events raised while a row goes do not all act (some come while settingFields is held), so
// the outcome is made sure of here: the next section shown with its own points, or nothing at all.
void PVWindow::deleteSection()
{
    const int k = mStructureListbox->ListIndex();
    if (k < 0)
        return;
    {
        const FlagGuard holding(settingFields, true);
        // Has to run before the row is removed, while the list still matches the points on show.
        savePoints();
        mStructureListbox->RemoveRow(k);
        const int count = mStructureListbox->ListCount();
        // The row that moves up into place k is selected, or the new last one if k was last.
        // Deleting row 2 of three selects row 1, and deleting the only row gives -1, which the
        // branch below handles.
        mStructureListbox->setListIndex(k <= count - 1 ? k : count - 1);
    }
    if (mStructureListbox->ListIndex() < 0) {
        clearFields();
        lastSetIndex = -1;
    } else {
        lastSetIndex = mStructureListbox->ListIndex();
        targetListbox = mStructureListbox;
        setFields();
    }
}

void PVWindow::deleteSubSection()
{
    const int k = mSubListbox->ListIndex();
    if (k < 0)
        return;
    {
        const FlagGuard holding(settingFields, true);
        // No offset is rewritten here: removing the middle of points at 0, 1 and 2 leaves a gap at
        // 1.
        mSubListbox->RemoveRow(k);
        savePoints();
    }
    const int count = mSubListbox->ListCount();
    if (count > 0) {
        // Done after the guard has ended, so settingFields is no longer held by this method when
        // the selection changes.
        mSubListbox->setListIndex(k <= count - 1 ? k : count - 1);
        return;
    }
    savePoints();
    // With no point left to show, the detail fields go back to the section.
    targetListbox = mStructureListbox;
    setFields();
}

// ---- arranging ----

void PVWindow::ArrangeButton_MouseDown()
{
    QMenu& menu = mArrangeButton->menu();
    const int s = mStructureListbox->ListIndex();
    const int n = mStructureListbox->ListCount();
    const int t = mSubListbox->ListIndex();
    const int m = mSubListbox->ListCount();
    if (s > 0)
        menu.addAction(QStringLiteral("Move Section Up"));
    if (s >= 0 && s < n - 1)
        menu.addAction(QStringLiteral("Move Section Down"));
    const bool pointEntries = t > 0 || (t >= 0 && t < m - 1);
    // The separator is added only when both groups have entries, so it never stands first or last.
    if (!menu.isEmpty() && pointEntries)
        menu.addSeparator();
    if (t > 0)
        menu.addAction(QStringLiteral("Move Sub-Section Up"));
    if (t >= 0 && t < m - 1)
        menu.addAction(QStringLiteral("Move Sub-Section Down"));
}

void PVWindow::ArrangeButton_Action()
{
    // The choice is matched by its text because positions vary: with the first of three sections
    // selected and no point, Move Section Down is the first entry.
    const QString chosen = mArrangeButton->chosenText();
    const int s = mStructureListbox->ListIndex();
    const int t = mSubListbox->ListIndex();
    if (chosen == QLatin1String("Move Section Up") || chosen == QLatin1String("Move Section Down")) {
        targetListbox = mStructureListbox;
        // The neighbour exists because the menu offers a direction only when there is a row on
        // that side. swapRows does not check its indexes.
        swapRows(s, chosen.endsWith(QLatin1String("Up")) ? s - 1 : s + 1);
    } else if (chosen == QLatin1String("Move Sub-Section Up") ||
               chosen == QLatin1String("Move Sub-Section Down")) {
        targetListbox = mSubListbox;
        swapRows(t, chosen.endsWith(QLatin1String("Up")) ? t - 1 : t + 1);
    }
}

QString PVWindow::row2String(int row) const
{
    return withTrail("PVWindow.row2String", [&] {
        QStringList cells;
        for (int column = 0; column < targetListbox->ColumnCount(); ++column)
            cells << targetListbox->Cell(row, column);
        return cells.join(rowFieldSeparator);
    });
}

void PVWindow::swapRows(int a, int b)
{
    withTrail("PVWindow.swapRows", [&] {
        savePoints();
        // Both rows are copied before any cell is written, since the loop overwrites a and b
        // together.
        const QStringList rowA = row2String(a).split(rowFieldSeparator);
        const QStringList rowB = row2String(b).split(rowFieldSeparator);
        for (int column = 0; column < targetListbox->ColumnCount(); ++column) {
            targetListbox->setCell(a, column, rowB.value(column));
            targetListbox->setCell(b, column, rowA.value(column));
        }
        {
            const FlagGuard holding(settingFields, true);
            // The selection follows the moved row to its new place b.
            targetListbox->setListIndex(b);
        }
        if (targetListbox == mSubListbox) {
            // The swap carried each offset along with its row, so the offsets no longer rise in
            // row order and have to be worked out again.
            updateOffsets(b);
            setFields();
        }
    });
}

void PVWindow::updateOffsets(int r)
{
    withTrail("PVWindow.updateOffsets", [&] {
        const auto cell = [this](int row, int column) { return number(mSubListbox->Cell(row, column)); };
        const int rows = mSubListbox->ListCount();
        if (r < 0 || r >= rows)
            return;
        // Row r is placed directly after its predecessor, or at 0 if first, whatever offset it
        // had. Moving B (offset 2, length 1) above A (offset 0, length 2) puts B at 0, and the
        // loop then pushes A to 1.
        mSubListbox->setCell(
            r, pointOffset,
            QString::number(r == 0 ? 0 : cell(r - 1, pointOffset) + cell(r - 1, pointLength)));
        for (int row = r + 1; row < rows; ++row) {
            const int previousEnd = cell(row - 1, pointOffset) + cell(row - 1, pointLength);
            // Later rows are only pushed forward when they overlap, so gaps between them are kept.
            if (cell(row, pointOffset) < previousEnd)
                mSubListbox->setCell(row, pointOffset, QString::number(previousEnd));
        }
        const int section = mStructureListbox->ListIndex();
        const int end = cell(rows - 1, pointOffset) + cell(rows - 1, pointLength);
        // The section is lengthened to hold its last point but never shortened.
        if (section >= 0 && number(mStructureListbox->Cell(section, length)) < end)
            mStructureListbox->setCell(section, length, QString::number(end));
        savePoints();
    });
}

// ---- options ----

void PVWindow::OptionsButton_MouseDown()
{
    QMenu& menu = mOptionsButton->menu();
    if (!Methods::PVUserView) {
        menu.addAction(QStringLiteral("Save Template"));
        return;
    }
    menu.addAction(QStringLiteral("New Template"));
    menu.addAction(QStringLiteral("Load Template"));
    menu.addAction(QStringLiteral("Save Template"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Restore Default Structure"));
}

void PVWindow::OptionsButton_Action()
{
    // Without PVUserView the menu has one entry, Save Template, which is mapped to its place in
    // the full menu. The separator counts there as entry 3, so Restore Default Structure is 4.
    const int chosen = Methods::PVUserView ? mOptionsButton->MenuValue : 2;
    switch (chosen) {
    case 0: {
        {
            // The rows are cleared directly because setStructure would turn empty text into the
            // default structure.
            const FlagGuard holding(settingFields, true);
            mStructureListbox->DeleteAllRows();
        }
        lastSetIndex = -1;
        clearFields();
        break;
    }
    case 1:
        // The file dialog is modal: it opens once the menu's own event is over.
        QMetaObject::invokeMethod(this, FailureBoundary::slot(this, &PVWindow::loadTemplate),
                                  Qt::QueuedConnection);
        break;
    case 2:
        QMetaObject::invokeMethod(this, FailureBoundary::slot(this, &PVWindow::saveTemplate),
                                  Qt::QueuedConnection);
        break;
    case 4:
        setStructure(Methods::defaultStructureText());
        break;
    default:
        break;
    }
}

void PVWindow::loadTemplate()
{
    const QString file = templateChooser()(this, QStringLiteral("Select a PowerView Template"),
                                           Methods::TemplateFolder.AbsolutePath());
    if (file.isEmpty())
        return;
    setStructure(Methods::loadTemplate(file));
}

void PVWindow::saveTemplate()
{
    // Going through getStructure stores pending points first, so the template includes them.
    Methods::saveTemplate(getStructure());
}
