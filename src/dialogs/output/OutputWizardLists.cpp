#include "dialogs/output/OutputWizard.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ZeruDezeri.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/FontFamilies.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>

#include <cmath>

namespace {

// The font the step, task and character lists show their texts in.
QString displayFont()
{
    const PrefContainer& prefs = App::instance().prefs();
    return prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"))
               ? QStringLiteral("System")
               : prefs.GetString(QStringLiteral("DSFont"));
}

// Where a wizard list takes its rows from: the source list's columns copied into columns 1 and 2.
struct ListSource
{
    const Listbox& source;
    int firstColumn;
    int secondColumn;
    // The wizard list's column fitted to its widest text.
    int measured;
};

// The widths text with one column's entry replaced.
QString widthsWith(const QString& widths, int column, int pixels)
{
    QStringList entries = widths.split(QLatin1Char(','));
    if (column < entries.size())
        entries[column] = QString::number(pixels);
    return entries.join(QLatin1Char(','));
}

void fillFrom(Listbox& list, const ListSource& from)
{
    Picture measure(100, 100);
    Graphics& g = measure.graphics();
    g.TextFont = list.TextFont();
    g.TextSize = list.TextSize();
    double widest = 0;
    list.DeleteAllRows();
    QStringList cells(list.ColumnCount());
    for (int row = 0; row < from.source.ListCount(); ++row) {
        cells[1] = from.source.Cell(row, from.firstColumn);
        if (from.secondColumn >= 0)
            cells[2] = from.source.Cell(row, from.secondColumn);
        list.AddRow(cells);
        widest = std::max(widest, g.StringWidth(cells.at(from.measured)));
    }
    // A list on a page never shown has not laid out its viewport yet, which the column widths come from.
    QResizeEvent laidOut(list.size(), list.size());
    QCoreApplication::sendEvent(&list, &laidOut);
    // A column without 50 pixels to spare past its widest text takes exactly that width, even a narrower one.
    const bool fitted = list.columnWidthFor(from.measured) - 50 < widest;
    if (fitted)
        list.setColumnWidths(widthsWith(list.ColumnWidths(), from.measured, int(std::ceil(widest))));
    list.setHorizontalScrollBarPolicy(fitted ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

} // namespace

void OutputWizard::bindList(Listbox& list, const QColor& tint, bool displayFont)
{
    connect(&list, &Listbox::Open, this, [this, &list, displayFont] { openList(list, displayFont); });
    list.CellBackgroundPaintHandler = [this, &list, tint](QPainter& g, int row, int) {
        return paintRowBackground(list, tint, g, row);
    };
    list.CellTextPaintHandler = [this, &list](QPainter& g, int row, int column) {
        return paintRowText(list, g, row, column);
    };
    connect(&list, &Listbox::CellAction, this,
            [this, &list](int row, int column) { listCellAction(list, row, column); });
    // The filling after the window's creation reads the font the opening chose.
    list.Event_Open();
}

void OutputWizard::openList(Listbox& list, bool displayFont)
{
    list.setColumnType(0, Listbox::TypeCheckbox);
    list.setTextFont(displayFont ? ::displayFont() : QStringLiteral("System"));
}

void OutputWizard::fillListboxes()
{
    withTrail(trailOf(mExporting ? "fillLIstboxes" : "fillListboxes").constData(), [&] {
        const OutlineWindow& w = OutlineWindow::instance();
        fillFrom(*StepListbox, {*w.OutlineList, 0, 1, 2});
        fillFrom(*TaskListbox, {*w.STList, 1, -1, 1});
        fillFrom(*CharacterListbox, {*w.characterPanel().CharacterList, 0, 2, 1});
        FactorListbox->DeleteAllRows();
        for (int f = 1; f <= ZeruDezeri::factorCount; ++f)
            FactorListbox->AddRow({QString(), ZeruDezeri::factorName(f)});
        checkList();
    });
}

void OutputWizard::checkList()
{
    withTrail(trailOf("checkList").constData(), [&] {
        const FlagGuard quiet(NoChange, true);
        for (Listbox* list : {StepListbox, FactorListbox, TaskListbox})
            for (int row = 0; row < list->ListCount(); ++row)
                list->setCellCheck(row, 0, true);
        checkAllCheckbox->setChecked(true);
    });
}

Listbox* OutputWizard::shownList() const
{
    for (Listbox* list : {StepListbox, CharacterListbox, FactorListbox, TaskListbox})
        if (pagePanel->currentWidget() == list->parentWidget())
            return list;
    return nullptr;
}

QList<bool> OutputWizard::rowChecks(const Listbox& list)
{
    QList<bool> checks;
    checks.reserve(list.ListCount());
    for (int row = 0; row < list.ListCount(); ++row)
        checks << list.CellCheck(row, 0);
    return checks;
}

// Rows alternate the list's tint and white, and a selected row looks like any other: the choice is the
// check box, never the highlight.
bool OutputWizard::paintRowBackground(const Listbox& list, const QColor& tint, QPainter& g, int row) const
{
    if (row < list.ListCount() && row % 2 == 0)
        g.fillRect(g.clipBoundingRect(), tint);
    return true;
}

bool OutputWizard::paintRowText(const Listbox& list, QPainter& g, int row, int column) const
{
    if (row >= list.ListCount())
        return false;
    if (list.ListIndex() == row)
        g.setPen(Qt::black);
    if (&list == StepListbox) {
        // The step numbers keep the system font whatever font the titles are in.
        const QString name = column == 1 ? QStringLiteral("System") : displayFont();
        QFont font = g.font();
        font.setFamily(FontFamilies::installedFamily(name));
        g.setFont(font);
    }
    return false;
}

void OutputWizard::listCellAction(const Listbox& list, int row, int column)
{
    if (!list.CellCheck(row, column))
        setCheckAllValue(false);
}

void OutputWizard::setCheckAllValue(bool on)
{
    const FlagGuard quiet(NoChange, true);
    checkAllCheckbox->setChecked(on);
}
