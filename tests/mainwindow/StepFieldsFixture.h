#pragma once

#include "ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "editor/CanvasField.h"
#include "mainwindow/StepRow.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QSignalBlocker>

// A main window holding a few steps, each cell named after its step ("Title 2", "Notes 2"), the first
// selected and loaded into the shown outline page.
class StepFieldsFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        list = window->OutlineList;
        Methods::PVUserView = true;
        Methods::charDict.Clear();
    }

    void TearDown() override
    {
        Methods::charDict.Clear();
        Methods::noSaveFields = Methods::SpellOpen = Methods::resumeCheck = Methods::spellCheckTitle = false;
        Methods::FindOpen = false;
        ShellFixture::TearDown();
    }

    void makeSteps(int count, int selected = 0)
    {
        const FlagGuard building(Methods::ProcessingData, true);
        list->DeleteAllRows();
        for (int i = 1; i <= count; ++i) {
            QStringList cells(12);
            cells[0] = QString::number(i) + QLatin1Char('.');
            cells[1] = QStringLiteral("Title %1").arg(i);
            cells[3] = QStringLiteral("Content %1").arg(i);
            cells[6] = QStringLiteral("Script %1").arg(i);
            cells[8] = QStringLiteral("Notes %1").arg(i);
            cells[11] = StepRow::newLevels();
            list->AddRow(cells);
        }
        Methods::Steps = count;
        list->setListIndex(selected);
        list->lastSetIndex = selected;
        Methods::CurrentStep = selected + 1;
        window->setFieldsData(true, true);
        window->resetFieldsData();
    }

    // Shows a page without the page switch's own work (loading, focus).
    void showQuietly(int page)
    {
        const QSignalBlocker quiet(window->TabsPanel);
        window->TabsPanel->setCurrentIndex(page);
        // The page holds what the test puts into its fields, as a page shown holds its step.
        Methods::setViews[page] = true;
    }

    // A click on a row of the step list, each at another place along it, so no two clicks in a row
    // (in this test or the one before) make a double click.
    void clickRow(int r)
    {
        static int clicks = 0;
        const QRect cell = list->visualItemRect(list->topLevelItem(r));
        const QPoint at(cell.left() + 40 + (clicks++ % 20) * 12, cell.center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 12; ++c)
            cells << list->Cell(r, c);
        return cells;
    }

    UndoableListbox* list = nullptr;
};
