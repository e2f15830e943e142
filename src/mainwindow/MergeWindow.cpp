/*
 * Lists the steps with check boxes and merges the checked ones in the real step list. Row k of
 * MergeListbox stands for row k of mSteps, so checked row numbers are used on mSteps directly, and
 * the step list must keep its rows while the dialog is open. OKButton_Action calls mergeRows,
 * which combines the rows through StepMerge, hands the result to uMergeRows as an undoable change
 * and then refreshes the main window through MainWindowServices. Opening hides the floating
 * windows and closeEvent shows them again.
 */
#include "mainwindow/MergeWindow.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/StatusBarTarget.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/StepMerge.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/FontFamilies.h"
#include "undo/MainWindowServices.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Must agree with the second width in the constructor's column widths; Event_Open derives its
// scrolling limit from it.
constexpr int titleColumnWidth = 375;

} // namespace

MergeWindow::MergeWindow(UndoableListbox& steps, QWidget* parent) : QDialog(parent), mSteps(steps)
{
    setWindowTitle(QStringLiteral("Merge Steps"));
    setFixedSize(445, 296);
    setModal(true);
    MergeListbox = new Listbox(this, 2);
    MergeListbox->setObjectName(QStringLiteral("MergeListbox"));
    MergeListbox->setGeometry(10, 10, 425, 236);
    MergeListbox->setTextFont(QStringLiteral("System"));
    MergeListbox->setTextSize(12);
    MergeListbox->setColumnWidths(QStringLiteral("50,375"));
    MergeListbox->setColumnType(0, Listbox::TypeCheckbox);
    MergeListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Even rows tinted, selected or not: the selection shows no highlight of its own.
    MergeListbox->CellBackgroundPaintHandler = [this](QPainter& g, int row, int) {
        if (row < 0 || row >= MergeListbox->ListCount())
            return true;
        // The area comes from the painter's clip, so the tint depends on the painter being clipped
        // to the cell; without a clip the rectangle is empty and nothing is filled.
        const QRect cell = g.clipBoundingRect().toAlignedRect();
        if (row % 2 == 0)
            g.fillRect(cell, QColor(232, 235, 255));
        else if (row == MergeListbox->ListIndex())
            g.fillRect(cell, Qt::white);
        return true;
    };
    connect(MergeListbox, &Listbox::CellAction, this, &MergeWindow::MergeListbox_CellAction);
    CheckAllCheckbox = new QCheckBox(QStringLiteral("Check All"), this);
    CheckAllCheckbox->setGeometry(10, 262, 180, 20);
    connect(CheckAllCheckbox, &QCheckBox::toggled, this, &MergeWindow::CheckAllCheckbox_Action);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setGeometry(367, 261, 68, 20);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &MergeWindow::OKButton_Action);
    CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelButton->setGeometry(287, 261, 68, 20);
    // Connected to close so that closeEvent runs and the floating windows come back.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    // Runs last because it fills and measures MergeListbox, which has to exist by then.
    Event_Open();
}

void MergeWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    const QFontMetrics measure(MergeListbox->font());
    int widest = 0;
    for (int row = 0; row < mSteps.ListCount(); ++row) {
        const QString title = mSteps.Cell(row, 1);
        MergeListbox->AddRow(QStringList{mSteps.Cell(row, 0), title});
        widest = std::max(widest, measure.horizontalAdvance(title));
    }
    // The limit is 375 - 50 = 325 pixels. A widest title of 400 makes the column 400 wide and
    // allows a horizontal scroll bar; one of 300 keeps the constructor's width and turns the bar
    // off.
    if (widest > titleColumnWidth - 50) {
        MergeListbox->setColumnWidth(1, widest);
        MergeListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        MergeListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void MergeWindow::closeEvent(QCloseEvent* event)
{
    Methods::showFloating();
    QDialog::closeEvent(event);
}

void MergeWindow::MergeListbox_CellAction(int row, int column)
{
    // Only unchecking a row affects "Check All"; checking the last open row by hand doesn't tick
    // it.
    if (MergeListbox->CellCheck(row, column))
        return;
    // setChecked emits toggled before it returns. Without the flag, CheckAllCheckbox_Action would
    // run and uncheck the remaining rows as well.
    const FlagGuard quiet(NoChange, true);
    CheckAllCheckbox->setChecked(false);
}

void MergeWindow::CheckAllCheckbox_Action()
{
    if (NoChange)
        return;
    for (int row = 0; row < MergeListbox->ListCount(); ++row)
        MergeListbox->setCellCheck(row, 0, CheckAllCheckbox->isChecked());
}

void MergeWindow::OKButton_Action()
{
    // On refusal the dialog stays open with its checks, so the choice can be completed.
    if (mergeRows()) {
        close();
        return;
    }
    // Told from a queued call: a modal message must not run inside the click.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The dialog is the context object of the queued call, so the message is dropped if
            // the dialog is destroyed before the event loop reaches it.
            Methods::showMsgBox(QStringLiteral("Cannot Merge Steps."), QStringLiteral("Cannot Merge Steps."),
                                QStringLiteral("Please select at least two steps to merge."), 0,
                                QStringLiteral("&OK"), this, false);
        },
        Qt::QueuedConnection);
}

bool MergeWindow::mergeRows()
{
    return withTrail("MergeWindow.mergeRows", [&] {
        // Filled from the top down, so the first entry is the topmost checked row and the steps
        // are joined in outline order.
        QList<int> chosen;
        for (int row = 0; row < MergeListbox->ListCount(); ++row)
            if (MergeListbox->CellCheck(row, 0))
                chosen << row;
        const int startSelection = mSteps.ListIndex();
        // Leaves before the status bar or the step list is touched.
        if (chosen.size() < 2)
            return false;
        Methods::ShowStatusBar(false);
        MainWindowServices& window = MainWindowServices::current();
        if (App::instance().hasMainWindowHost())
            App::instance().mainWindowHost().statusBar().setMaximum(int(chosen.size()) - 1);

        // The cells are copied before uMergeRows changes the list they come from.
        QList<QStringList> rows;
        for (const int row : chosen) {
            QStringList cells;
            for (int column = 0; column < mSteps.ColumnCount(); ++column)
                cells << mSteps.Cell(row, column);
            rows << cells;
        }
        StepMerge merge;
        for (qsizetype k = 0; k < rows.size(); ++k) {
            Methods::updateProgressBar(1);
            // Each step is added together with the chosen rows still to come: with three rows the
            // calls receive two, one and no following rows.
            merge.addStep(rows[k], rows.mid(k + 1));
        }
        // The merged row is given the first chosen row's column 0.
        const QStringList merged = merge.mergedRow(rows.first().value(0), Methods::charDict);
        QString oldRows;
        const QString separator = QStringLiteral("<<\t>>");
        // The separator follows the last row too, so the text ends with one.
        for (const int row : chosen)
            oldRows += mSteps.Row2String(row) + separator;
        mSteps.uMergeRows(startSelection, chosen.first(), oldRows, merged.join(QLatin1Char('\t')), chosen,
                          true, QStringLiteral("Merge Steps"));
        // Counted after the merge, since the number of rows has changed; numbering and selection
        // are settled before the main window is refreshed.
        Methods::Steps = mSteps.ListCount();
        mSteps.reNumberRows();
        mSteps.setListIndex(chosen.first());
        window.setFieldsData(true, true);
        window.resetFieldsData();
        window.setFieldFocus();
        window.UpdateListbox();
        Methods::ShowStatusBar(true);
        Methods::ProjectModified = true;
        return true;
    });
}
