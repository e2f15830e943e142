#pragma once

#include "app/charProps.h"

#include <QString>

#include <memory>
#include <optional>

class CanvasField;
class ChangeAction;
class QWidget;

// A field's editing: typing, deleting and inserting text, fitting text into a single line, replace all,
// and the edit rules that decide, before a key, a paste, an insertion or a deletion changes a script
// field, whether the ordinary edit may go ahead.
class FieldEditing
{
public:
    explicit FieldEditing(CanvasField& field);

    // --- typing, deleting and inserting (FieldEditing.cpp, FieldEditingInsert.cpp) ---
    void addText(const QString& text);
    // addText for a caller that lays the text out and draws it itself once its records are finished.
    void addTextUnlaid(const QString& text);
    // Inserts in place of the selection as one edit named by the action ("Insert" when empty).
    void Insert(const QString& text, const QString& actionName, bool focus);
    // The plain insertion of prepared text in place of the selection, as one undo entry named actionName;
    // entry is the caret the edit started from.
    void insertPlain(const QString& text, const QString& actionName, int entry);
    void fitInsertBreaks(QString& text);
    void Backspace();
    void Delete();
    bool ValidInput(const QString& key) const;
    QString autoCapitalize(const QString& key);

    // --- clearing (FieldEditingClearing.cpp) ---
    void Clear();
    void ClearSelection(const QString& action);
    // The undo menu text of a deletion named by its caller's action ("Delete" for any other name).
    static QString deletionMenuText(const QString& action);
    bool ControlDelete(const QString& key);

    // --- the edit rules (FieldEditingRules.cpp, GuardedReplacement.cpp): True lets the caller make its
    // ordinary edit; False means the rule made the edit itself or refused it ---
    bool navigationKey(const QString& key) const;
    bool checkDelete(const QString& key);
    bool deleteAllowed(const QString& key, const QString& actionName);
    bool overtypeAllowed(const QString& key);
    bool typeAllowed(const QString& key, std::shared_ptr<ChangeAction>& action);
    bool checkParenthetical(const QString& key);
    // Ctrl+4 left the caret inside the pair: a ")" typed just before the paragraph's own closing one is
    // that one, and the caret steps over it. False when the bracket is the writer's to type.
    bool stepOverClosingBracket();

    // --- fitting typed text into a line (FieldEditingFitting.cpp) ---
    bool checkWidth(int line, const QString& text);
    QString chopText(const QString& text);
    int getXOffset(int pos);

    // --- replace all (FieldEditingReplaceAll.cpp) ---
    // Replaces every occurrence of the find text as one undo entry "Replace All", each re-cased like
    // the occurrence it replaces, and reports the count over the caller's window (the field's own
    // without one); source "Find" or "Spell" names the caller.
    void replaceAll(const QString& findText, const QString& replacement, bool wholeWord, bool matchCase,
                    const QString& source, QWidget* callerWindow);
    // The replacement re-cased like the selection.
    QString getReplace(const QString& replacement) const;

    // What a smart-spaced insertion added or dropped at its ends, for the caller's undo record.
    bool addbefore = false, addafter = false, removebefore = false, removeafter = false;
    // Set by a paste or drop whose text must not gain a space after it.
    bool NoSpaceAfter = false;
    // Set while a cut or a move removes the selection, so a smart removal takes a space along.
    bool Cutting = false;
    // The space a smart removal took along, and on which side ("before" or "after").
    std::optional<charProps> space;
    QString RemoveDirection;
    // A smart removal left words touching: the caller puts a space back.
    bool AddSpace = false;
    // A cut from the text's start: the fields of the character it made first, before that character took
    // the first paragraph's format, for the caller's undo record.
    std::optional<charProps> firstFollower;
    // Set with a False answer of deleteAllowed when it selected two breaks for a second call.
    bool callDeleteAllowed = false;

private:
    QString smartSpaced(const QString& inserted);
    // Puts the text in at the caret with its records, not laid out: answers whether it is a Return at a
    // paragraph's edge, or nothing when it was refused or a drag drops it.
    std::optional<bool> placeText(const QString& text);
    void layOutAndShowPlacedText(bool returnAtEdge);
    void underlineAddedSpaces(const QString& inserted);
    // The wrap after Backspace or Delete took text away at the caret.
    void layOutRemoval(const QString& editKind, bool cacheCheck);
    void finishRemoval(bool hadSelection, const QString& autoCompleteWord);
    bool smartRemoval();
    void insertPrepared(QString text, const QString& actionName);

    void clearSelected(const QString& action);
    void adjustForSmartSpaces(bool retain, int endElement, int startElement);
    void adjustForParentheticals(int endElement, int startElement);
    void adjustForSteps();

    bool deleteWithoutSelection(const QString& key);
    struct BreakPair
    {
        int nearPosition = 0, nearElement = 0, farPosition = 0, farElement = 0;
    };
    BreakPair breaksBefore(int position) const;
    void selectTwoBreaks();
    void widenOverEmptySteps();
    bool selectsParentheticalWithBreakInFront() const;
    bool takesBreakAfterSelection() const;
    bool keepNeighboursApart(bool callerEdits, bool grewOverParagraphEnd);

    // The width of text in the typing style at the display size, unrounded.
    double typedWidth(const QString& text);

    // The undo record of replaceAll, made before the scan (none outside an undo window), and its entry
    // once the text is replaced.
    std::shared_ptr<ChangeAction> beginReplaceAll(const QString& oldText) const;
    void recordReplaceAll(const std::shared_ptr<ChangeAction>& action, const QString& newText);
    void keepFirstParagraphFormat(CharFormats::Index firstFormat, bool firstRecordRemoved);
    void showReplacedText();
    void reportReplaceAll(const QString& findText, const QString& replacement, const QString& source,
                          int count, QWidget* callerWindow);

    int autoCapitalizePos = 0;
    QString autoCapitalizeChar;
    CanvasField& mField;
};
