/*
 * Lets tests drive the character wizard from start to finish without blocking on a modal loop. A
 * test fills the character list with addCharacter, opens a row with open, works the wizard with
 * type and clickTab, and then reads prompts, boxes and added to see what happened. The helpers
 * that use the wizard pointer need open to have run first.
 */
#pragma once

#include "../mainwindow/ShellFixture.h"

#include "app/MsgWindow.h"
#include "app/ProfileRecord.h"
#include "app/SavePrompt.h"
#include "controls/PanelTabClass.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"
#include "project/MethodsProjectRecords.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

// A real wizard over a real main window: message boxes and the save prompt answer at once and are
// recorded, and the profile a wizard saves reaches the main window's characters page.
class WizardFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
        prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Arial"));
        // The save prompt is answered without being shown, and promptAnswer is read at that
        // moment, so a test may change it before each prompt. Other windows are shown and control
        // returns at once.
        Methods::setModalShow([this](QWidget& shown) {
            if (auto* prompt = qobject_cast<SavePrompt*>(&shown)) {
                prompts << prompt->PromptText->text();
                prompt->ButtonPressed = promptAnswer;
            } else {
                shown.show();
            }
        });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            // Title and explanation are joined by a slash, so one string checks both.
            boxes << box.TitleText->text() + QLatin1Char('/') + box.ExplanationText->text();
            box.ButtonPressed = 0;
            box.hide();
        });
        // The list is emptied so that row 0 is the first character a test adds.
        window->characterPanel().CharacterList->DeleteAllRows();
    }

    void TearDown() override
    {
        if (ImplicitInstance<CharacterWindow>::exists())
            ImplicitInstance<CharacterWindow>::release();
        // Both hooks capture this fixture and must be gone before it is destroyed.
        Methods::setModalShow({});
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    void addCharacter(const QString& name, const QString& key, const QString& record = {})
    {
        // Without a record the character gets its name followed by the empty character data, so
        // the name stands in both the first and the second cell.
        window->characterPanel().CharacterList->AddRow(
            {name, record.isEmpty() ? name + Methods::getEmptyCharacterData() : record, key});
    }

    // Opens the wizard as the main window's deferred action does.
    CharacterWindow& open(int row)
    {
        // The row travels through WizardIndex, so it must be set before the window is asked for.
        window->WizardIndex = row;
        window->upperLayers().dialogs().showCharacterWindow();
        wizard = &CharacterWindow::instance();
        wizard->activateWindow();
        // Qt gives a field keyboard focus only in an active window, and type depends on that.
        EXPECT_TRUE(QTest::qWaitForWindowActive(wizard));
        return *wizard;
    }

    static void settle()
    {
        // Several rounds are run because handling one event may post another.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    static void type(CanvasField* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    void clickTab(int page)
    {
        // The tabs are 104 pixels apart and the click lands 50 pixels into one: page 2 is clicked
        // at x = 2 * 104 + 50 = 258.
        QTest::mouseClick(wizard->TabCanvas, Qt::LeftButton, Qt::KeyboardModifiers(),
                          QPoint(page * 104 + 50, 15));
        settle();
    }

    static bool gone() { return !CharacterWindow::isOpen(); }

    // The profiles the main window took: each new or changed character is one entry of its undo history.
    int added() const
    {
        // Entries are told apart by their menu text, so one added and one modified character give
        // 2 and other actions are not counted.
        const auto& actions = window->uMgr->actions;
        return static_cast<int>(std::count_if(actions.begin(), actions.end(), [](const auto& action) {
            return action->menuText == QLatin1String("Add Character to Project") ||
                   action->menuText == QLatin1String("Modify Character");
        }));
    }

    // Null until open sets it, and not owned here; after the wizard has closed, ask gone rather
    // than using this pointer.
    CharacterWindow* wizard = nullptr;
    QStringList prompts;
    QStringList boxes;
    int promptAnswer = SavePrompt::DontSave;
};
