#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

#include <memory>

class CanvasField;
class CanvasFieldModel;
class ChangeAction;
class DragAction;
class ElementAction;
class FormatAction;
class FormatElementsAction;
class FormatSnapshot;
class StyleAction;
class UndoStack;
class UndoableAction;
struct EmptiedFirstParagraph;
struct ParagraphFormatChange;

// A field's undo recording: the records that typing and deleting keep open while keys extend them, the
// copies of a character's fields that undo keeps, the entries on the window's history, and the replay of
// an entry, which Undo and Redo share.
class FieldUndo
{
public:
    explicit FieldUndo(CanvasField& field);

    // Writes the fourteen fields undo keeps of a record (formatCopy's) onto another.
    static void applyFormat(charProps& target, const charProps& copy);
    // The same, keeping the target's own break flag or step number where asked.
    static void restoreKeptFields(charProps& target, const charProps& copy, bool lineBreak, bool step);
    // Every record, index for index, and at index 0 the emptied first paragraph in its record form, which a
    // whole-state undo gives back with the rest.
    static FormatSnapshot snapshotOf(const CanvasFieldModel& field);
    // The emptied first paragraph a snapshot keeps.
    static EmptiedFirstParagraph openingOf(const FormatSnapshot& snapshot);
    // The fields undo keeps of the record at a position; a default record outside the records.
    charProps formatCopy(int position) const;
    // The window history the field records on; null outside an undo window or when not undoable.
    UndoStack* undoStack() const;

    // Records the key the dispatch is about to carry out: typing extends the open typing record, Backspace
    // and Delete the open deleting record.
    void setUndo(const QString& key);
    // Puts the history's entry of the open typing record in its place as a record of its own.
    void resaveUndo();
    // After a removal at the text's start: the format the character now first received, for Redo.
    void noteHandedOnFormat();
    // A change at the text's start moves the first paragraph's format between the record at 1 and the
    // character after the change: its fields before the change, kept on the change's record.
    void keepFollowerOfStart(ChangeAction& record, int follower) const;
    // The same for a cut from the text's start, once made, given the fields its follower had before; with
    // the format the follower now holds, for Redo.
    void keepHandedOnFormat(ChangeAction& record, const charProps& followerBefore) const;
    // Every record of a change to the field's text is made here, before the change. Beside the formats of
    // its characters it keeps the emptied first paragraph as the change found it: a change at the text's
    // start can fill or empty the first paragraph, whose format the text keeps apart while the paragraph is
    // empty, and the steps shown anew from their stored form before the undo keep it only while it is. A
    // replay reads it for a change at the start alone, so a record may take it before its place is known.
    std::shared_ptr<ChangeAction> textChange(int position, const QString& oldText,
                                             const QString& newText) const;
    // The same for a change whose place and texts are filled in once it is made.
    std::shared_ptr<ChangeAction> textChange() const;
    // A change that begins right after a step's end marker changes the paragraph that marker formats, and
    // the steps shown anew from their stored form may give the marker another format before the change is
    // undone (a marker in front of an emptied step takes a Scene Heading's): the marker's paragraph format,
    // which the change itself leaves as it is, kept on the change's record for either way of its replay.
    // Its character fields are the project's nowhere: the stored steps keep none of them, and the steps
    // shown anew write every marker as plain text.
    void keepStepEndBeforeStart(ChangeAction& record) const;
    // Takes a key the field refused back out of the typing record, or the record off the history when
    // the key opened it.
    void dropRefusedKey();
    void EndCurrentAction();
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& menuText);
    // Undo and Redo alike: puts the record's old state back and leaves its reverse in the entry's place.
    void Undo(const std::shared_ptr<UndoableAction>& action);
    // Puts text with its formats in place of a range, recording nothing and typing nothing over.
    void replaceRange(int position, int length, const QString& text, const QList<charProps>& formats,
                      bool wrap = true);

    std::shared_ptr<ChangeAction> typingAction;
    std::shared_ptr<ChangeAction> deletingAction;
    // The key in progress opened the typing record, or extended it.
    bool AddedAction = false;
    bool AddedKey = false;
    // Set while a replay runs, and while a paragraph format is written.
    bool undoCall = false;
    bool formatCall = false;

private:
    // The fields a removal at the start left the character now first, kept on its record for Redo.
    void noteFollowerOfStart(ChangeAction& record) const;
    // One replay of an undo record: the page count before it and the scene-card requests of its branch.
    struct ReplayFrame
    {
        int savedPageCount = 0;
        bool sceneModeChange = false;
        bool sceneCardChange = false;
    };

    void typed(const QString& key);
    void deleted(int position, int length, bool forward);
    void widenBySpace();

    void replayRecord(const std::shared_ptr<UndoableAction>& action, ReplayFrame& frame);
    void replayChange(const ChangeAction& record, ReplayFrame& frame);
    void replayModeChange(const ChangeAction& record, ReplayFrame& frame);
    int putBackOldText(int p, const QString& newText, const QString& oldText,
                       const QList<charProps>& oldStyle, bool breaks);
    // The paragraph formats a change wrote in front of its text, given back through the paragraphs that
    // hold them, the last written first.
    void putBackParagraphFormats(const QList<ParagraphFormatChange>& changes);
    QList<charProps> replacedFormats(const ChangeAction& record) const;
    void selectReplayedChange(const ChangeAction& record, const QString& oldText);
    void showReplayedChange(const ReplayFrame& frame);
    void replayElement(const ElementAction& record, ReplayFrame& frame);
    void replayDrag(const DragAction& record, ReplayFrame& frame);
    void restoreAllRecords(const FormatSnapshot& snapshot);
    void replayStyle(const StyleAction& record, ReplayFrame& frame);
    void replayFormat(const FormatAction& record, ReplayFrame& frame);
    void replayFormatElements(const FormatElementsAction& record);
    void finishReplay(const ReplayFrame& frame);
    void rewrapAfterReplay(int from, int through, const ReplayFrame& frame);
    void showReplayedSelection();

    CanvasField& mField;
};
