#pragma once

#include "ProjectView.h"
#include "SampleProjectSession.h"

#include <QPoint>

// A session over the sample project that works at the edges of its steps: the step shown by a click on
// its row, the caret moved to a step's start by the arrows, a line cut, and every undo or redo taken.
class StepSession : public SampleProjectSession
{
protected:
    // The step's row clicked on the outline page, then the script page shown.
    void clickStep(int row);
    // The caret at the start of step 1, the field showing the view asked for.
    void toStepOnesFirstLine(bool fullScript);
    // Shift+End and Edit > Cut.
    void cutToEndOfLine();
    // The full script's paragraphs, shown anew from the steps: the step by step view and back.
    QList<ProjectView::Paragraph> fullScriptFromTheSteps();
    void undoAll();
    void redoAll();
    // A step added after the sample's second on the outline page, its script begun step by step with a
    // cue typed after the cue's element key; the caret stays after it.
    void addThirdStepOpeningWithTheCue(const QString& cue);
    // Saved under a new name and opened again: the full script's paragraphs are the expected ones.
    void expectSavedAndReopened(const QList<ProjectView::Paragraph>& expected);
    // Undo gives back the paragraphs before the last command, and redo those it left.
    void expectUndoneAndRedone(const QList<ProjectView::Paragraph>& before,
                               const QList<ProjectView::Paragraph>& after);
};
