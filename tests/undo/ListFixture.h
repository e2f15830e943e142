/*
 * Builds a small undoable window with one list on it and stands in for the main window, so that a
 * test can edit the list, replay the edit and see what the replay asked of the program. The
 * services object notes its calls as text in the order they arrive. The fixture resets the static
 * Methods state before it creates the list, because that state outlives a single test.
 */
#pragma once

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "support/StandInMainWindowServices.h"
#include "undo/UndoWindow.h"
#include "undo/UndoableListbox.h"

#include "QStringPrinting.h"

#include <QStringList>

// The main window's side of a replay, noted call by call.
class RecordingServices : public StandInMainWindowServices
{
public:
    bool isMainWindow(const QWidget* window) const override { return window == mainWindow; }
    UndoableListbox* CharacterList() const override { return characterList; }
    QString userStructure() const override { return QStringLiteral("user structure"); }

    void setActiveField(int field) override { note(QStringLiteral("setActiveField %1").arg(field)); }
    void focusCharacterField1() override { note("focusCharacterField1"); }
    void refreshMenus() override { note("refreshMenus"); }
    void setCharCanvas() override { note("setCharCanvas"); }
    void setStepChar(const QString& key) override { note("setStepChar " + key); }
    // The note depends on Methods::noSaveFields at the moment of the call, which lets a test see
    // that the flag was raised for one save and not for another.
    void SaveData() override { note(Methods::noSaveFields ? "SaveData without answers" : "SaveData"); }
    void setFieldsData(bool a, bool b) override { note(QStringLiteral("setFieldsData %1 %2").arg(a).arg(b)); }
    void resetFieldsData() override { note("resetFieldsData"); }
    void setStepCanvas(int step) override { note(QStringLiteral("setStepCanvas %1").arg(step)); }
    void setFieldFocus() override { note("setFieldFocus"); }
    void UpdateListbox() override { note("UpdateListbox"); }
    void updateSlider() override { note("updateSlider"); }
    void generateFactorGraph() override { note("generateFactorGraph"); }
    void setFactorKey(int factor) override { note(QStringLiteral("setFactorKey %1").arg(factor)); }
    void setPVStructure(const QString& structure) override { note("setPVStructure " + structure); }
    void setPVCanvasColors() override { note("setPVCanvasColors"); }
    void setCardCanvasColors() override { note("setCardCanvasColors"); }
    void collapsePV() override { note("collapsePV"); }
    void resumeSpellCheck() override { note("resumeSpellCheck"); }
    void ShowStatusBar(bool rebuild) override { note(QStringLiteral("ShowStatusBar %1").arg(rebuild)); }

    // Also holds calls made while the list was being set up or edited, so a test that compares a
    // replay's exact calls clears it first.
    QStringList calls;
    const QWidget* mainWindow = nullptr;
    // Stays null until a test sets it; the fixture does not fill it in, even for a list named
    // CharacterList.
    UndoableListbox* characterList = nullptr;

private:
    void note(const QString& call) { calls << call; }
};

// An undoable list on an undoable window, with the module state the lists use put back to its start.
struct ListFixture
{
    ListFixture(const char* name, int columns, const QStringList& rowTexts = {})
    {
        Methods::ProjectModified = false;
        Methods::ProcessingData = false;
        Methods::Steps = 0;
        Methods::charDict.Clear();
        Methods::PVUserView = true;
        Methods::searching = false;
        Methods::SpellOpen = false;
        Methods::NewSearch = false;
        // NewSearch and FoundWord start as the opposite of what a replay leaves when no search is
        // running, so the change can be seen.
        Methods::FoundWord = true;
        list = new UndoableListbox(&window, columns);
        list->setObjectName(QString::fromLatin1(name));
        window.setCentralWidget(list);
        services.mainWindow = &window;
        for (const QString& text : rowTexts)
            addRow(text);
    }

    // Adds a row from a row text without recording anything.
    void addRow(const QString& text)
    {
        list->AddRow(QString());
        const int row = list->ListCount() - 1;
        const QStringList fields = text.split(u'\t');
        // Surplus fields are dropped and missing ones leave their cells as AddRow made them: "a",
        // "b", "c" in a two-column list fills just "a" and "b".
        for (int column = 0; column < list->ColumnCount() && column < fields.size(); ++column) {
            // A check box takes its state from the field and gets no text; anything but an exact
            // "TRUE" leaves it unchecked.
            if (list->isCheckboxCell(row, column))
                list->setCellCheck(row, column, fields.at(column) == QLatin1String("TRUE"));
            else
                list->setCell(row, column, fields.at(column));
        }
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < list->ListCount(); ++row)
            texts << list->Row2String(row);
        return texts;
    }

    QStringList menuTexts() const
    {
        QStringList texts;
        for (const auto& action : window.uMgr->actions)
            texts << action->menuText;
        return texts;
    }

    UndoStack& stack() { return *window.uMgr; }

    // Declared ahead of the window because members are destroyed in reverse order: the services
    // must still exist while the window and its list go away. The reference below is bound from
    // it, so it must also be built first.
    const RecordedMainWindow<RecordingServices> recorded;
    RecordingServices& services = *recorded;
    UndoWindow window;
    UndoableListbox* list = nullptr;
};
