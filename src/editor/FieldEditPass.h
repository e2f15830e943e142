#pragma once

class FieldTimer;

// The flags one edit or render pass of a field sets and a later step of it reads: what the coming render
// draws again, what waits while the text changes and what the owner is told once the pass is done. The
// pass also wakes the field's typing timer when it leaves that timer work.
struct FieldEditPass
{
    // The next render draws every line's picture afresh instead of reusing the cached ones.
    bool Redraw = false;
    // The next deselection shows the caret at once rather than the plain text picture.
    bool ForceDraw = false;
    // The text is being loaded, replayed or replaced: the caret blink and the picture updates wait.
    bool dataChange = false;
    // A key is being handled: the render draws only what it changed and the timers wait.
    bool typing = false;
    // The typing timer owes the lines a whole redraw the keys' partial renders left out.
    bool updateTyping = false;
    // Set while a key that renders, places its caret and shows its picture once its edit is done scrolls
    // the view: the scroll leaves all three to it rather than draw a screen the edit draws again.
    bool pictureAfterScroll = false;
    // A mouse drag is selecting: the caret blink holds still.
    bool NoUpdate = false;
    // The next caret placement or deselection leaves the typing style as it is, unread from the text; the
    // placement still takes the format of the paragraph it puts the caret in.
    bool NoSelChange = false;
    // The caret placement leaves the scroll to the relayout that is placing it.
    bool NoRender = false;
    // The auto-complete offer just opened stays when Tab or Return reaches a one-line field.
    bool noFieldChange = false;
    // The insertion lays the text out but leaves the scroll, the render and the caret to its caller.
    bool noRenderAction = false;
    // The caret moved during a key: the owner hears of it once, after the key or the next whole redraw.
    bool selChangeUpdate = false;
    // The next background picture is filled with the back colour again, not only its border redrawn.
    bool updateBackground = false;
    // The render redraws the scene numbers of the lines it would otherwise keep.
    bool updateSceneNumbers = false;
    // The dragged text's removal took the space before it (or after it) along.
    bool DragRemoveBefore = false, DragRemoveAfter = false;

    // The field's typing timer, from the field's opening on.
    void attachTypingTimer(FieldTimer* timer) { mTypingTimer = timer; }
    // The typing timer rests while the field owes it nothing: what can leave it work wakes it (an event
    // to the field, a layout, a render, a redraw left to it).
    void wakeTypingTimer() const;
    // Leaves the whole redraw to the typing timer's next free tick.
    void deferWholeRedraw();

private:
    FieldTimer* mTypingTimer = nullptr;
};
