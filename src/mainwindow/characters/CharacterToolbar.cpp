/*
 * Sets up the character toolbar, fills the menus behind its three buttons and carries out the item
 * chosen from them. characterToolbar_Open builds the menus first, because the buttons are given
 * pointers to them. createCharacterMenus reads the selected names from the project list and the
 * step list and puts a tag on each item. characterToolbar_Action recognises the choice by that tag
 * and reads the selection from the lists again, so it works on the rows selected when it runs. New
 * and edited characters both go through WizardIndex and the CharacterWizard timer.
 */
#include "mainwindow/characters/CharacterPanel.h"

#include "controls/KTBStyleFudge.h"
#include "controls/KillerToolBar.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ToolbarPictures.h"
#include "platform/FailureTrail.h"
#include "undo/UndoableListbox.h"

#include <QMenu>

// The Add, Edit and Delete buttons below the project list: each opens a menu built at the press from
// the rows selected in the two lists.

namespace {

// Returns only the ending, which the caller appends to the name: "James" and "JAMES" get an
// apostrophe alone, "Anna" gets an apostrophe and an s.
QString possessive(const QString& name)
{
    return name.endsWith(QLatin1Char('s'), Qt::CaseInsensitive) ? QStringLiteral("'") : QStringLiteral("'s");
}

// Gives an empty string when no row is selected. The menu code takes an empty name as "nothing to
// offer", so a selected row with a blank name adds no items either.
QString selectedName(const UndoableListbox& list)
{
    const int row = list.ListIndex();
    return row >= 0 ? list.Cell(row, 0) : QString();
}

// The tag travels as the action's data, apart from the visible text, which varies with the
// character's name. It must match a string compared in characterToolbar_Action; a tag unknown
// there does nothing.
void addItem(QMenu& menu, const QString& text, const char* tag)
{
    QAction* action = menu.addAction(text);
    action->setData(QLatin1String(tag));
}

} // namespace

void CharacterPanel::characterToolbar_Open()
{
    withTrail("OutlineWindow.openCharacterToolbar", [&] {
        KillerToolBar& bar = *characterToolbar;
        // Read before Setup and the button calls, and put back as the last step, so the bar ends
        // where it stood whatever those calls do to its size.
        const QRect place = bar.geometry();
        w.toolbarStyle = std::make_shared<KTBStyleFudge>();
        bar.Setup(QStringLiteral("Character Toolbar"), 0, 306, bar.width(), 0, false, w.toolbarStyle, 4, true,
                  16);
        // The window knows its controls by their own names, and its layout keeps the bar in its place.
        bar.setObjectName(QStringLiteral("characterToolbar"));
        // Has to run before the table below, which copies the raw pointers out of addMenu,
        // editMenu and deleteMenu.
        createCharacterMenus();
        const struct
        {
            const char* name;
            const char* caption;
            const char* helpTag;
            const char* picture;
            // Add starts enabled because a new character needs no selection. Edit and Delete start
            // disabled; addScriptCharacters, for one, enables them once it has filled the list and
            // selected a row.
            bool enabled;
            QMenu* menu;
        } buttons[] = {
            {"addChar", "Add", "Add Character to Project or Step", "add.gif", true, addMenu.get()},
            {"editChar", "Edit", "Edit Character's Profile", "forward.gif", false, editMenu.get()},
            {"deleteChar", "Delete", "Delete Character from Project or Step", "delete.gif", false,
             deleteMenu.get()},
        };
        for (const auto& b : buttons) {
            const std::shared_ptr<Picture> icon = ToolbarPictures::named(QLatin1String(b.picture));
            bar.CreateButton(QLatin1String(b.name), QLatin1String(b.caption), QLatin1String(b.helpTag), icon,
                             icon, icon, icon, true, b.enabled, b.menu, false);
        }
        bar.Update();
        bar.setGeometry(place);
    });
}

// Replaces all three menus with new ones on every call, so the items follow the current selection.
// With "Anna" selected in the project and "James" in the step, Edit offers "Anna's Profile" and
// "James' Profile", and Delete offers "Anna From Project" and "James From Step".
void CharacterPanel::createCharacterMenus()
{
    withTrail("OutlineWindow.createCharacterMenus", [&] {
        const QString project = selectedName(*CharacterList);
        const QString step = selectedName(*StepCharacterList);
        addMenu = std::make_shared<QMenu>();
        addItem(*addMenu, QStringLiteral("New Character to Project"), "AddProjectCharacter");
        if (!project.isEmpty() && newStepChar(project))
            addItem(*addMenu, project + QStringLiteral(" to Current Step"), "AddStepCharacter");
        editMenu = std::make_shared<QMenu>();
        if (!project.isEmpty())
            addItem(*editMenu, project + possessive(project) + QStringLiteral(" Profile"),
                    "EditProjectCharacter");
        // EditStepCharacter finds its profile by name in the project list, ignoring case, so when
        // both lists have the same name selected a second item would open the same profile.
        if (!step.isEmpty() && step.compare(project, Qt::CaseInsensitive) != 0)
            addItem(*editMenu, step + possessive(step) + QStringLiteral(" Profile"), "EditStepCharacter");
        deleteMenu = std::make_shared<QMenu>();
        if (!project.isEmpty())
            addItem(*deleteMenu, project + QStringLiteral(" From Project"), "DeleteProjectCharacter");
        if (!step.isEmpty())
            addItem(*deleteMenu, step + QStringLiteral(" From Step"), "DeleteStepCharacter");
    });
}

void CharacterPanel::characterToolbar_Action(const QString& item)
{
    withTrail("OutlineWindow.CharacterToolbar.Action", [&] {
        const UndoableListbox& project = *CharacterList;
        const UndoableListbox& step = *StepCharacterList;
        const auto openWizard = [this](int row) {
            // The index is set before the timer is started, so it is in place whenever the wizard
            // runs. It is a row of the project list, or -1 for a new character.
            w.WizardIndex = row;
            w.runGlitchTimer(QStringLiteral("CharacterWizard"));
        };
        if (item == QLatin1String("AddProjectCharacter")) {
            openWizard(-1);
        } else if (item == QLatin1String("AddStepCharacter")) {
            if (project.ListIndex() >= 0)
                addStepChar(project.Cell(project.ListIndex(), 0));
        } else if (item == QLatin1String("EditProjectCharacter")) {
            if (project.ListIndex() >= 0)
                openWizard(project.ListIndex());
        } else if (item == QLatin1String("EditStepCharacter")) {
            if (step.ListIndex() < 0)
                return;
            const QString name = step.Cell(step.ListIndex(), 0);
            // A row number in the step list says nothing about the project list, so the character
            // is looked up by name, ignoring case. The topmost match is opened; without a match
            // nothing happens.
            for (int r = 0; r < project.ListCount(); ++r) {
                if (project.Cell(r, 0).compare(name, Qt::CaseInsensitive) == 0) {
                    openWizard(r);
                    return;
                }
            }
        } else if (item == QLatin1String("DeleteProjectCharacter")) {
            deleteCharacter(QStringLiteral("Project"));
        } else if (item == QLatin1String("DeleteStepCharacter")) {
            deleteCharacter(QStringLiteral("Step"));
        }
    });
}

void CharacterPanel::updateCharacterToolbar()
{
    // The toolbar pointer is tested so that a call made while there is no toolbar does nothing.
    if (characterToolbar)
        characterToolbar->Update();
}
