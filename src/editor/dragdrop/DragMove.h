#pragma once

#include "app/charProps.h"
#include "undo/DragAction.h"
#include "undo/FormatSnapshot.h"

#include <QList>
#include <QString>

#include <memory>

class CanvasField;

// The working state of one move of a field's selection to a drop point. Each step of the move reads what
// the earlier ones left here; a value no step has set keeps its initial one, as it does throughout a move
// in a field without screenplay formats.
struct DragMove
{
    // The field as it stood before anything changed: the move puts it back when it fails half-way.
    struct Before
    {
        QString text;
        FormatSnapshot records;
        int selStart = 0;
        int originalselstart = 0;
        int selLength = 0;
        QString selText;
    };
    Before before;

    // Paragraph formats at the drop point and at both ends of the dragged text.
    charProps dropProps, firstSelectionProps, lastSelectionProps, savedDropProps, characterProps;
    // Value copies of the dragged characters' records, taken before anything is removed.
    QList<charProps> draggedProps;
    bool smartReplace = false;

    // Screenplay results the common part reads.
    QString openParen, closeParen;
    QString characterCue;
    // The cue of the speech at the drop point, put behind paragraphs that interrupt it.
    QString dropCue;
    bool cueAddedAfter = false;
    bool openParenAfter = false;
    bool closeParenAdded = false;
    // The paragraph format the text left at the old place is to have.
    charProps followingProps;
    bool restoreCue = false;
    bool cueAcrossSteps = false;
    bool leadingBreakAdded = false;
    bool trailingBreakDropped = false;
    bool cueAddedBefore = false;
    bool bracketsAdded = false;
    bool openParenAdded = false;
    bool closeParenBefore = false;
    bool reopenParenthetical = false;
    bool spaceRemovedBefore = false;
    bool spaceRemovedAfter = false;
    bool closeParenTaken = false;
    bool bracketsStripped = false;
    int strippedAtEnd = 0;
    int breaksTakenBefore = 0;
    int firstSelectionElement = 0;
    int lastSelectionElement = 0;
    int dropElement = 0;
    bool sameSelectionElements = false;
    // The breaks governing the first and the last dragged character.
    int firstSelectionBreak = 0;
    int lastSelectionBreak = 0;
    // The dragged paragraphs keep their own formats rather than taking the drop point's.
    bool keepFormat = false;
    // The inserted text is a parenthetical of its own.
    bool wholeParenthetical = false;
    // The drop point moved back over the break before it, into a paragraph that suits the dragged text.
    bool dropMovedBack = false;
    int savedDropElement = 0;
    int dropBreakPos = 0;
    bool breakTakenAfter = false;
    bool trailingBreakAdded = false;

    // The common part.
    int dropSelStart = 0;
    std::shared_ptr<DragAction> dragAction;
    int firstAlignment = 0;
    int firstElement = 0;
    bool spaceTakenBefore = false;
    bool markersReAdded = false;
    int markerCount = 0;
    bool spansSteps = false;
    QString oldPlaceText;
    QString textAfterMarkers;
    QString cueText;
    bool cueWritten = false;
    bool cueBreakWritten = false;
    bool cueOnBreakBefore = false;
    int remainderBreakPos = 0;
    bool breakWritten = false;
    bool closeParenWritten = false;
    bool openParenWritten = false;
    bool spaceWritten = false;
    bool spaceWanted = false;
    bool oldTextRemoved = false;
    bool movedForward = false;
    int savedSelLength = 0;
    // Characters the insertion put in, spaces and everything the move added to the dragged text included.
    int insertedLength = 0;
    int formatPos = 0;
    // The last moved character and the break carrying the first moved paragraph's format.
    int breakPos = 0;
    int firstBreakPos = 0;
};
