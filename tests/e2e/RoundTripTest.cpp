#include "OutputSession.h"
#include "ProjectView.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/charProps.h"
#include "controls/KillerToolBar.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "support/StoredFormat.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QKeyEvent>
#include <QSet>

#include <algorithm>
#include <random>

// A script written at the keyboard goes out through File > Export and comes back through File > Import:
// what each format carries comes back as it was written.

namespace {

// Words of several scripts, some beyond the Basic Multilingual Plane.
const QStringList words = {
    QStringLiteral("Mara"),       QStringLiteral("ferry"),      QStringLiteral("night"),
    QStringLiteral("паром"),      QStringLiteral("ночью"),      QStringLiteral("θάλασσα"),
    QStringLiteral("渡し船"),     QStringLiteral("夜"),         QStringLiteral("café"),
    QStringLiteral("\U0001F6A2"), QStringLiteral("\U0001F30A"), QStringLiteral("Øresund"),
};
constexpr int cases = 4;

// The elements by their Ctrl+digit keys, General on Ctrl+0.
enum Element
{
    general = 0,
    sceneHeading = 1,
    action = 2,
    character = 3,
    parenthetical = 4,
    dialogue = 5,
    transition = 6,
    shot = 7,
};
constexpr int elementCount = 8;
constexpr int paragraphsPerStep = 6;

// The text colours the writer picks, black among them; white is no colour a script is printed in.
const QColor colours[] = {Qt::black, QColor(0xC0, 0x10, 0x10), QColor(0x10, 0x40, 0xC0),
                          QColor(0x20, 0x80, 0x20)};

// One character as the field keeps it: its text and the styles the writer gave it.
struct StyledChar
{
    QChar c;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    ColorValue colour = 0;
    bool operator==(const StyledChar&) const = default;
};

// A paragraph as the writer sees it: an element shown in capitals is read in capitals, as the export
// writes it. Its break is left out, being where the paragraph starts rather than what it holds.
struct SeenParagraph
{
    int element = 0;
    QList<StyledChar> characters;
    bool operator==(const SeenParagraph&) const = default;

    QString text() const
    {
        QString t;
        for (const StyledChar& c : characters)
            t += c.c;
        return t;
    }
};
using SeenStep = QList<SeenParagraph>;

SeenStep seen(const CanvasField& field)
{
    SeenStep step;
    const QString text = field.Text();
    bool capitals = false;
    for (int position = 1; position <= text.size(); ++position) {
        const auto& props = field.wholeRecord(position);
        if (position == 1 || props.isLineBreak) {
            capitals = field.renderer().showsCapitals(position);
            step.append(SeenParagraph{storedFormat(props).element, {}});
        }
        const QChar c =
            capitals ? CapitalsText::keepingLength(text.at(position - 1)).at(0) : text.at(position - 1);
        if (c != QLatin1Char('\r'))
            step.last().characters.append({c, props.bold, props.italic, props.underline, props.textcolor});
    }
    return step;
}

QList<SeenParagraph> joined(const QList<SeenStep>& steps)
{
    QList<SeenParagraph> all;
    for (const SeenStep& step : steps)
        all << step;
    return all;
}

// The steps an FDX import makes of the script: a new one before every scene heading that follows text.
QList<SeenStep> cutBeforeHeadings(const QList<SeenStep>& steps)
{
    QList<SeenStep> cut;
    for (const SeenParagraph& paragraph : joined(steps)) {
        if (cut.isEmpty() || (paragraph.element == sceneHeading && !cut.last().isEmpty()))
            cut.append(SeenStep{});
        cut.last().append(paragraph);
    }
    return cut;
}

QList<ProjectView::Paragraph> texts(const QList<SeenParagraph>& paragraphs)
{
    QList<ProjectView::Paragraph> found;
    for (const SeenParagraph& paragraph : paragraphs)
        found.append({paragraph.element, paragraph.text()});
    return found;
}

// A character in a failure's message: itself, then "b", "i" and "u" for its styles and its colour.
void PrintTo(const StyledChar& c, std::ostream* out)
{
    *out << QString(c.c).toStdString() << (c.bold ? "b" : "") << (c.italic ? "i" : "")
         << (c.underline ? "u" : "");
    if (c.colour != 0)
        *out << '#' << std::hex << c.colour << std::dec;
}

void PrintTo(const SeenParagraph& paragraph, std::ostream* out)
{
    *out << paragraph.element << ':';
    for (const StyledChar& c : paragraph.characters)
        PrintTo(c, out);
}

} // namespace

class RoundTripSession : public OutputSession
{
protected:
    int pick(int bound) { return static_cast<int>(random() % unsigned(bound)); }

    // The element of the empty paragraph at the caret, by its Ctrl+digit key.
    void chooseElement(int element) { press(static_cast<Qt::Key>(Qt::Key_0 + element), Qt::ControlModifier); }

    // Now and then a style key or a new text colour before the next word; what is on stays on until the
    // writer changes it again, across words and paragraphs.
    void maybeRestyle()
    {
        for (const Qt::Key style : {Qt::Key_B, Qt::Key_I, Qt::Key_U})
            if (pick(4) == 0)
                press(style, Qt::ControlModifier);
        if (pick(4) == 0) {
            const QColor colour = colours[pick(int(std::size(colours)))];
            OutlineWindow::chooseColor = [colour](const QString&, const QColor&) { return colour; };
            clickButton(*window().commandSurface().topToolbar, QStringLiteral("color"));
        }
    }

    // A new step from the keyboard after the first, its script empty in front of the writer.
    void startStep(int step)
    {
        if (step == 0)
            return;
        if (!tipAnswered)
            answerTipOfTheDay();
        tipAnswered = true;
        hold(Qt::Key_K, Qt::ControlModifier);
    }

    // Steps of random paragraphs: each of a random element, its words in random styles and colours.
    void writeRandomProject(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            startStep(step);
            clickToEnd(*window().scriptPage().ScriptField);
            for (int paragraph = 0; paragraph < paragraphsPerStep; ++paragraph) {
                if (paragraph > 0)
                    press(Qt::Key_Return);
                chooseElement(pick(elementCount));
                for (int word = 1 + pick(5); word > 0; --word) {
                    maybeRestyle();
                    typeText(words.at(pick(int(words.size()))));
                    if (word > 1)
                        typeText(QStringLiteral(" "));
                }
            }
        }
        settle();
    }

    // Steps of a screenplay in the order scripts keep: scenes of a heading, action and exchanges of a
    // character's cue, at times a parenthetical, and dialogue, at times ending on a transition; words in
    // random styles and colours.
    void writeScreenplay(int steps, const QStringList& pool)
    {
        bool first = true;
        const auto paragraph = [&](Element element, const QString& before, const QString& after,
                                   bool capitals) {
            if (!first)
                press(Qt::Key_Return);
            first = false;
            chooseElement(element);
            typeText(before);
            for (int word = 1 + pick(4); word > 0; --word) {
                maybeRestyle();
                const QString chosen = pool.at(pick(int(pool.size())));
                typeText(capitals ? chosen.toUpper() : chosen);
                if (word > 1)
                    typeText(QStringLiteral(" "));
            }
            typeText(after);
        };
        for (int step = 0; step < steps; ++step) {
            startStep(step);
            clickToEnd(*window().scriptPage().ScriptField);
            first = true;
            paragraph(sceneHeading, QStringLiteral("INT. "), QStringLiteral(" - NIGHT"), true);
            // Action of no small letter reads as a shot in plain text, which has nothing else to tell them
            // by.
            paragraph(action, {}, QStringLiteral(" waits."), false);
            for (int exchange = 1 + pick(3); exchange > 0; --exchange) {
                press(Qt::Key_Return);
                chooseElement(character);
                typeText(pool.at(pick(int(pool.size()))).toUpper());
                if (pick(3) == 0)
                    paragraph(parenthetical, QStringLiteral("("), QStringLiteral(")"), false);
                paragraph(dialogue, {}, QStringLiteral("."), false);
            }
            if (pick(2) == 0) {
                press(Qt::Key_Return);
                chooseElement(transition);
                typeText(QStringLiteral("CUT TO:"));
            }
        }
        settle();
    }

    // Each step's script as the writer sees it, the step chosen in the step list.
    QList<SeenStep> everyStep()
    {
        QList<SeenStep> steps;
        UndoableListbox& list = *window().OutlineList;
        for (int row = 0; row < list.ListCount(); ++row) {
            clickRow(list, row);
            steps << seen(*window().scriptPage().ScriptField);
        }
        return steps;
    }

    // The project saved with one empty step, opened again for the next case.
    void startOver(const QString& project)
    {
        answerSavePrompt(1);
        openFile(project);
        showPage(OutlinePages::script);
    }

    // Each character as one key press, a surrogate pair included, as an input method gives it.
    void typeText(const QString& text)
    {
        for (qsizetype k = 0; k < text.size(); ++k) {
            const qsizetype length = text.at(k).isHighSurrogate() ? 2 : 1;
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(k, length));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text.mid(k, length));
            QWidget* target = focused();
            ASSERT_NE(target, nullptr);
            QCoreApplication::sendEvent(target, &press);
            QCoreApplication::sendEvent(target, &release);
            QCoreApplication::sendPostedEvents();
            k += length - 1;
        }
    }

    std::mt19937 random{1218};
    bool tipAnswered = false;
};

// Every element, General included, every style and colour the field gives a character, in several
// steps: the FDX import cuts its steps before the scene headings, so the same paragraphs come back in
// steps cut there.
WRITER_SCENARIO_OF(RoundTripSession, RoundTrip, scriptThroughFinalDraftComesBackWithElementsAndStyles)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    const auto chooser = OutlineWindow::chooseColor;
    showPage(OutlinePages::script);
    const QString project = QDir(documents()).filePath(QStringLiteral("Day.slp"));
    saveAs(project);
    QSet<int> elementsWritten;
    int coloured = 0;
    for (int c = 0; c < cases; ++c) {
        SCOPED_TRACE(c);
        writeRandomProject(2 + pick(3));
        const QList<SeenStep> written = everyStep();
        for (const SeenParagraph& paragraph : joined(written)) {
            elementsWritten << paragraph.element;
            coloured += int(std::count_if(paragraph.characters.cbegin(), paragraph.characters.cend(),
                                          [](const StyledChar& ch) { return ch.colour != 0; }));
        }
        const QString file = QDir(documents()).filePath(QStringLiteral("Trip %1.fdx").arg(c));
        const Told exported =
            exportThroughWizard(&OutputWizard::ScriptRadioButton, QStringLiteral("fdx"), file);
        EXPECT_EQ(exported.title, QStringLiteral("File Export Successful.")) << exported.text.toStdString();
        const Told refused = importThroughDialog(file, finalDraftRow, true, true);
        EXPECT_EQ(refused.text, QString());
        showPage(OutlinePages::script);
        EXPECT_EQ(everyStep(), cutBeforeHeadings(written));
        startOver(project);
    }
    // The random projects did reach every element and coloured text.
    EXPECT_EQ(elementsWritten.size(), elementCount);
    EXPECT_GT(coloured, 0);
    OutlineWindow::chooseColor = chooser;
}

// The texts come back after what the export puts before the script (a header line, a title page),
// whatever styles and colours the writer gave them, and from plain text and PDF, whose layout shows
// them, the elements too. Text and RTF carry every character; a PDF draws with the script's font, which
// has no pictographs, so its script is written without them.
WRITER_SCENARIO_OF(RoundTripSession, RoundTrip, screenplayThroughTextRtfAndPdfComesBackWithItsTexts)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    const auto chooser = OutlineWindow::chooseColor;
    showPage(OutlinePages::script);
    const QString project = QDir(documents()).filePath(QStringLiteral("Day.slp"));
    saveAs(project);
    QStringList drawable = words;
    drawable.removeIf([](const QString& word) { return word.front().isHighSurrogate(); });
    const struct
    {
        const char* format;
        const char* extension;
        int row;
        QStringList pool;
    } formats[] = {{"text", "txt", plainTextRow, words},
                   {"rtf", "rtf", richTextRow, words},
                   {"pdf", "pdf", pdfRow, drawable}};
    for (const auto& f : formats) {
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(QStringLiteral("%1, case %2").arg(QLatin1String(f.format)).arg(c).toStdString());
            writeScreenplay(2 + pick(2), f.pool);
            const QList<ProjectView::Paragraph> written = texts(joined(everyStep()));
            const QString file =
                QDir(documents()).filePath(QStringLiteral("Trip %1.").arg(c) + QLatin1String(f.extension));
            exportThroughWizard(&OutputWizard::ScriptRadioButton, QLatin1String(f.format), file);
            const Told refused = importThroughDialog(file, f.row, true, false);
            EXPECT_EQ(refused.text, QString());
            showPage(OutlinePages::script);
            const QList<ProjectView::Paragraph> imported = texts(seen(*window().scriptPage().ScriptField));
            ASSERT_GE(imported.size(), written.size());
            QList<ProjectView::Paragraph> script = imported.mid(imported.size() - written.size());
            // RTF comes in as bare text, whose elements are the line classifier's guesses.
            if (f.row == richTextRow)
                for (int k = 0; k < script.size(); ++k)
                    script[k].element = written.at(k).element;
            EXPECT_EQ(script, written);
            startOver(project);
        }
    }
    OutlineWindow::chooseColor = chooser;
}
