#pragma once

#include "CrossViewEdits.h"

// The gestures of a cross-view walk over the scenes and the cards: a scene of the full script moved by the
// scene list's row and the console's arrows, and the cards page shown between two edits. Each changes the
// model as the writer expects and hands back what it did, nothing when it found nothing to act on.
class CrossViewScenes : public CrossViewEdits
{
protected:
    // The scene of the scene list's row moved up or down one row in the full script, taken there from
    // Step By Step and back.
    QString moveScene(int picked, bool up);
    // The cards page, step cards step by step and scene cards in the full script, then the page before.
    QString showCards();

private:
    QStringList sceneListHeadings() const;
    QString moveShownScene(int picked, bool up);
};
