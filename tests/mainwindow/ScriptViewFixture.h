#pragma once

#include "ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "controls/PanelTabClass.h"
#include "editor/CanvasField.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

// A main window holding an outline of steps with scripts, on the script page in step mode.
class ScriptViewFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        savedTickCount = OutlineWindow::tickCount;
        OutlineWindow::tickCount = [this] { return ticks; };
        script = window->scriptPage().ScriptField;
        if (!script->isOpen())
            script->Event_Open();
        window->setElementDictionary(window->scriptPage().ScriptField);
    }

    void TearDown() override
    {
        ShellFixture::TearDown();
        OutlineWindow::tickCount = savedTickCount;
        // The switches mark pages stale; later windows start with every page as it is.
        Methods::setViews.clear();
    }

    // One paragraph record at position 1 of a stored script, of the element given.
    static QString firstRecord(int element)
    {
        return QStringLiteral("1|0000000000000") + QString::number(element) +
               QStringLiteral("100100.000.00¬");
    }

    // Steps with the given scripts (each one paragraph of the element given), the row selected, the
    // script page showing that row's script, the history empty.
    void makeSteps(const QList<std::pair<QString, int>>& scripts, int selected, int page = 1)
    {
        const FlagGuard building(Methods::ProcessingData, true);
        window->TabsPanel->setCurrentIndex(page);
        window->OutlineList->DeleteAllRows();
        for (qsizetype i = 0; i < scripts.size(); ++i) {
            QStringList cells(12);
            cells[0] = QString::number(i + 1) + QLatin1Char('.');
            cells[1] = QStringLiteral("Step %1").arg(i + 1);
            cells[6] = scripts[i].first;
            cells[7] = scripts[i].first.isEmpty() ? QString() : firstRecord(scripts[i].second);
            cells[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
            window->OutlineList->AddRow(cells);
        }
        Methods::Steps = static_cast<int>(scripts.size());
        window->OutlineList->setListIndex(selected);
        window->OutlineList->lastSetIndex = selected;
        Methods::CurrentStep = selected + 1;
        const int row = std::max(selected, 0);
        script->FullContentMode = false;
        script->setTextAndStyle(window->OutlineList->Cell(row, 6), window->OutlineList->Cell(row, 7));
        Methods::setViews[1] = true;
        window->uMgr->Reset();
        Methods::ProjectModified = false;
        takeCalls();
    }

    // The switch the deferred action runs for a request on the page.
    void switchMode(bool fullScript, int page = 1)
    {
        script->FullContentMode = fullScript;
        window->scriptPage().setScriptMode(true, true, true, false, true, false, page);
        ticks += 100;
    }

    QStringList undoNames() const
    {
        QStringList names;
        const UndoStack& stack = *window->uMgr;
        for (int k = 0; k <= stack.index; ++k)
            names << stack.actions[static_cast<std::size_t>(k)]->menuText;
        return names;
    }

    QList<int> stepNumbers() const
    {
        QList<int> steps;
        for (int k = 1; k <= script->textLength(); ++k)
            steps << script->characterFields(k).stepNumber;
        return steps;
    }

    qint64 ticks = 1'000'000;
    std::function<qint64()> savedTickCount;
    CanvasField* script = nullptr;
};
