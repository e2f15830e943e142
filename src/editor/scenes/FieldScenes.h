#pragma once

#include "editor/scenes/FieldSteps.h"

#include <QList>

class CanvasField;
class QString;
struct charProps;

// A script's scenes: each begins after a Scene Heading break and runs to the next one. Scene starts
// handed in by the scene list may be stale (it is rebuilt a moment after an edit), so every walk keeps
// its positions inside the records.
class FieldScenes
{
public:
    explicit FieldScenes(CanvasField& field);

    FieldSteps& steps() { return mSteps; }
    const FieldSteps& steps() const { return mSteps; }

    int getPreviousSceneStart(int position) const;
    int getNextSceneStart(int position) const;
    // Selects the scene around a position: quiet for a move (through the next heading's break, nothing
    // drawn), loud for a deletion (the step's marker left out, drawn).
    void selectScene(int position, bool quiet);
    void setSceneNumbering(bool left, bool right);
    // Moves the scene holding scenePos in front of the scene starting at targetPos, or to the end (the
    // text's length), as one undoable entry; page 1 is the script page.
    void moveScene(int scenePos, int targetPos, int page);
    // Copies the paragraph format of the break at or before a position (below 1: the one the key names)
    // onto the record and answers that break's element.
    int dragTextSetBreakProps(const QString& key, charProps& record, int position) const;

private:
    // Which breaks a scene move added to or dropped from the moved text's ends.
    struct SceneEdges
    {
        bool trailingAdded = false, trailingDropped = false, leadingAdded = false, leadingDropped = false;
        // Placed before the emptied first paragraph of the text or of a step, which then follows the moved
        // text's last break.
        bool aboveEmptiedOpening = false;
        // The moved text's first break ends its emptied heading's line, which a break before it opens.
        bool opensWithEmptiedHeading = false;
    };
    bool isSceneHeadingBreak(int position) const;
    // The last break from lowest up to before `before` that heads a Scene Heading paragraph, 0 for none.
    int headingBreakBefore(int before, int lowest) const;
    // The first break from `from` up to `to` that heads a Scene Heading paragraph, 0 for none.
    int headingBreakFrom(int from, int to) const;
    // Where the scene a caret at `from` stands in begins: after the nearest heading break above it, or
    // at 1 when the text opens with a heading; 0 before the first scene.
    int sceneStartBefore(int from) const;
    // A position of the records (0: the caret), kept inside them.
    int clampedScenePosition(int position) const;
    void placeScene(int targetPos, int page);
    SceneEdges fitSceneEdges(bool opensWithEmptiedHeading);
    void restoreMovedRecords(const QList<charProps>& moved, const SceneEdges& edges);
    void repairSceneBreaks(const SceneEdges& edges, const charProps& headingFormat, int headingElement,
                           const charProps& targetFormat, int targetElement, int markersAbove);

    CanvasField& mField;
    FieldSteps mSteps{mField};
};
