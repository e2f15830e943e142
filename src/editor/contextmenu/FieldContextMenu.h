#pragma once

#include "editor/contextmenu/ContextMenuItem.h"

#include <QString>
#include <QStringList>

class CanvasField;

// A field's context menu: built afresh at every context click from the switches its owner sets, the
// spelling of the word at the caret, the thesaurus and the owner's own entries; its items' states set
// from the field, its window's undo history and the clipboard; and the chosen item run once the menu has
// closed.
class FieldContextMenu
{
public:
    explicit FieldContextMenu(CanvasField& field);

    // Builds the menu for a context click (on a misspelled word when asked), sets its items' states and
    // pops it up; the chosen item runs when the menu closes (menuChosen).
    void OpenMenu(bool misspelled);
    void BuildMenu(bool misspelled);
    // Drops the switches of the items the opened field cannot carry out: no undo history, nothing to
    // edit in a read-only field that selects nothing, no styles or alignments in a read-only one.
    void dropUnavailableItems();

    // The switches the owner sets; a context click opens no menu while ContextMenu is off.
    bool ContextMenu = false;
    bool UndoRedoMenu = false, EditMenu = false, StyleMenu = false, AlignmentMenu = false;
    bool FontMenu = false, FontSizeMenu = false;
    // The spelling suggestions of a misspelled word and the synonyms of a known one.
    bool spellMenu = false;
    // Entries the owner adds to the context menu (in SetControls); choosing one raises MenuAction.
    QStringList CustomMenu;
    // The root of the menu built last; its children are the top-level items.
    ContextMenuItem Menu;

private:
    void addOwnerEntries();
    // The states of the built menu's items: the field, its window's undo history, the clipboard.
    void setMenuStates(bool clipboardHasText);
    void setStyleStates(ContextMenuItem& style);
    void setFormatStates(ContextMenuItem& item);
    // The Plain Text check: no style in the selection, or a plain typing style at the caret.
    bool showsPlainText() const;
    // Runs a chosen built-in item, then reports every chosen item (MenuAction, SelChange).
    void menuChosen(const ContextMenuItem& item, bool misspelled);
    void runMenuCommand(const ContextMenuItem& item, bool misspelled);
    bool runSpellingCommand(const QString& text);
    bool runEditCommand(const QString& text);
    void runFormatCommand(const QString& text);

    CanvasField& mField;
};
