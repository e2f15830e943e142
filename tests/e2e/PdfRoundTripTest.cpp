#include "OutlineFixture.h"
#include "PrintDaySession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/charProps.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "editor/ScreenplayParagraphs.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QRegularExpression>

#include <iostream>
#include <random>
#include <utility>

// Long scripts go out as the program's own PDF and come back through File > Import as new scripts split
// into steps, paragraph for paragraph and in their order.

namespace {

using namespace ElementTable;

// Words of action and dialogue; the hyphenated ones are where the wrap breaks words, and the ones in
// capitals can open a paragraph's last line.
const QStringList words{
    "the",    "door",  "opens.",       "She",        "waits",  "a",     "long",   "twenty-two",
    "moment", "and",   "then",         "well-known", "Smith",  "walks", "in;",    "self-made",
    "rain",   "falls", "hard.",        "quietly",    "looks",  "at",    "him,",   "half-empty",
    "window", "light", "over-the-top", "thirty-one", "night.", "TV",    "MARTIN."};

// The words a script sets in italics and in bold wherever they stand.
const QString italicMark = QStringLiteral("truly");
const QString boldMark = QStringLiteral("never");

struct Written
{
    QStringList paragraphs;
    QList<int> elements;

    void add(int element, const QString& text)
    {
        paragraphs << text;
        elements << element;
    }
};

// Speeches that are a number alone, as page numbers are printed.
const QStringList numbers{"12,500.", "12.", "1.0.", "7", "2/5."};

// One-line paragraphs of action, some of which a page's foot ends.
const QStringList beats{"He nods.", "She turns to the window.", "Rain."};

// Lines of a song, each a paragraph of its own.
const QStringList verse{"Row, row, row your boat,", "Gently down the stream.", "Merrily, merrily,",
                        "Life is but a dream."};

// Scenes of a heading (now and then one too long for its line), action (now and then with a few beats of
// a line each after it), a speech, a line of action and the same speaker again with a continued cue (its
// apostrophe typographic in every other scene), a second speaker with a parenthetical who is cut off
// before another now and then, a number said now and then, a song sung now and then, a pair of speeches
// that another program sets side by side now and then, and a transition now and then; the same every run.
Written writeScript(int scenes)
{
    std::mt19937 random(1307);
    const auto phrase = [&](int least, int most) {
        QStringList chosen;
        for (int w = least + static_cast<int>(random() % unsigned(most - least + 1)); w > 0; --w)
            chosen << words.at(static_cast<qsizetype>(random() % unsigned(words.size())));
        return chosen.join(u' ');
    };
    Written script;
    script.add(Action, QStringLiteral("FADE IN:"));
    for (int scene = 1; scene <= scenes; ++scene) {
        script.add(
            SceneHeading,
            scene % 7 == 0
                ? QStringLiteral("EXT. OLD STONE BRIDGE OVER THE RIVER BELOW THE MILL %1 - MINUTES LATER")
                      .arg(scene)
                : QStringLiteral("%1. ROOM %2 - NIGHT").arg(scene % 3 ? "INT" : "EXT").arg(scene));
        script.add(Action, phrase(10, 50));
        if (scene % 2 == 1) {
            for (const QString& beat : beats)
                script.add(Action, beat);
        }
        script.add(Character, QStringLiteral("ANNA"));
        script.add(Dialogue, phrase(5, 40));
        script.add(Action, phrase(4, 14));
        script.add(Character,
                   scene % 2 ? QStringLiteral("ANNA (CONT'D)") : QStringLiteral("ANNA (CONT\u2019D)"));
        script.add(Dialogue, phrase(5, 40));
        script.add(Character, QStringLiteral("MR. SMITH"));
        script.add(Parenthetical, QStringLiteral("(quietly)"));
        if (scene % 3 == 0) {
            script.add(Dialogue, phrase(2, 30) + QStringLiteral(" I was going to-"));
            script.add(Parenthetical, QStringLiteral("(stops)"));
        }
        script.add(Dialogue, phrase(5, 60));
        script.add(Action, phrase(10, 40));
        if (scene % 3 == 0) {
            script.add(Character, QStringLiteral("ANNA"));
            script.add(Dialogue, numbers.at(scene / 3 % numbers.size()));
            script.add(Action, phrase(4, 14));
        }
        if (scene % 5 == 0) {
            script.add(Character, QStringLiteral("MR. SMITH"));
            for (const QString& line : verse)
                script.add(Dialogue, line);
            script.add(Action, phrase(4, 14));
        }
        if (scene % 6 == 0) {
            script.add(Character, QStringLiteral("GIRL"));
            script.add(Dialogue, QStringLiteral("Hey!"));
            script.add(Character, QStringLiteral("GUY"));
            script.add(Dialogue, QStringLiteral("Hello!"));
            script.add(Action, phrase(4, 14));
        }
        if (scene % 4 == 0)
            script.add(Transition, QStringLiteral("CUT TO:"));
    }
    return script;
}

// Headings whose capitals cross the page's middle, some with a word gap there, and cues beside it.
const QStringList longHeadings{"EXT. TEMPLETON FAMILY HOUSE - DAY", "INT. OLD MILL HOUSE KITCHEN - NIGHT",
                               "EXT. A VERY LONG ROAD OUT OF TOWN - DUSK",
                               "INT. SAN FRANCISCO APARTMENT - DAY"};
const QStringList longCues{"NORTHER WINSLOW", "MRS. HENDERSON", "PABST"};

// Which of a speech's sentences is drawn first: each order makes a script of its own, every run the same.
enum class SpeechDraw
{
    endFirst,
    openingFirst,
};

// Scenes of the shapes other writers' scripts hold: long headings, speeches of sentences two spaces
// apart with words in italics and in bold and hyphenated words the wrap may break, cues whose words
// stand beside the page's middle, one-line beats and a transition; the same every run.
Written writeHardScript(int scenes, SpeechDraw draw)
{
    std::mt19937 random(2718);
    const auto pick = [&](const QStringList& from) {
        return from.at(static_cast<qsizetype>(random() % unsigned(from.size())));
    };
    const auto sentence = [&](int least, int most) {
        QStringList chosen;
        for (int w = least + static_cast<int>(random() % unsigned(most - least + 1)); w > 0; --w)
            chosen << pick(words);
        chosen.first()[0] = chosen.first().at(0).toUpper();
        QString text = chosen.join(u' ');
        return text.endsWith(u'.') ? text : text + u'.';
    };
    const auto sentences = [&](int count) {
        QStringList chosen;
        for (int k = 0; k < count; ++k)
            chosen << sentence(2, 9);
        return chosen.join(QStringLiteral("  "));
    };
    Written script;
    script.add(Action, QStringLiteral("FADE IN:"));
    for (int scene = 1; scene <= scenes; ++scene) {
        script.add(SceneHeading, scene % 2 ? QStringLiteral("%1 %2").arg(pick(longHeadings)).arg(scene)
                                           : QStringLiteral("INT. ROOM %1 - NIGHT").arg(scene));
        script.add(Action, sentences(1 + static_cast<int>(random() % 3)));
        script.add(Character, pick(longCues));
        // One draw a statement: the operands of a sum are taken in whatever order the compiler likes, and
        // the script must be the same whichever compiler built the test.
        const bool endFirst = draw == SpeechDraw::endFirst;
        const QString first = endFirst ? sentence(2, 6) : sentences(1 + static_cast<int>(random() % 3));
        const QString second = endFirst ? sentences(1 + static_cast<int>(random() % 3)) : sentence(2, 6);
        const QString& closing = endFirst ? first : second;
        const QString& opening = endFirst ? second : first;
        script.add(Dialogue,
                   opening + u' ' + italicMark + QStringLiteral(" so  ") + closing + u' ' + boldMark + u'.');
        script.add(Action, pick(beats));
        script.add(Character, QStringLiteral("ANNA"));
        script.add(Dialogue, sentences(2 + static_cast<int>(random() % 3)));
        if (scene % 4 == 0)
            script.add(Transition, QStringLiteral("CUT TO:"));
    }
    return script;
}

// The script cut into untitled steps, every tenth step without script.
OutlineFixture::Outline untitledSteps(const OutlineFixture::Outline& cut)
{
    OutlineFixture::Outline outline;
    for (qsizetype row = 0; row < cut.rows.size(); ++row) {
        QStringList step = cut.rows.at(row);
        step[1].clear();
        if (row % 10 == 9) {
            QStringList empty = step;
            empty[6].clear();
            empty[7].clear();
            outline.rows << empty;
        }
        outline.rows << step;
    }
    return outline;
}

// The written paragraphs as the benchmarks' outline fixture takes a script: its text and style string,
// each word the script marks set in italics or in bold.
ScriptFixture::Script stored(const Written& written)
{
    CanvasFieldModel field;
    ScreenplayParagraphs::load(field, written.paragraphs, written.elements);
    const QString text = field.Text();
    for (const auto& [mark, italic] : {std::pair{italicMark, true}, std::pair{boldMark, false}}) {
        for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1)) {
            // Records count from 1.
            for (qsizetype p = at + 1; p <= at + mark.size(); ++p) {
                CharacterFields& record = RecordEdits(field)[int(p)];
                if (italic)
                    record.italic = true;
                else
                    record.bold = true;
                record.hasStyle = true;
            }
        }
    }
    return {text, field.getStyle(), {}, {}, {}, {}};
}

// Every step's script paragraphs, in step order.
QStringList importedParagraphs(const UndoableListbox& steps)
{
    QStringList paragraphs;
    for (int row = 0; row < steps.ListCount(); ++row)
        paragraphs << steps.Cell(row, 6).split(QChar(13), Qt::SkipEmptyParts);
    return paragraphs;
}

// The written paragraphs found among the imported ones, each imported paragraph matched once. The import
// reads a sentence's two spaces as one.
qsizetype keptParagraphs(const QStringList& written, QStringList imported, QStringList& lost)
{
    qsizetype kept = 0;
    for (const QString& paragraph : written) {
        const qsizetype at =
            imported.indexOf(QString(paragraph).replace(QStringLiteral("  "), QStringLiteral(" ")));
        if (at < 0) {
            lost << paragraph;
            continue;
        }
        imported.removeAt(at);
        ++kept;
    }
    return kept;
}

// The paragraphs written once and imported once that come in before one written ahead of them.
QStringList reorderedParagraphs(const QStringList& written, const QStringList& imported)
{
    QStringList reordered;
    qsizetype furthest = -1;
    for (const QString& paragraph : written) {
        const QString read = QString(paragraph).replace(QStringLiteral("  "), QStringLiteral(" "));
        if (written.count(paragraph) != 1 || imported.count(read) != 1)
            continue;
        const qsizetype at = imported.indexOf(read);
        if (at < furthest)
            reordered << paragraph;
        furthest = std::max(furthest, at);
    }
    return reordered;
}

// A long script goes out as the program's own PDF, with its title page, a header of text and page
// number, its scene numbers beside the headings and the numbers of its untitled steps (or the numbers and
// titles of its titled ones), and comes back through File > Import as a new script split into steps.
class PdfRoundTripSession : public PrintDaySession
{
protected:
    void roundTrip(const Written& written, const QString& name, bool titled = false)
    {
        PrefContainer& prefs = App::instance().prefs();
        prefs.PutBoolean(QStringLiteral("launchExport"), false);
        openSample(OutlinePages::outline);
        prefs.PutString(QStringLiteral("ScriptHeader"), QStringLiteral("Blue Draft <Page>."));
        // The step fields show the sample's first step until the steps are filled: its title goes, so that
        // the first step is as untitled as the others when the export takes the fields in.
        clickToEnd(*window().stepFields().TitleField);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Backspace);
        const OutlineFixture::Outline cut = OutlineFixture::makeOutline(stored(written), 150);
        OutlineFixture::fill(window(), titled ? cut : untitledSteps(cut));
        settle();
        const QStringList titlePage =
            window().titlePagePanel().TPField->Text().split(QChar(13), Qt::SkipEmptyParts);
        ASSERT_GT(titlePage.size(), 3);

        const QString file = QDir(documents()).filePath(name + QStringLiteral(".pdf"));
        const Told exported =
            exportTicking(&OutputWizard::ScriptRadioButton, QStringLiteral("pdf"), file,
                          {"titlecontent", "numbering", "titlepage", "header", "scenenumbering"});
        ASSERT_EQ(exported.title, QStringLiteral("File Export Successful.")) << exported.text.toStdString();
        // The import makes a new project: the sample, its title changed, is not saved.
        const Told refused = importThroughDialog(file, pdfRow, true);
        ASSERT_EQ(refused.text, QString());

        const UndoableListbox& steps = *window().OutlineList;
        const QStringList imported = importedParagraphs(steps);
        QStringList lost;
        const qsizetype kept = keptParagraphs(written.paragraphs, imported, lost);
        const QStringList reordered = reorderedParagraphs(written.paragraphs, imported);
        // The figures reach the test's output through the sessions' report lines.
        std::cout << "[walk] " << name.toStdString() << ": " << kept << " of " << written.paragraphs.size()
                  << " paragraphs whole, " << reordered.size() << " reordered" << std::endl;
        EXPECT_GE(kept * 1000, written.paragraphs.size() * 995)
            << kept << " of " << written.paragraphs.size() << " paragraphs kept; lost:\n"
            << lost.mid(0, 20).join(u'\n').toStdString();
        EXPECT_EQ(reordered, QStringList());
        // The steps' numbers stay out of the script: the numbers alone that come in are the speeches'.
        const QRegularExpression numberAlone(QStringLiteral("^[0-9]+\\.$"));
        EXPECT_EQ(imported.filter(numberAlone).size(), written.paragraphs.filter(numberAlone).size());
        if (titled)
            expectStepTitles(cut, steps);
        // The title page's lines come back as paragraphs of their own, before the first scene.
        ASSERT_GT(steps.ListCount(), 1);
        if (!titled) {
            EXPECT_EQ(steps.Cell(1, 1), written.paragraphs.at(1));
        }
        for (const QString& line : titlePage) {
            SCOPED_TRACE(line.toStdString());
            EXPECT_FALSE(steps.Cell(1, 6).contains(line));
            for (const QString& paragraph : imported)
                EXPECT_TRUE(!paragraph.contains(line) || paragraph == line) << paragraph.toStdString();
        }
    }

    // Every printed step title comes back as the title of a step of its own, in order.
    static void expectStepTitles(const OutlineFixture::Outline& cut, const UndoableListbox& steps)
    {
        QStringList titles;
        for (int row = 0; row < steps.ListCount(); ++row) {
            if (steps.Cell(row, 1).startsWith(QStringLiteral("Step ")))
                titles << steps.Cell(row, 1);
        }
        // The first step's title went with its field's text.
        QStringList written;
        for (const QStringList& row : cut.rows.mid(1))
            written << row.at(1);
        EXPECT_EQ(titles, written);
    }
};

} // namespace

// Its scene numbers past 99, speeches of a number alone, songs and continued cues: its paragraphs come
// back with their texts, in their order, the scene and step numbers and the title page out of the script.
WRITER_SCENARIO_OF(PdfRoundTripSession, PdfRoundTrip, aLongScriptComesBackWithItsParagraphsAndTitlePageApart)
{
    roundTrip(writeScript(120), QStringLiteral("Long"));
}

// Sentences two spaces apart, words in italics and in bold, hyphens at line ends, long headings across the
// page's middle and at page feet, cues beside the middle and steps without script.
WRITER_SCENARIO_OF(PdfRoundTripSession, PdfRoundTrip, aScriptOfOtherWritersShapesComesBackInOrder)
{
    roundTrip(writeHardScript(120, SpeechDraw::endFirst), QStringLiteral("Shapes"));
}

// The same shapes drawn in another order: other sentences meet the italics, the bold and the line ends.
WRITER_SCENARIO_OF(PdfRoundTripSession, PdfRoundTrip, aScriptOfOtherWritersShapesDrawnAgainComesBackInOrder)
{
    roundTrip(writeHardScript(120, SpeechDraw::openingFirst), QStringLiteral("Shapes again"));
}

// The same script cut into titled steps, each printed with its number over its script: the titles start
// their steps and stay out of the script.
WRITER_SCENARIO_OF(PdfRoundTripSession, PdfRoundTrip, aScriptOfTitledStepsComesBackInThoseSteps)
{
    roundTrip(writeScript(120), QStringLiteral("Titled"), true);
}
