#pragma once

#include <QString>

class CanvasField;

// What the main window asks of the dialogs layer above it for spelling: the spell-check and thesaurus
// windows. An operation on a window does nothing while that window is closed, unless it opens it.
class SpellingHost
{
public:
    static constexpr const char* interfaceName = "SpellingHost";
    virtual ~SpellingHost() = default;

    // "SpellCheckWindow.Show": opens the spell-check window, or brings it forward.
    virtual void showSpellCheckWindow() = 0;
    // "SpellCheckWindow.Close": ends the open window.
    virtual void closeSpellCheckWindow() = 0;
    // "SpellCheckWindow.Hide": hides it while the main window is minimised.
    virtual void hideSpellCheckWindow() = 0;
    // "SpellCheckWindow.setFieldMenu": the field the check walks, as an entry of its menu.
    virtual void setSpellFieldMenu(int entry) = 0;
    // "SpellCheckWindow.checkSelected": checks the selected text, or the whole field when it is empty.
    virtual void checkSelected(const QString& selection) = 0;
    // "SpellCheckWindow.selectStart": the check starts over from the first step.
    virtual void selectSpellStart() = 0;
    // "SpellCheckWindow.resume": a check under way pauses, to resume where the user left the text.
    virtual void resumeSpellCheck() = 0;
    // "SpellCheckWindow.updateControls": the controls follow the page shown.
    virtual void updateSpellControls(int page) = 0;
    // "SpellCheckWindow.checkStarted": whether an open window has a check under way.
    virtual bool spellCheckStarted() = 0;

    // "ThesWindow.Show": opens the thesaurus window, which looks Methods::thesWord up.
    virtual void showThesWindow() = 0;
    // "ThesWindow.Hide": hides it while the main window is minimised.
    virtual void hideThesWindow() = 0;
    // "ThesWindow.Close": closes the open window.
    virtual void closeThesWindow() = 0;
    // "ThesWindow.findField": the open window's lookup field, or null.
    virtual CanvasField* thesFindField() = 0;
    // "SpellingModule.checkThesaurus": the word's entry on the spell-check window's thesaurus tab, or in the
    // thesaurus window.
    virtual void checkThesaurus(const QString& word, bool inSpellWindow) = 0;
};
