#include "CrossViewEdits.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include <algorithm>

using namespace OutlinePages;

namespace {

constexpr QChar paragraphEnd(u'\r');

} // namespace

int CrossViewEdits::stepOf(int picked) const
{
    return mModel.fullScript ? picked : selected();
}

QString CrossViewEdits::whereIn(int step) const
{
    return QStringLiteral("step %1%2")
        .arg(step + 1)
        .arg(mModel.fullScript ? QStringLiteral(" of the full script") : QString());
}

void CrossViewEdits::typeAtCaret(int step, const QString& word)
{
    const QString typed = mModel.steps.at(step).script.isEmpty() ? word : QLatin1Char(' ') + word;
    type(typed);
    mModel.steps[step].script += typed;
}

QString CrossViewEdits::typeWord(const QString& word, int picked)
{
    toPage(script);
    const int step = stepOf(picked);
    if (mModel.steps.at(step).script.isEmpty())
        return {};
    if (!mModel.fullScript) {
        clickToEnd(field());
    } else if (!caretToEndOfRun(step)) {
        ADD_FAILURE() << "the keys never brought the caret to the end of step " << step + 1;
        return {};
    }
    typeAtCaret(step, word);
    return QStringLiteral("type %1 in %2").arg(word, whereIn(step));
}

QString CrossViewEdits::typeTitle(const QString& word)
{
    toPage(outline);
    clickToEnd(*window().stepFields().TitleField);
    QString& title = mModel.steps[selected()].title;
    const QString typed = title.isEmpty() ? word : QLatin1Char(' ') + word;
    type(typed);
    title += typed;
    return QStringLiteral("type %1 in the title of step %2").arg(word).arg(selected() + 1);
}

// --- words at a step's first line ---

// The first word of the step's first line selected by the keys, or the whole line, which it is also where
// that word ends its paragraph; nothing where no text of the line alone could be selected.
QString CrossViewEdits::selectFirstWords(int step, bool wholeLine)
{
    if (!wholeLine)
        press(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    if ((wholeLine || field().SelText.contains(paragraphEnd)) && caretToStartOfStep(step))
        press(Qt::Key_End, Qt::ShiftModifier);
    return field().SelText.contains(paragraphEnd) ? QString() : field().SelText;
}

// A cut that empties the first paragraph of the full script's first step, or the one paragraph of a step,
// meets two faults of the full script's step edges that are mended apart from this walk.
bool CrossViewEdits::meetsOpenStepEdgeFault(int step, const QString& words) const
{
    const QString& script = mModel.steps.at(step).script;
    return mModel.fullScript && script.section(paragraphEnd, 0, 0) == words &&
           (step == 0 || !script.contains(paragraphEnd));
}

// The words cut or copied go no further than the first line, so no paragraph changes its element, not
// even one the cut empties.
QString CrossViewEdits::editWordsAtStepStart(WordEdit edit, int picked, bool wholeLine)
{
    toPage(script);
    const int step = stepOf(picked);
    const Step& target = mModel.steps.at(step);
    if (target.script.isEmpty() || target.elements.value(0) == ElementTable::Parenthetical ||
        (edit == WordEdit::Paste && !mClip))
        return {};
    if (!caretToStartOfStep(step)) {
        ADD_FAILURE() << "the keys never brought the caret to the start of step " << step + 1;
        return {};
    }
    const QString where = QStringLiteral(" at the start of ") + whereIn(step);
    if (edit == WordEdit::Paste)
        return pasteFirstWords(step) ? QStringLiteral("paste \"%1\"").arg(mClip->words) + where : QString();
    // Whole lines only in the full script's later steps: a line emptied step by step loses its element
    // once a paste into it is undone from the Outline page, a fault of its own.
    const QString words = selectFirstWords(step, wholeLine && mModel.fullScript && step > 0);
    if (words.isEmpty() || (edit == WordEdit::Cut && meetsOpenStepEdgeFault(step, words)))
        return {};
    choose(edit == WordEdit::Cut ? QStringLiteral("EditCut") : QStringLiteral("EditCopy"));
    settle();
    mClip = Clip{words, target.elements.value(0)};
    if (edit == WordEdit::Copy)
        return QStringLiteral("copy \"%1\"").arg(words) + where;
    mModel.cutFirstWords(step, words);
    return QStringLiteral("cut \"%1\"").arg(words) + where;
}

// Words of the line's own element join it; words of another become a line of their own before it, where
// they hold no space that the line would not keep, and a speech the line goes on keeps its speaker.
bool CrossViewEdits::pasteFirstWords(int step)
{
    const bool ownElement = mClip->element == mModel.element(step, 0);
    if (!ownElement && (mModel.paragraph(step, 0).isEmpty() || mClip->words.trimmed() != mClip->words))
        return false;
    const CrossViewModel::RepeatedCue repeated =
        ownElement ? CrossViewModel::RepeatedCue{} : mModel.cueRepeatedAfterPasteBefore(step, mClip->element);
    if (!repeated.known)
        return false;
    choose(QStringLiteral("EditPaste"));
    settle();
    if (ownElement) {
        mModel.pasteFirstWords(step, mClip->words);
        return true;
    }
    mModel.insertParagraph(step, 0, mClip->words, mClip->element);
    if (repeated.cue)
        mModel.insertParagraph(step, 1, *repeated.cue, ElementTable::Character);
    return true;
}

// --- a first line typed again ---

// The whole first line selected by the keys and cut, where it is the whole paragraph and no
// Parenthetical, whose brackets a cut of its text leaves behind, nor a line above one of its element,
// whose cut leaves no empty line to type into.
bool CrossViewEdits::cutFirstLine(int step)
{
    const QString line = mModel.paragraph(step, 0);
    if (line.isEmpty() || mModel.element(step, 0) == ElementTable::Parenthetical ||
        mModel.opensAboveItsOwnElement(step) || !caretToStartOfStep(step))
        return false;
    press(Qt::Key_End, Qt::ShiftModifier);
    if (field().SelText != line)
        return false;
    choose(QStringLiteral("EditCut"));
    settle();
    mClip = Clip{line, mModel.element(step, 0)};
    mModel.setParagraph(step, 0, QString());
    return true;
}

// Tab in the emptied line walks its element round the cycle; a Parenthetical's empty brackets become an
// empty Dialogue line.
void CrossViewEdits::pressTab(int step)
{
    press(Qt::Key_Tab);
    settle();
    if (mModel.paragraph(step, 0) == QLatin1String("()")) {
        mModel.setParagraph(step, 0, QString());
        mModel.steps[step].elements[0] = ElementTable::Dialogue;
        return;
    }
    mModel.changeElement(step, 0, ElementTable::tabOnEmpty(mModel.element(step, 0)));
}

// The element box above the script opened by a click and the element's row taken by the arrows and
// Return, as the open list has the keyboard.
void CrossViewEdits::chooseElement(int step, int index, int element)
{
    QComboBox& box = *window().ElementMenu;
    click(box);
    if (!waitUntil([] { return QApplication::activePopupWidget() != nullptr; })) {
        ADD_FAILURE() << "the element box never opened its list";
        return;
    }
    const QAbstractItemView& rows = *box.view();
    const int from = rows.currentIndex().row();
    for (int row = from; row != element; row += element > from ? 1 : -1)
        press(element > from ? Qt::Key_Down : Qt::Key_Up);
    press(Qt::Key_Return);
    settle();
    // On a desktop the window stays in front when the list closes; the offscreen platform hands the
    // activation to the closed list once its own events run, which a settled window does not wait for:
    // they run here, or the closed list would take the activation at some later step and the menus
    // would be enabled for it, not for the window.
    QCoreApplication::processEvents();
    activate(window());
    mModel.changeElement(step, index, element);
}

QString CrossViewEdits::retypeFirstLine(int picked, Retyping how, int element, const QString& word,
                                        const QString& more)
{
    toPage(script);
    const int step = stepOf(picked);
    const QString line = mModel.paragraph(step, 0);
    if (!cutFirstLine(step))
        return {};
    const QString done = QStringLiteral("cut \"%1\" at the start of %2, then ").arg(line, whereIn(step));
    const int other = (mModel.element(step, 0) + 1 + element % 7) % ElementTable::elementCount;
    switch (how) {
    case Retyping::TabInTheEmptyLine:
        for (int presses = 0; presses <= element % 2; ++presses)
            pressTab(step);
        type(word);
        mModel.typeInto(step, 0, word);
        return done + QStringLiteral("Tab %1 times, type %2").arg(element % 2 + 1).arg(word);
    case Retyping::ElementBoxBeforeTyping:
        chooseElement(step, 0, other);
        type(word);
        mModel.typeInto(step, 0, word);
        return done + QStringLiteral("element box %1, type %2").arg(ElementTable::displayName(other), word);
    case Retyping::ElementBoxAfterTyping:
        type(word);
        mModel.typeInto(step, 0, word);
        chooseElement(step, 0, other);
        return done + QStringLiteral("type %1, element box %2").arg(word, ElementTable::displayName(other));
    case Retyping::ReturnAfterTyping: {
        // Return in the empty line changes nothing while the element chooser is kept off.
        press(Qt::Key_Return);
        type(word);
        mModel.typeInto(step, 0, word);
        const int opened =
            field()
                .elementDict.Value(ElementTable::keyName(mModel.element(step, 0)) + QLatin1String("Return"))
                .toInt();
        press(Qt::Key_Return);
        settle();
        const bool brackets = opened == ElementTable::Parenthetical;
        mModel.insertParagraph(step, 1, brackets ? QStringLiteral("()") : QString(), opened);
        type(more);
        mModel.typeInto(step, 1, more);
        return done + QStringLiteral("Return, type %1, Return, type %2").arg(word, more);
    }
    }
    return {};
}

// --- across steps ---

QString CrossViewEdits::selectAcrossSteps(int picked, int lines)
{
    const int step = picked % int(mModel.steps.size() - 1);
    if (!mModel.fullScript)
        toView(true);
    toPage(script);
    if (!caretToStartOfStep(step))
        return {};
    CanvasField& f = field();
    for (int line = 0; line < lines && f.getStepNumber(f.SelStart) == step + 1; ++line)
        press(Qt::Key_Down);
    pressWhile(Qt::Key_Down, Qt::ShiftModifier,
               [&f, step] { return f.getStepNumber(f.SelStart + f.SelLength) <= step + 1; });
    press(Qt::Key_Right, Qt::ShiftModifier);
    toView(false);
    return QStringLiteral("Full Script, select from %1 lines into step %2 into step %3, Step By Step")
        .arg(lines)
        .arg(step + 1)
        .arg(step + 2);
}

// The selection from the step's start down to the next step's start, the last step's to the end of the
// text. A step whose speech opens it is not pasted, since its copy puts its speaker's name before it, nor
// one that opens with an empty line, whose break the paste drops, nor the last, whose cut holds no break to
// keep its last paragraph from the line it is pasted before. A speech that the line pasted before goes on
// keeps its speaker.
QString CrossViewEdits::cutWholeStep(int picked, int pastedInto)
{
    if (!mModel.fullScript)
        toView(true);
    toPage(script);
    const int step = picked;
    const Step cut = mModel.steps.at(step);
    if (cut.script.isEmpty() || mModel.cutKeepsBracketUnforeseen(step) || !caretToStartOfStep(step))
        return {};
    CanvasField& f = field();
    if (step + 1 == mModel.steps.size()) {
        press(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    } else {
        pressWhile(Qt::Key_Down, Qt::ShiftModifier,
                   [&f, step] { return f.getStepNumber(f.SelStart + f.SelLength) <= step + 1; });
        press(Qt::Key_Home, Qt::ShiftModifier);
    }
    choose(QStringLiteral("EditCut"));
    settle();
    mClip.reset();
    mModel.cutWholeStep(step);
    QString done = QStringLiteral("cut step %1 of the full script whole").arg(step + 1);
    const int first = cut.elements.value(0);
    const int into = pastedInto % int(mModel.steps.size());
    // A paste whose last paragraph meets a line of its own element at the caret joins that line.
    const bool joins = !mModel.paragraph(into, 0).isEmpty() && mModel.element(into, 0) == cut.elements.back();
    const CrossViewModel::RepeatedCue repeated =
        mModel.cueRepeatedAfterPasteBefore(into, cut.elements.back());
    if (into == step || step + 1 == mModel.steps.size() || first == ElementTable::Dialogue ||
        first == ElementTable::Parenthetical || joins || cut.script.startsWith(QChar(13)) ||
        !repeated.known || !caretToStartOfStep(into))
        return done;
    choose(QStringLiteral("EditPaste"));
    settle();
    mModel.pasteScript(into, cut);
    if (repeated.cue)
        mModel.insertParagraph(into, int(cut.elements.size()), *repeated.cue, ElementTable::Character);
    return done + QStringLiteral(", paste it at the start of step %1").arg(into + 1);
}

// --- a speech ---

QList<std::pair<int, QString>> CrossViewEdits::spokenLines(int step) const
{
    QList<std::pair<int, QString>> lines;
    QString speaker;
    for (int index = 0; index < mModel.steps.at(step).elements.size(); ++index) {
        const int element = mModel.element(step, index);
        if (element == ElementTable::Character)
            speaker = mModel.paragraph(step, index);
        else if (element == ElementTable::Dialogue && !speaker.isEmpty() &&
                 !speaker.contains(QLatin1Char('(')))
            lines.append({index, speaker});
        else if (element != ElementTable::Parenthetical)
            speaker.clear();
    }
    return lines;
}

// The cut's copy puts the speaker's name before the words it takes from the speech, and the paste into
// the line the Return opened keeps that name on a line of its own.
QString CrossViewEdits::pasteAfterReturnInSpeech(int picked, int line)
{
    toPage(script);
    const int step = stepOf(picked);
    const QList<std::pair<int, QString>> lines = spokenLines(step);
    if (lines.isEmpty())
        return {};
    const auto [index, speaker] = lines.at(line % lines.size());
    const QString text = mModel.paragraph(step, index);
    qsizetype cut = 3;
    while (cut + 1 < text.size() &&
           !(text.at(text.size() - cut).isLetter() && text.at(text.size() - cut - 1).isLetter()))
        ++cut;
    if (cut + 1 >= text.size() || !caretToEndOfParagraph(step, index))
        return {};
    for (qsizetype k = 0; k < cut; ++k)
        press(Qt::Key_Left, Qt::ShiftModifier);
    const QString tail = text.right(cut);
    if (field().SelText != tail) {
        ADD_FAILURE() << "the keys selected \"" << field().SelText.toStdString() << "\"";
        return {};
    }
    choose(QStringLiteral("EditCut"));
    settle();
    mClip.reset();
    mModel.setParagraph(step, index, text.chopped(cut));
    press(Qt::Key_Return);
    settle();
    choose(QStringLiteral("EditPaste"));
    settle();
    mModel.insertParagraph(step, index + 1, speaker, ElementTable::Character);
    mModel.insertParagraph(step, index + 2, tail, ElementTable::Dialogue);
    return QStringLiteral("cut \"%1\" at the end of line %2 of %3, Return, paste")
        .arg(tail)
        .arg(index + 1)
        .arg(whereIn(step));
}

// The line wraps at a space, which the Return leaves at the end of the first part; the word is the last
// of two or more there, of letters alone, so that the keys select it whole with that space. The cut takes
// the space before it too, which would otherwise end the line, and leaves the break it did not select.
QString CrossViewEdits::cutLastWordAfterReturnInSpeech(int picked, int line)
{
    toPage(script);
    const int step = stepOf(picked);
    QList<int> speeches;
    for (int index = 0; index < mModel.steps.at(step).elements.size(); ++index)
        if (mModel.element(step, index) == ElementTable::Dialogue)
            speeches << index;
    if (speeches.isEmpty())
        return {};
    const int index = speeches.at(line % speeches.size());
    if (!caretToStartOfParagraph(step, index))
        return {};
    const int start = field().SelStart;
    press(Qt::Key_End);
    const QString text = mModel.paragraph(step, index);
    const QString head = text.left(field().SelStart - start);
    const QString word = head.chopped(1).section(QLatin1Char(' '), -1);
    const auto letters = [](const QString& w) {
        return std::all_of(w.begin(), w.end(), [](QChar c) { return c.isLetter(); });
    };
    if (head.size() == text.size() || !head.endsWith(QLatin1Char(' ')) || word.isEmpty() || !letters(word) ||
        head.size() < word.size() + 2 || head.at(head.size() - word.size() - 2) != QLatin1Char(' '))
        return {};
    press(Qt::Key_Return);
    settle();
    mModel.setParagraph(step, index, head);
    mModel.insertParagraph(step, index + 1, text.mid(head.size()), ElementTable::Dialogue);
    const QString done = QStringLiteral("Return at the end of the first line of line %1 of %2")
                             .arg(index + 1)
                             .arg(whereIn(step));
    press(Qt::Key_Left);
    press(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    if (field().SelText != word + QLatin1Char(' ')) {
        ADD_FAILURE() << "after " << done.toStdString() << ", the keys selected \""
                      << field().SelText.toStdString() << "\"";
        return {};
    }
    choose(QStringLiteral("EditCut"));
    settle();
    mClip.reset();
    mModel.setParagraph(step, index, head.chopped(word.size() + 2));
    return done + QStringLiteral(", Left, Ctrl+Shift+Left and cut \"%1 \"").arg(word);
}

// A first line that holds words is emptied first by a cut of the whole line, but not the one paragraph of a
// step of the full script, whose cut would leave an empty step.
QString CrossViewEdits::overtypeInEmptiedLine(int picked, const QString& word)
{
    toPage(script);
    const int step = stepOf(picked);
    const qsizetype paragraphs = mModel.steps.at(step).elements.size();
    QString done;
    if (!mModel.paragraph(step, 0).isEmpty()) {
        const QString line = mModel.paragraph(step, 0);
        if ((mModel.fullScript && paragraphs == 1) || !cutFirstLine(step))
            return {};
        done = QStringLiteral("cut \"%1\" at the start of %2, then ").arg(line, whereIn(step));
    } else if (paragraphs == 0 || !caretToStartOfStep(step)) {
        return {};
    }
    press(Qt::Key_Insert);
    type(word);
    press(Qt::Key_Insert);
    settle();
    EXPECT_FALSE(field().OverType) << "the second Insert left overtype on";
    mModel.overtypeFromStart(step, word);
    return done +
           QStringLiteral("Insert, type %1 in the emptied first line of %2, Insert").arg(word, whereIn(step));
}

bool CrossViewEdits::caretToStartOfParagraph(int step, int index)
{
    if (index == 0)
        return caretToStartOfStep(step);
    if (!caretToEndOfParagraph(step, index - 1))
        return false;
    press(Qt::Key_Right);
    return paragraphAtCaret(step) == index;
}
