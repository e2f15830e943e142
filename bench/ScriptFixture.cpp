/*
 * Makes a repeatable screenplay, and the fields and helpers used to measure work on it. makeScript
 * collects paragraphs beside a parallel list of their elements; styled loads such a pair into a
 * field model, marks some characters bold or italic and reads text and style back. That happens
 * once for the whole script, once for each scene and once more for the script with its closing
 * break. script caches the result by page count, so the cost of making it falls on the first
 * request.
 */
#include "ScriptFixture.h"

#include "../tests/support/StoredFormat.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "editor/ScreenplayParagraphs.h"
#include "editor/VerticalScrollbar.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <map>
#include <random>

namespace ScriptFixture {

namespace {

constexpr int charactersPerPage = 1650;

const QStringList words{"the",    "door",  "opens.", "She",     "waits",   "a",     "long",
                        "moment", "and",   "then",   "Mr.",     "Smith",   "walks", "in;",
                        "rain",   "falls", "-",      "hard.",   "KITCHEN", "night", "quietly",
                        "looks",  "at",    "him,",   "\"No.\"", "window",  "light"};

// Takes the engine's raw output modulo the word count. The standard fixes the numbers std::mt19937
// yields but not those of its distributions, so the words are the same with every standard
// library.
QString phrase(std::mt19937& random, int count)
{
    QStringList chosen;
    for (int w = 0; w < count; ++w)
        chosen << words[random() % words.size()];
    return chosen.join(QLatin1Char(' '));
}

// The text of the paragraphs and the style string a styled load of them would give back.
Script styled(const QStringList& paragraphs, const QList<int>& elements)
{
    CanvasFieldGlobals::screenDPI = 72;
    CanvasFieldModel field;
    ScreenplayParagraphs::load(field, paragraphs, elements);
    const QString text = field.Text();
    // A dense style string: every fifth paragraph has a bold and an italic word.
    int breakAt = 1;
    // breakAt is the 1-based position of the break before the paragraph, except for the first one,
    // where it is 1 and the bold range is 3 to 6. As a 0-based index the same number is the
    // character after that break, so indexOf finds the next break and not this one again. After
    // the last paragraph it finds none, but the loop has ended by then.
    for (qsizetype k = 0; k < paragraphs.size(); ++k) {
        if (k % 5 == 0) {
            for (int i = breakAt + 2; i < breakAt + 6 && i <= field.propsBound(); ++i)
                RecordEdits(field)[i].bold = RecordEdits(field)[i].hasStyle = true;
            for (int i = breakAt + 8; i < breakAt + 12 && i <= field.propsBound(); ++i)
                RecordEdits(field)[i].italic = RecordEdits(field)[i].hasStyle = true;
        }
        breakAt = static_cast<int>(text.indexOf(QChar(13), breakAt)) + 1;
    }
    return {text, field.getStyle(), {}, {}, {}, {}};
}

} // namespace

Script makeScript(int pages)
{
    using namespace ElementTable;
    std::mt19937 random(1250);
    // One scene: heading, action, a few speeches (one with a parenthetical), a transition now and then.
    QStringList paragraphs;
    QList<int> elements;
    int length = 0;
    int scene = 0;
    const auto add = [&](int element, const QString& text) {
        paragraphs << text;
        elements << element;
        length += static_cast<int>(text.size()) + 1;
    };
    // The length is tested only between scenes, so the script always ends with a whole scene and
    // usually runs somewhat past the target. Each paragraph counts one character extra for its
    // break.
    while (length < pages * charactersPerPage) {
        ++scene;
        add(SceneHeading, QStringLiteral("INT. ROOM %1 - NIGHT").arg(scene));
        add(Action, phrase(random, 40));
        for (int speech = 0; speech < 4; ++speech) {
            add(Character, speech % 2 ? QStringLiteral("ANNA") : QStringLiteral("MR. SMITH"));
            if (speech == 1)
                add(Parenthetical, QStringLiteral("(quietly)"));
            add(Dialogue, phrase(random, 25));
        }
        add(Action, phrase(random, 30));
        if (scene % 4 == 0)
            add(Transition, QStringLiteral("CUT TO:"));
    }

    Script script = styled(paragraphs, elements);
    // One step per scene: its paragraphs from its heading to the next. In the full script each step's
    // last paragraph ends with the step's end marker, so the joined text gains a closing break.
    QList<qsizetype> sceneStarts;
    for (qsizetype k = 0; k < elements.size(); ++k)
        if (elements[k] == SceneHeading)
            sceneStarts << k;
    // The closing entry lets the last scene be measured like the others. The first three scenes
    // have 12 paragraphs and the fourth, with its transition, 13, so the starts run 0, 12, 24, 36,
    // 49.
    sceneStarts << elements.size();
    for (qsizetype scene = 0; scene + 1 < sceneStarts.size(); ++scene) {
        const qsizetype from = sceneStarts[scene];
        const qsizetype count = sceneStarts[scene + 1] - from;
        // Each scene is styled by itself, so the pattern of every fifth paragraph starts again at
        // its heading. The step styles are therefore not slices of the whole script's style.
        const Script step = styled(paragraphs.mid(from, count), elements.mid(from, count));
        script.stepTexts << step.text;
        script.stepStyles << step.style;
    }
    const Script full = styled(paragraphs + QStringList{QString()}, elements + QList<int>{General});
    script.fullText = full.text;
    script.fullStyle = full.style;
    return script;
}

void numberSteps(CanvasFieldModel& field)
{
    int step = 1;
    const QString text = field.Text();
    for (int p = 1; p <= field.propsBound(); ++p) {
        // The number is given before the test below, so a break still belongs to the step it
        // closes. There p is the break's 1-based position and, as a 0-based index for mid, the
        // first character after it.
        RecordEdits(field)[p].stepNumber = step;
        // The break in front of the next scene heading is this step's end marker.
        if (field.charAt(p) == QChar(13) && text.mid(p, 5) == QLatin1String("INT. "))
            ++step;
    }
}

const Script& script(int pages)
{
    // Entries of a std::map stay where they are when others are added, so callers may hold on to
    // the reference.
    static std::map<int, Script> made;
    auto it = made.find(pages);
    if (it == made.end())
        it = made.emplace(pages, makeScript(pages)).first;
    return it->second;
}

const Script& longScript()
{
    return script(150);
}

int paragraphEndFromMiddle(const CanvasFieldModel& field, int element, int nth)
{
    // Collects the candidates first, so that nth, counted from 0, can wrap round their number:
    // with three ends, nth 4 gives the second.
    std::vector<int> ends;
    for (int p = field.textLength() / 2; p <= field.textLength(); ++p) {
        if (field.charAt(p) != QChar(13) || p + 1 > field.propsBound() ||
            !field.characterFields(p).isLineBreak || storedFormat(field.wholeRecord(p)).element != element)
            continue;
        // The element is read from the record of the break at p, but the paragraph measured is the
        // one after that break. The scan stops on the next break, or one past the text's end,
        // which is the caret position behind the paragraph's last character.
        int end = p + 1;
        while (end <= field.textLength() && field.charAt(end) != QChar(13))
            ++end;
        ends.push_back(end);
    }
    return ends.empty() ? field.textLength() : ends[static_cast<std::size_t>(nth) % ends.size()];
}

FieldWindow::FieldWindow()
{
    window.resize(800, 1000);
    // The window is the parent of the field and the bar, so the raw pointers in the struct don't
    // own them.
    field = new CanvasField(&window);
    window.setCentralWidget(field);
    bar = new VerticalScrollbar(&window);
    bar->myCanvas = field;
    field->viewport().setVerticalScrollbar(bar);
    field->Multiline = field->ScriptFormat = field->Undoable = field->AllowSelection = true;
}

PageFieldWindow::PageFieldWindow()
{
    window.resize(700, 800);
    field = new CanvasField(&window);
    field->setGeometry(0, 0, 680, 780);
    bar = new VerticalScrollbar(&window);
    bar->setGeometry(680, 0, 16, 780);
    field->viewport().setVerticalScrollbar(bar);
    field->Multiline = field->ScriptFormat = field->PrintWrap = field->SmartBreaks = true;
    field->LeftMargin = field->RightMargin = field->TopMargin = field->BottomMargin = 72;
    // Opening comes last, so that the field already has its size, scroll bar, layout flags and
    // margins when it runs.
    field->Event_Open();
}

QString oneParagraph(int characters)
{
    const QStringList sentences{QStringLiteral("The rain falls hard on the roof of the old barn. "),
                                QStringLiteral("She waits, then walks in; nobody turns. "),
                                QStringLiteral("Mr. Smith opens the door - slowly - and looks out! "),
                                QStringLiteral("Why now? ")};
    QString text;
    // The longest sentence has 51 characters, so the loop overshoots by at most 50 and the 64
    // spare places spare it a reallocation. The truncation then cuts the text to the exact length,
    // often in mid-sentence.
    text.reserve(characters + 64);
    for (int k = 0; text.size() < characters; ++k)
        text += sentences[k % sentences.size()];
    text.truncate(characters);
    return text;
}

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void keepOutput(const QString& file, const QString& name)
{
    const QString folder = qEnvironmentVariable("STORYLOOM_BENCH_KEEP");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString copy = QDir(folder).filePath(name);
    // QFile::copy doesn't overwrite an existing file, so a copy left by an earlier run has to go
    // first.
    QFile::remove(copy);
    QFile::copy(file, copy);
}

double percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    // The index is rounded down: 0.99 of 100 samples takes index 98, and 0.5 of four takes index
    // 1, the lower middle one. There must be at least one sample. The vector is taken by value, so
    // the caller's order survives the sort.
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

} // namespace ScriptFixture
