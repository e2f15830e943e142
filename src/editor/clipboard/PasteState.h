#pragma once

#include "app/charProps.h"
#include "editor/ParagraphFormat.h"
#include "undo/ChangeAction.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <optional>

// The working values one styled paste hands from phase to phase; they die with the paste.
struct PasteState
{
    // A fresh record holding only a paragraph's format, its element too when asked.
    static charProps paragraphRecord(CharFormats::Index format, bool withElement)
    {
        charProps record;
        record.setSharedFormats(format);
        if (!withElement)
            record.setElement(0);
        return record;
    }

    // Cuts characters (as many as there are at most) from the front of the pasted text.
    void cutFront(int count)
    {
        count = std::clamp(count, 0, static_cast<int>(pasteText.size()));
        pasteText.remove(0, count);
        clipStart += count;
    }
    void dropLeadingBreak()
    {
        leadingBreakDropped = true;
        pasteText.remove(0, 1);
        clipStart = 1;
    }

    QString pasteText;
    bool retainFormat = false;
    QString openParen;
    QString closeParen;
    bool savedTextSelected = false;

    // Fitting the text to the paragraphs at the insertion point (screenplay fields).
    int pasteFirstElement = 0;
    int pasteLastElement = 0;
    bool selectionTrimmed = false;
    // The insertion point went back over the break before the caret, to the end of the paragraph above.
    bool breakTakenIn = false;
    bool leadingBreakDropped = false;
    int leadingBreakPos = 0;
    int clipStart = 0;
    bool breakAfterSelected = false;
    int startBreak = 0;
    ParagraphFormat start;
    ParagraphFormat end;

    // Parentheses and the added text.
    bool appendBreak = false;
    bool dialogueBlockBreak = false;
    bool charBeforeSelected = false;

    // Replacing the selection and inserting.
    bool multiStep = false;
    QString speakerText;
    std::optional<charProps> speakerProps;
    bool openParenAppended = false;
    bool closeParenPrepended = false;
    QString stepTailText;
    std::optional<charProps> stepTailProps;
    int savedSelStart = 0;
    std::shared_ptr<ChangeAction> undoAction;
    ParagraphFormat clipBreak;
    int firstClipIndex = 0;
    int lastClipIndex = 0;
    int targetPos = 0;
};
