#pragma once

#include "mainwindow/OutlinePages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

// The project as the writer of a cross-view walk expects to find it: every step's title, summary and
// script with the element of each of its paragraphs, the page in front and the view of the script. The
// gestures change it as they change the project, paragraph by paragraph where they act on one.
class CrossViewModel
{
public:
    // A step as the writer knows it, with the element of each paragraph of its script.
    struct Step
    {
        QString title;
        QString summary;
        QString script;
        QList<int> elements;
        bool operator==(const Step&) const = default;
    };

    QList<Step> steps;
    bool fullScript = false;
    int page = OutlinePages::outline;

    bool holds(const QString& word) const;
    // Replace All replaces every copy; a single Replace, searched from step 1, the first in step order.
    void replace(const QString& found, const QString& replacement, bool all);

    // --- a step's paragraphs, numbered from 0 ---
    QString paragraph(int step, int index) const;
    int element(int step, int index) const { return steps.at(step).elements.value(index, -1); }
    void setParagraph(int step, int index, const QString& text);
    // A paragraph of its own inserted before the one at `index` (at the end when it is the count).
    void insertParagraph(int step, int index, const QString& text, int element);
    // The element given to a paragraph, which puts a Parenthetical's text in brackets and takes them
    // away from one that stops being a Parenthetical.
    void changeElement(int step, int index, int element);
    // Text typed at the end of a paragraph, inside the brackets of a Parenthetical.
    void typeInto(int step, int index, const QString& typed);

    // Whether the step's first paragraph has a paragraph of its own element below it: a cut of the whole
    // line takes its break along, as a selection that begins and ends in paragraphs of one element does.
    bool opensAboveItsOwnElement(int step) const;
    // Words cut from the start of a step's first line take the space after them along, which would
    // otherwise open the line; the whole line above a paragraph of its element goes with its break.
    void cutFirstWords(int step, const QString& words);
    // Words pasted at a line's start get a space after them where a word follows, as typing them would;
    // a space of their own that would end the line goes.
    void pasteFirstWords(int step, QString words);
    // The cue a paste repeats after the paragraphs it puts before the step's first line, when the last
    // of them is of an element outside a speech and that line goes on a speech of the steps before it in
    // the full script: the text of the speech's Character paragraph, found back over its dialogue and
    // parentheticals.
    struct RepeatedCue
    {
        // False where the model cannot say: an empty step stands in the way, whose marker keeps an
        // element the model does not follow, or an empty line goes on into the speech.
        bool known = true;
        std::optional<QString> cue;
    };
    RepeatedCue cueRepeatedAfterPasteBefore(int step, int pastedElement) const;
    // Whether the brackets a whole cut of the step leaves are past the model's foreseeing: the step opens
    // with a parenthetical that goes on past it and the next step is empty, whose marker keeps the element
    // the cut reads after it; or the next step opens with a parenthetical too, while the cut ends with a
    // closing bracket or the next step's parenthetical has no opening one.
    bool cutKeepsBracketUnforeseen(int step) const;
    // A step cut whole in the full script with the break that closes it. Unless the step before is empty,
    // a step that opens with a parenthetical keeps a closing bracket when the next step opens with a
    // parenthetical too, and one that goes on past its parenthetical keeps that paragraph's brackets when
    // the next step opens with a paragraph of another element. A step that ends in a speech gives
    // its speaker's cue to the next step when that step opens in the middle of a speech, as the rest of
    // the speech would otherwise have no speaker: when the step opens outside a speech, or in one when
    // the cut takes in the empty step before it and so spans two steps.
    void cutWholeStep(int step);
    // A whole step's script pasted at the start of a step: its paragraphs before the step's own, the
    // first of them in place of an empty first paragraph.
    void pasteScript(int step, const Step& pasted);
    // Keys typed in overtype from the start of a step: each takes the place of the character after the
    // caret, a paragraph break only between two paragraphs of one element. A key that may not overtype
    // types nothing and leaves the caret where it stands, as the full script's marker at the step's end
    // does; step by step the text's end takes the keys as typing does.
    void overtypeFromStart(int step, const QString& typed);

    // --- the full script's scene list ---
    // A row of the list: the step it lies in and the index of its paragraph there, -1 for an empty step.
    struct SceneRow
    {
        int step = 0;
        int index = -1;
    };
    // A row for the start of each step, whatever opens it or when nothing does, and one for each scene
    // heading inside a step.
    QList<SceneRow> sceneRows() const;
    // Whether the row is a scene heading's, emptied or not.
    bool opensScene(const SceneRow& row) const;
    // Whether the row's scene lies in its step alone: it ends at the next heading of its step, or at the
    // step's end where the next step opens with a heading or holds nothing, or where none follows.
    bool sceneWithinItsStep(const SceneRow& row) const;
    // The row's scene moved with its elements before the paragraph of another row, which then belongs
    // to that row's step, or to the end of the last step when there is none.
    void moveScene(const SceneRow& scene, const std::optional<SceneRow>& before);

private:
    // An empty step just before is taken into a whole cut of the step, which then begins with that step's
    // break instead of the step's own first paragraph.
    bool cutTakesEmptyStepBefore(int step) const;
    // The step and the next both open with a parenthetical, and a whole cut of the step begins with its own.
    bool cutEndsBeforeParenthetical(int step) const;
    // The paragraph after the scene the row opens: the next heading of its step or the step's end.
    int sceneEnd(const SceneRow& row) const;
    // The paragraphs from `index` on taken out of the step, as the script and elements of a step of
    // their own.
    Step takeParagraphs(int step, int index, int count);
    // The paragraphs of a step's script put before the step's paragraph at `index` (at the end when it is
    // the count).
    void insertParagraphs(int step, int index, const Step& inserted);
};

void PrintTo(const CrossViewModel::Step& step, std::ostream* out);
