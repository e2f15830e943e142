#pragma once

#include <QString>

class CanvasField;
struct CharacterFields;
struct charProps;
struct PasteState;

// A field's clipboard: copying the selection onto the system clipboard and the editor's own styled one,
// pasting either back (the editor's copy with its formats fitted to the paragraphs it lands in, other
// text plain or classified as screenplay lines), and the field's handlers of the Edit menu.
class FieldClipboard
{
public:
    explicit FieldClipboard(CanvasField& field);

    // --- copying (FieldClipboardCopy.cpp) ---
    void Copy();
    void Cut();

    // --- pasting (FieldClipboard.cpp) ---
    void Paste();
    void pasteChoice();
    // False, with the writer told why, for a paste longer than the program takes in at once.
    bool pasteFits(const QString& text);

    // --- the styled paste (FieldClipboardPasteStyled.cpp, FieldClipboardPasteParens.cpp) ---
    void PasteStyled(const QString& text);

    // --- pasting other programs' text as a script (FieldClipboardPasteScript.cpp) ---
    void pasteScript();
    void parseText(const QString& text);

    // --- the Edit menu (FieldClipboardMenuItems.cpp) ---
    bool _EditClear_Action();
    bool _EditPaste_Action();
    bool _EditCut_Action();
    bool _EditCopy_Action();
    bool _EditSelectAll_Action();
    void Event_EnableMenuItems();

    // Set only while a copy-drop pastes, so the paste records its entry as a copy.
    bool dragCopying = false;

private:
    // The steps of copySelection: what a screenplay copy adds around the selection, and the records.
    struct CopyAddition;
    void copySelection();
    CopyAddition copyAddition(const QString& selected, int selectionEnd);
    qsizetype cueBefore(qsizetype first) const;
    void addCue(CopyAddition& added, bool beginsWithBreak) const;
    void appendAddedRecords(const CopyAddition& added) const;
    void appendSelectedRecords(const CopyAddition& added, int selectionEnd) const;

    QString cleanedPaste(QString text) const;
    // The cleaning every paste shares: encoding, no LF, hyphens for en dashes, spaces for Tabs, no
    // control characters but CR.
    static QString cleanedClipboardText(QString text);
    // Clears the one-shot requests a paste leaves for addText, and the step markers, on every exit.
    void dropPasteRequests();
    void pasteText(const QString& text);
    charProps parsedRecord(bool isBreak, int element) const;

    // The phases of a styled paste, each handed the one state of the paste.
    void fitPasteToParagraphs(PasteState& state);
    void fitPasteParentheses(PasteState& state);
    void repeatCueAndSplitParenthetical(PasteState& state);
    void appendSpeakerCue(PasteState& state);
    void splitPastedParenthetical(PasteState& state);
    void takeStepTail(PasteState& state);
    void insertPaste(PasteState& state);
    void applyPastedFormats(PasteState& state);
    void finishPaste(PasteState& state);
    void showPastedText(const PasteState& state, bool endsInBracket);
    // The steps of the paste phases.
    const CharacterFields& clampedRecord(int position) const;
    void resetSelectionLines();
    void trimSelectionBreak(PasteState& state);
    void takeInBreakBefore(PasteState& state);
    void fitPasteEnds(PasteState& state);
    void takeInBreakAfter(PasteState& state);
    bool breakRecordAt(int position) const;
    void takePastedCharacterBefore(PasteState& state, const QString& character);
    void fitPasteEndBreak(PasteState& state, int length);
    bool selectionCutsAddedText();
    void cutAddedSpeech(PasteState& state, bool insideParenthetical, bool selectionStartsWithBreak);
    void fitPastedLeadingBreak(PasteState& state, bool selectionStartsWithBreak);
    void dropDoubledBrackets(PasteState& state, int length, bool insideParenthetical);
    void fitBreakAfterSpeech(PasteState& state, int length);
    void fitPasteToScript(PasteState& state);
    void widenForSmartReplace();
    void beginPasteUndo(PasteState& state);
    void findClipBreak(PasteState& state);
    void countPastedRange(PasteState& state);
    void addPastedText(const QString& text);
    void settlePastedSpaces(PasteState& state);
    void formatLeadingBreak(PasteState& state);

    CanvasField& mField;
};
