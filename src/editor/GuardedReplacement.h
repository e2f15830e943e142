#pragma once

#include "app/charProps.h"
#include "undo/ChangeAction.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class CanvasField;

// One replacement of a selection that an edit rule makes itself, so that the screenplay stays whole:
// the paragraph after it keeps its element, a parenthetical keeps its brackets, a cut speech repeats
// its speaker's cue and the step markers inside the selection come back. The guard fills the entry
// values and calls run(); the stages below hand their results on through the members.
class GuardedReplacement
{
public:
    // typing: text replaces the selection and callerRecord is the paste's or insertion's record (an
    // empty one from a key); deleting: actionName names the deletion's undo entry.
    GuardedReplacement(CanvasField& field, bool typing, const QString& text, const QString& actionName,
                       std::shared_ptr<ChangeAction>* callerRecord);

    // False when the replacement was made; True hands the edit back to the caller.
    bool run();
    // The continuation element and the replacement text with its brackets and breaks; False gives the
    // edit back. run() starts with it.
    bool prepare();
    const QString& replacement() const { return replacementText; }
    // Counted back from the replacement's end, the break that opens the paragraph after it; 0 for none.
    int seamBreak() const { return breakOffset; }

    int startElement = 0;
    int endElement = 0;
    bool spansSteps = false;
    int caretTarget = 0;

private:
    bool decideContinuation();
    bool buildReplacementText();
    void row(const QString& replacement, int offset, int caret);
    bool typingRows(int group);
    void deletingRows(int group);
    void keepOpeningBracket();
    void narrowByFirstCharacter();
    // The selection runs to the end of the text the writer can edit: nothing goes on after it.
    bool endsEditableText() const;
    void repeatCue();
    void splitAroundMarkers();
    void insert();
    void formatSeam();
    void finish();
    void placeCaretAndRewrap();
    void announce();
    void rollBack();

    CanvasField& f;
    const bool typing;
    const QString text;
    const QString actionName;
    std::shared_ptr<ChangeAction>* callerRecord;
    QString open;
    QString close;

    int continuationElement = -1;
    QString replacementText;
    int breakOffset = 0;
    QString cueText;
    std::optional<charProps> cueFormat;
    QString afterMarkerText;
    std::optional<charProps> endBreakFormat;

    std::shared_ptr<ChangeAction> ownRecord;
    std::shared_ptr<ChangeAction> record; // the one in use: the caller's during a paste, else ownRecord
    // What the selection held when the text began to change, so a failure can put it back.
    int snapshotPos = 0;
    QString snapshotText;
    QList<charProps> snapshotStyle;
    int lengthBeforeInsertion = -1;
};
