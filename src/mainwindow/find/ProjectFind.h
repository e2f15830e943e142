#pragma once

#include <QString>

class OutlineWindow;

// Find and replace across the project: the next occurrence in the searched part of the project and every
// occurrence replaced as one undo step, with the spelling and thesaurus commands and the tips they
// offer. One per main window; the window reaches it through OutlineWindow::projectFind().
class ProjectFind
{
public:
    explicit ProjectFind(OutlineWindow& window) : mWindow(window) {}

    // Where a search that goes on from the searched field starts: after its selection when that is the
    // text found last, or after the replacement that took that text's place, where the caret stands.
    enum class Start
    {
        AtSelection,
        AfterReplacement,
    };
    // The next occurrence after the searched field's selection, from row Methods::SearchStartIndex on.
    void Find(const QString& findText, bool wholeWord, bool matchCase, Start start = Start::AtSelection);
    // Every occurrence in the searched part of the project, as one "Replace All" step
    // (ProjectFindReplaceAll.cpp).
    void ReplaceAll(const QString& findText, const QString& replaceText, bool wholeWord, bool matchCase,
                    const QString& caller);
    // The spelling and thesaurus commands and the tips (ProjectFindSpelling.cpp).
    void showSpell();
    void showThesaurus();
    void loadTips();

    // Set while the start-up's loader reads the dictionary and the thesaurus: the commands wait for it.
    bool loadingDictionary = false;
    // The user dictionary loaded completely, so writing it back loses nothing.
    bool userDictionaryLoaded = false;

private:
    OutlineWindow& mWindow;
};
