#include "OutputSession.h"
#include "ProjectView.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/import/ImportWindow.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include <random>

// A script written at the keyboard goes out through File > Export and comes back through File > Import:
// what each format carries comes back as it was written.

namespace {

// Words of several scripts, some beyond the Basic Multilingual Plane.
const QStringList words = {
    QStringLiteral("Mara"),      QStringLiteral("ferry"),        QStringLiteral("night"),
    QStringLiteral("паром"),     QStringLiteral("ночью"),        QStringLiteral("θάλασσα"),
    QStringLiteral("渡し船"),    QStringLiteral("夜"),           QStringLiteral("café"),
    QStringLiteral("\U0001F6A2"), QStringLiteral("\U0001F30A"), QStringLiteral("Øresund"),
};
constexpr int cases = 3;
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

} // namespace

void PrintTo(const StyledChar& c, std::ostream* out)
{
    *out << QString(c.c).toStdString() << (c.bold ? "b" : "") << (c.italic ? "i" : "") << (c.underline ? "u" : "");
}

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
        const Told exported = exportThroughWizard(&OutputWizard::ScriptRadioButton, QStringLiteral("fdx"), file);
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
