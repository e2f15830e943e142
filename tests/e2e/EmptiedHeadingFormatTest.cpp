#include "PrintDaySession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "editor/lineProps.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Picture.h"
#include "platform/XmlDocument.h"
#include "project/ProjectCodec.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

// A step's first heading emptied by a run of cuts, the first of which takes only its opening word, keeps the
// heading's own paragraph format as a cut of the whole line does: the view lays the empty line out alike,
// the saved project and the Final Draft file keep the same spacing, and undo and redo give back each state.
namespace {

// Where the heading is emptied: the step, the view the cuts are made in, and whether the heading's words
// after its first are bold, so that the style string holds the record of the character after that word.
struct Place
{
    const char* name;
    int step;
    bool fullScript;
    bool boldAfterFirstWord;
};

const Place places[] = {
    {"step 1, Step By Step", 1, false, false},
    {"step 1, Full Script", 1, true, false},
    {"step 2, Step By Step, bold after the first word", 2, false, true},
    {"step 2, Full Script, bold after the first word", 2, true, true},
};

// The characters the first cut takes from the heading's start with Shift+Right before Shift+End and Cut
// take the rest of the line; none for the whole line cut at once.
struct CutRun
{
    const char* name;
    int opening;

    int cuts() const { return opening > 0 ? 2 : 1; }
};

const CutRun wholeLine{"the whole line", 0};
const CutRun runsOfCuts[] = {
    // "INT" or "EXT": the second cut starts at the full stop.
    {"the word, then the rest from its full stop", 3},
    // With its full stop, the word's cut takes the space after it along.
    {"the word and its space, then the rest", 4},
};

// What the writer sees of the script and what the project keeps of it.
struct Outcome
{
    // The text and records of the view the cuts were made in, and how it lays them out: its style string
    // and the pictures of the step's first line and of the line after it.
    QString text;
    QString style;
    QList<QImage> lines;
    // The saved project's sections, deciphered.
    QStringList saved;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << outcome.style.left(200).toStdString() << " (" << outcome.lines.size() << " lines)";
}

class EmptiedHeadingSession : public PrintDaySession
{
protected:
    // The sample opened afresh, the caret at the start of the step in the view the place names.
    void toHeading(const Place& place)
    {
        openSample(OutlinePages::outline);
        chooseView(place.fullScript);
        if (!place.fullScript)
            clickRow(*window().OutlineList, place.step - 1);
        showPage(OutlinePages::script);
        toStartOf(place);
        if (place.boldAfterFirstWord) {
            for (int k = 0; k < 3; ++k)
                press(Qt::Key_Right);
            press(Qt::Key_End, Qt::ShiftModifier);
            hold(Qt::Key_B, Qt::ControlModifier);
            settle();
            toStartOf(place);
        }
    }

    // The caret at the start of the step's first line, moved there by the keys.
    void toStartOf(const Place& place)
    {
        CanvasField& field = scriptField();
        click(field, QPoint(field.width() / 2, 10));
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int line = 0; place.fullScript && line < 200 && field.getStepNumber(field.SelStart) < place.step;
             ++line)
            press(Qt::Key_Down);
        press(Qt::Key_Home);
    }

    void cut(const CutRun& run)
    {
        if (run.opening > 0) {
            for (int k = 0; k < run.opening; ++k)
                press(Qt::Key_Right, Qt::ShiftModifier);
            ASSERT_TRUE(choose(QStringLiteral("EditCut")));
            settle();
        }
        press(Qt::Key_End, Qt::ShiftModifier);
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
    }

    // The place's view with the step's first line in view, and the project saved under the name.
    Outcome outcome(const Place& place, const QString& name)
    {
        toStartOf(place);
        settle();
        const CanvasField& field = scriptField();
        const int line = field.getLine(field.SelStart);
        QList<QImage> pictures;
        for (const int shown : {line, line + 1}) {
            const std::shared_ptr<lineProps> drawn = field.renderer().oldLineProps.value(shown);
            pictures.append(drawn && drawn->linePic ? drawn->linePic->image() : QImage());
        }
        return {field.Text(), field.getStyle(), pictures, savedAs(name)};
    }

    QStringList savedAs(const QString& name)
    {
        const QString path = QDir(documents()).filePath(name);
        saveAs(path);
        const ProjectCodec::Decoded decoded =
            ProjectCodec::decode(bytesOf(path), ProjectCodec::Version::running(), ProjectCodec::password());
        EXPECT_EQ(decoded.refusal, ProjectCodec::Refusal::None) << path.toStdString();
        // The first section names the file itself.
        return decoded.fields.mid(1);
    }

    // Edit > Undo (or Redo) once for each cut of the run.
    void undoCuts(const CutRun& run)
    {
        for (int k = 0; k < run.cuts(); ++k)
            EXPECT_EQ(undo(), QStringLiteral("Undo Cut"));
        settle();
    }

    void redoCuts(const CutRun& run)
    {
        for (int k = 0; k < run.cuts(); ++k)
            EXPECT_EQ(redo(), QStringLiteral("Redo Cut"));
        settle();
    }

    // The Final Draft file of the script, once xmllint found it well-formed: each paragraph's type, its
    // own spacing and indents, and its text.
    QList<QStringList> finalDraftParagraphs(const QString& name)
    {
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        const QString path = QDir(documents()).filePath(name);
        const Told told = exportTicking(&OutputWizard::ScriptRadioButton, QStringLiteral("fdx"), path, {});
        EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
        EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}), 0);
        QFile file(path);
        XmlDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.read(file))
            return {{QStringLiteral("not read: ") + document.errorString()}};
        QList<QStringList> found;
        collectParagraphs(*document.documentElement(), found);
        return found;
    }

    static void collectParagraphs(const XmlNode& node, QList<QStringList>& found)
    {
        for (const XmlNode* child = node.firstChild(); child; child = child->nextSibling()) {
            if (!child->isElement())
                continue;
            if (child->name() != QLatin1String("Paragraph") ||
                child->parent()->name() != QLatin1String("Content")) {
                collectParagraphs(*child, found);
                continue;
            }
            QStringList paragraph;
            for (const char* attribute : {"Type", "SpaceBefore", "Spacing", "LeftIndent", "RightIndent"})
                paragraph.append(child->attribute(QLatin1String(attribute)));
            QString text;
            for (const XmlNode* run = child->firstChild(); run; run = run->nextSibling())
                for (const XmlNode* t = run->firstChild(); t; t = t->nextSibling())
                    text += t->isText() ? t->value() : QString();
            found.append(paragraph + QStringList{text});
        }
    }

    // The script the program's own Final Draft import makes of the file: its text and records.
    QStringList imported(const QString& name)
    {
        const Told refused =
            importThroughDialog(QDir(documents()).filePath(name), finalDraftRow, modifiedMark());
        EXPECT_EQ(refused.text, QString()) << refused.title.toStdString();
        chooseView(true);
        return {scriptField().Text(), scriptField().getStyle()};
    }
};

} // namespace

// At each place, each run of cuts against the whole line's cut: the same view, the same saved project; undo
// gives back the sample as it opened and redo the run's outcome, saved alike.
WRITER_SCENARIO_OF(EmptiedHeadingSession, EmptiedHeadingFormat, aRunOfCutsLeavesWhatAWholeLineCutLeaves)
{
    int files = 0;
    const auto nextName = [&files] { return QStringLiteral("Cut%1.slp").arg(++files); };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        toHeading(place);
        const Outcome original = outcome(place, nextName());
        toHeading(place);
        cut(wholeLine);
        const Outcome expected = outcome(place, nextName());
        ASSERT_NE(expected, original);
        for (const CutRun& run : runsOfCuts) {
            SCOPED_TRACE(run.name);
            toHeading(place);
            cut(run);
            EXPECT_EQ(outcome(place, nextName()), expected);
            undoCuts(run);
            EXPECT_EQ(outcome(place, nextName()), original) << "undone";
            redoCuts(run);
            EXPECT_EQ(outcome(place, nextName()), expected) << "redone";
        }
    }
}

// The Final Draft file of a heading emptied by a run of cuts, at step 1 and at a later step in either view:
// xmllint takes it, its paragraphs carry the spacing of the whole line's cut, and the program's own import
// reads it into the script it makes of that cut's file.
WRITER_SCENARIO_OF(EmptiedHeadingSession, EmptiedHeadingFormat, aRunOfCutsExportsWhatAWholeLineCutExports)
{
    const CutRun& fromTheFullStop = runsOfCuts[0];
    QStringList written;
    for (const Place& place : {places[1], places[2], places[3]}) {
        SCOPED_TRACE(place.name);
        QList<QList<QStringList>> exported;
        for (const CutRun& run : {wholeLine, fromTheFullStop}) {
            toHeading(place);
            cut(run);
            written.append(QStringLiteral("Cut%1.fdx").arg(written.size() + 1));
            exported.append(finalDraftParagraphs(written.last()));
            savedAs(QStringLiteral("Exported%1.slp").arg(written.size()));
        }
        ASSERT_GE(exported[0].size(), 2);
        EXPECT_EQ(exported[1], exported[0]);
    }
    for (qsizetype k = 0; k + 1 < written.size(); k += 2) {
        SCOPED_TRACE(written[k + 1].toStdString());
        const QStringList expected = imported(written[k]);
        EXPECT_EQ(imported(written[k + 1]), expected);
    }
}
