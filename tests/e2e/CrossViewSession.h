#pragma once

#include "CrossViewModel.h"
#include "SampleProjectSession.h"

#include <QStringList>

#include <map>
#include <functional>

class CanvasField;
class QWidget;

// What a cross-view walk reads of the window and keeps of its history: every step as the writer sees it,
// checked against the model, the model kept under each undo index the walk reached, and the caret moved by
// the keys to the places its gestures act on.
class CrossViewSession : public SampleProjectSession
{
protected:
    using Step = CrossViewModel::Step;
    // How the shown script's elements are read: as the field hands them to the step's row, or as the field
    // itself reads them for the element box, the ruler and the layout.
    enum class Reading
    {
        HandedOver,
        ByTheField,
    };

    // --- what the writer sees ---
    QList<Step> storedSteps() const;
    QList<Step> seen(Reading reading = Reading::HandedOver) const;
    void expectModel(const CrossViewModel& model, const QString& when);

    // --- pages, views and windows ---
    int selected() const;
    void toPage(int page);
    void toView(bool fullScript);
    // A floating window closed by its close box; a window manager then activates the main window.
    void closeFloating(QWidget& floating);

    // --- the caret, by the keys ---
    // At the end of the step's part of the full script.
    bool caretToEndOfRun(int step);
    // At the start of the step's first line: the top of the shown step step by step.
    bool caretToStartOfStep(int step);
    // At the end of a paragraph of the step (the shown one step by step), down from the step's start.
    bool caretToEndOfParagraph(int step, int index);
    // The paragraph of the step (its index in the step's script) that holds the caret.
    int paragraphAtCaret(int step) const;
    // The key pressed while the condition holds, within a bound.
    void pressWhile(Qt::Key key, Qt::KeyboardModifiers modifiers, const std::function<bool()>& condition);

    // --- the undo history ---
    int undoIndex() const;
    // The model after an action, kept under the undo index it left.
    void keepModel();
    // Undo or Redo pressed `presses` times in a row, each index reached that keeps a model checked.
    QString undoRun(int presses, bool back);
    void undoAndRedoAll();

    bool mWindowManager = false;
    QString mName;
    CrossViewModel mModel;
    CrossViewModel mBefore;
    QStringList mDone;
    std::map<int, CrossViewModel> mKept;

private:
    // The undo index the last model was kept under.
    int mKeptIndex = -1;

    QList<int> elementsOf(const QString& script, const QString& style) const;
    Step stored(int row) const;
    QList<Step> seenInFullScript(QList<Step> steps, Reading reading) const;
    // The elements of the paragraphs of the shown script's characters from `position` (counted from 1) over
    // `length`, whose stored form is `style`.
    QList<int> shownElements(int position, int length, const QString& style, Reading reading) const;
    // The caret down from where it is while the condition holds.
    void downWhile(const std::function<bool()>& condition);
    int scriptStart(int step) const;
};
