#pragma once

#include "app/charProps.h"

#include <QString>

#include <memory>
#include <utility>

class CanvasField;
class ChangeAction;

// A field's screenplay elements: the element at the caret, setting the paragraphs' element in place,
// Return and Tab from one element to the next with the element chooser, the brackets of Parenthetical
// paragraphs, and changed element formats applied again to the whole script.
class FieldElements
{
public:
    explicit FieldElements(CanvasField& field);

    // --- the element at the caret and changing it (FieldElements.cpp) ---
    int getCurrentElement() const;
    int getPreviousElement() const;
    void setElement(int element);
    void changeElement(const QString& key);
    void tabElement();
    // Applies the row chosen in the element chooser and closes it.
    void chooseElement(int row);
    // The speaker of the speech holding a position; the Character paragraph's format goes to speakerFormat.
    QString getCharacterName(int fromPos, charProps& speakerFormat, int nameEnd) const;
    // A record takes a paragraph format whole: another record's, or one the paragraph table keeps.
    static void copyParagraphFormat(charProps& record, const charProps& format);
    static void copyParagraphFormat(charProps& record, CharFormats::Index format);
    // Whether a break (or the text's edge) lies on both sides of the caret.
    bool caretParagraphEmpty() const;

    // --- Parenthetical brackets (FieldElementsParentheticals.cpp) ---
    void addParenthetical(int startBreak, int endBreak);
    void removeParenthetical(int newElement, int startBreak, int endBreak);
    // A wrapped line that holds only an empty pair of parentheses, its break aside.
    static bool isEmptyPair(const QString& line);

    // --- changed element formats (FieldElementsFormats.cpp) ---
    // Re-applies changed element formats to every step's stored script and to the open field.
    void updateElements();
    void reloadForElements();
    void restoreSelectionAfterReload(bool selected, int start, int length);

private:
    void giveElementFormat(charProps& record, int element) const;
    // An element's paragraph format (element, alignment, spacing, "0.00" margins) on a new record.
    charProps elementFormat(int element) const;
    void offerElementChooser();
    // The undo record of an element change, or none where the field keeps no undo.
    std::shared_ptr<ChangeAction> beginElementChange();
    int passFormatInFront(const std::shared_ptr<ChangeAction>& action, int startBreak, int element);
    // The paragraph a caret at `caret` stands in takes the element's format; the undo record carries the
    // change.
    void giveParagraphElement(const std::shared_ptr<ChangeAction>& action, int caret, int element);
    // Records the change with the caret it started from, re-wraps from there and shows the caret.
    void recordElementChange(const std::shared_ptr<ChangeAction>& action, int entryCaret,
                             int oldSelectionEnd);
    // Focus and caret back, the completion list closed, the scene list told.
    void leaveElementChange();
    // The steps of setElement and changeElement.
    int elementBreakBefore() const;
    bool caretInEmptyFirstStep() const;
    std::pair<int, int> caretParagraphBreaks() const;
    bool writesElementAt(int j, int last) const;
    bool selectionHasElement(int element, int last) const;
    bool elementChangeHandled(int element, int last);
    void writeElementFormats(int element, int first, int last);
    void showElementChange(int element);
    void setEmptyFieldElement(int element, int alignment);
    bool parentheticalKeyHandled(const QString& lineText);
    int elementAfterKey(const QString& key, int cur, bool atLineStart, bool inside, QString& undoText) const;
    void moveCaretToParagraphEnd(bool isReturn);
    void insertElementBreak(int newElement, const QString& undoText, bool parentheses);
    void layOutNewParagraph(int breakAt);
    void showNewElement(int newElement, bool parentheses);

    CanvasField& mField;
};
