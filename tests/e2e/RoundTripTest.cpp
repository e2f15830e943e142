#include "OutputSession.h"
#include "ProjectView.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QDir>
#include <QKeyEvent>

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
constexpr int cases = 3;

// The elements by their Ctrl+digit keys.
enum Element
{
    sceneHeading = 1,
    action = 2,
    character = 3,
    parenthetical = 4,
    dialogue = 5,
    transition = 6,
};
constexpr int paragraphsPerCase = 12;

// One character as the field keeps it: its text and the styles the writer gave it.
struct StyledChar
{
    QChar c;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const StyledChar&) const = default;
};

// The script as the writer sees it: a paragraph of an element shown in capitals is read in capitals, as
// the export writes it.
struct SeenScript
{
    QList<ProjectView::Paragraph> paragraphs;
    QList<StyledChar> characters;
};

SeenScript seen(const CanvasField& field)
{
    SeenScript script;
    const QString text = field.Text();
    bool capitals = false;
    for (int position = 1; position <= text.size(); ++position) {
        const auto& props = field.props[position];
        if (position == 1 || props.isLineBreak) {
            capitals = field.showsCapitals(position);
            script.paragraphs.append({props.element, QString()});
        }
        const QChar c = capitals ? CanvasField::capitalsKeepingLength(text.at(position - 1)).at(0)
                                 : text.at(position - 1);
        if (c != QLatin1Char('\r'))
            script.paragraphs.last().text += c;
        script.characters.append({c, props.bold, props.italic, props.underline});
    }
    return script;
}

// A character in a failure's message: itself, then "b", "i" and "u" for its styles.
void PrintTo(const StyledChar& c, std::ostream* out)
{
    *out << QString(c.c).toStdString() << (c.bold ? "b" : "") << (c.italic ? "i" : "")
         << (c.underline ? "u" : "");
}

} // namespace

class RoundTripSession : public OutputSession
{
protected:
    // A script of random paragraphs: each of a random element, its words in random styles.
    void writeRandomScript(std::mt19937& random)
    {
        CanvasField& script = *window().ScriptField;
        clickToEnd(script);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        const auto pick = [&random](int bound) { return static_cast<int>(random() % unsigned(bound)); };
        for (int paragraph = 0; paragraph < paragraphsPerCase; ++paragraph) {
            if (paragraph > 0)
                press(Qt::Key_Return);
            press(static_cast<Qt::Key>(Qt::Key_1 + pick(8)), Qt::ControlModifier);
            const int count = 1 + pick(5);
            for (int word = 0; word < count; ++word) {
                if (word > 0)
                    typeText(QStringLiteral(" "));
                for (const Qt::Key style : {Qt::Key_B, Qt::Key_I, Qt::Key_U})
                    if (pick(4) == 0)
                        press(style, Qt::ControlModifier);
                typeText(words.at(pick(int(words.size()))));
            }
        }
        settle();
    }

    // A screenplay in the order scripts keep: scenes of a heading, action and exchanges of a character's
    // cue, at times a parenthetical, and dialogue, at times ending on a transition.
    void writeScreenplay(std::mt19937& random, const QStringList& pool)
    {
        CanvasField& script = *window().ScriptField;
        clickToEnd(script);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        const auto pick = [&random](int bound) { return static_cast<int>(random() % unsigned(bound)); };
        bool first = true;
        const auto paragraph = [&](Element element, const QString& text) {
            if (!first)
                press(Qt::Key_Return);
            first = false;
            press(static_cast<Qt::Key>(Qt::Key_0 + element), Qt::ControlModifier);
            typeText(text);
        };
        const auto phrase = [&] {
            QStringList chosen;
            for (int word = 1 + pick(5); word > 0; --word)
                chosen << pool.at(pick(int(pool.size())));
            return chosen.join(u' ');
        };
        for (int scene = 0; scene < 3; ++scene) {
            paragraph(sceneHeading,
                      QStringLiteral("INT. ") + phrase().toUpper() + QStringLiteral(" - NIGHT"));
            paragraph(action, phrase() + QLatin1Char('.'));
            for (int exchange = 1 + pick(3); exchange > 0; --exchange) {
                paragraph(character, pool.at(pick(int(pool.size()))).toUpper());
                if (pick(3) == 0)
                    paragraph(parenthetical, QLatin1Char('(') + phrase() + QLatin1Char(')'));
                paragraph(dialogue, phrase() + QLatin1Char('.'));
            }
            if (pick(2) == 0)
                paragraph(transition, QStringLiteral("CUT TO:"));
        }
        settle();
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
};

WRITER_SCENARIO_OF(RoundTripSession, RoundTrip, scriptThroughFinalDraftComesBackWithElementsAndStyles)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    // The new project the program starts with: one step, whose script the writer types.
    showPage(OutlinePages::script);
    const QString project = QDir(documents()).filePath(QStringLiteral("Day.slp"));
    saveAs(project);
    std::mt19937 random(1218);
    for (int c = 0; c < cases; ++c) {
        SCOPED_TRACE(c);
        writeRandomScript(random);
        const CanvasField& script = *window().ScriptField;
        const SeenScript written = seen(script);
        const QString file = QDir(documents()).filePath(QStringLiteral("Trip %1.fdx").arg(c));
        const Told exported =
            exportThroughWizard(&OutputWizard::ScriptRadioButton, QStringLiteral("fdx"), file);
        EXPECT_EQ(exported.title, QStringLiteral("File Export Successful.")) << exported.text.toStdString();
        const Told refused = importThroughDialog(file, finalDraftRow, true, false);
        EXPECT_EQ(refused.text, QString());
        showPage(OutlinePages::script);
        const SeenScript imported = seen(*window().ScriptField);
        EXPECT_EQ(imported.paragraphs, written.paragraphs);
        EXPECT_EQ(imported.characters, written.characters);
        answerSavePrompt(1);
        openFile(project);
        showPage(OutlinePages::script);
    }
}

// The texts come back after what the export puts before the script (a header line, a title page), and
// from plain text and PDF, whose layout shows them, the elements too. Text and RTF carry every character; a
// PDF draws with the script's font, which has no pictographs, so its script is written without them.
WRITER_SCENARIO_OF(RoundTripSession, RoundTrip, screenplayThroughTextRtfAndPdfComesBackWithItsTexts)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    showPage(OutlinePages::script);
    const QString project = QDir(documents()).filePath(QStringLiteral("Day.slp"));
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
    std::mt19937 random(1219);
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        writeScreenplay(random, f.pool);
        saveAs(project);
        const SeenScript written = seen(*window().ScriptField);
        const QString file = QDir(documents()).filePath(QStringLiteral("Trip.") + QLatin1String(f.extension));
        exportThroughWizard(&OutputWizard::ScriptRadioButton, QLatin1String(f.format), file);
        const Told refused = importThroughDialog(file, f.row, false, false);
        EXPECT_EQ(refused.text, QString());
        showPage(OutlinePages::script);
        const QList<ProjectView::Paragraph> imported = seen(*window().ScriptField).paragraphs;
        ASSERT_GE(imported.size(), written.paragraphs.size());
        QList<ProjectView::Paragraph> script = imported.mid(imported.size() - written.paragraphs.size());
        // RTF comes in as bare text, whose elements are the line classifier's guesses.
        if (f.row == richTextRow)
            for (int k = 0; k < script.size(); ++k)
                script[k].element = written.paragraphs.at(k).element;
        EXPECT_EQ(script, written.paragraphs);
        answerSavePrompt(1);
        openFile(project);
        showPage(OutlinePages::script);
    }
}
