#include "PrintDaySession.h"
#include "ProjectView.h"

#include "dialogs/output/OutputWizard.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "support/ScheduleFileRecords.h"

#include <QDir>

#include <algorithm>
#include <ostream>
#include <utility>

// The scheduling file exported through the wizard after the writer typed two scenes into a step: every
// scene of the file, read record by record, has the heading, the number and the cast that the full script
// shows, the typed scenes among them.
namespace {

using ElementTable::Character;
using ElementTable::Dialogue;
using ElementTable::SceneHeading;
using ProjectView::Paragraph;

struct SceneEntry
{
    int number = 0;
    QString heading;
    QStringList cast;
    bool operator==(const SceneEntry&) const = default;
};

void PrintTo(const SceneEntry& scene, std::ostream* out)
{
    *out << scene.number << " " << scene.heading.toStdString() << " [" << scene.cast.join(u',').toStdString()
         << "]";
}

// The file's scenes, its records walked from the head on: each heading record opens a scene whose cast
// and length records follow under its number.
QList<SceneEntry> scheduledScenes(const QByteArray& bytes)
{
    const ScheduleFile file = readScheduleFile(bytes);
    EXPECT_TRUE(file.opensWithMagic);
    QList<SceneEntry> scenes;
    for (const ScheduleFileRecord& record : file.records) {
        const int scene = static_cast<int>(record.scene);
        if (record.type == 1) {
            const QList<QByteArray> fields = record.payload.chopped(1).split('\t');
            EXPECT_EQ(fields.size(), 3) << record.payload.toStdString();
            EXPECT_EQ(fields.value(1).toInt(), scene) << "the heading's number is its record's";
            EXPECT_GT(fields.value(0).toInt(), 0) << "the heading's page";
            scenes.append({scene, QString::fromUtf8(fields.value(2)), {}});
        } else if (record.type == 2 && !scenes.isEmpty()) {
            EXPECT_EQ(scene, scenes.last().number) << "a cast member of another scene";
            scenes.last().cast.append(QString::fromUtf8(record.payload.mid(2)));
        }
    }
    return scenes;
}

// What the scheduling file holds of a script as the writer sees it: the scenes numbered from 1 by their
// headings in capitals, each cue a name in capitals up to its first bracket, once a scene, and the names
// in order. Cues before the first heading belong to the first scene; the empty paragraphs that end the
// script are no part of what is exported.
QList<SceneEntry> scenesOf(QList<Paragraph> script)
{
    while (!script.isEmpty() && script.last().text.isEmpty())
        script.removeLast();
    QList<SceneEntry> scenes;
    QStringList cast;
    const auto closeScene = [&scenes, &cast] {
        std::sort(cast.begin(), cast.end());
        if (!scenes.isEmpty())
            scenes.last().cast = cast;
        cast.clear();
    };
    for (const Paragraph& p : script) {
        if (p.element == SceneHeading) {
            if (!scenes.isEmpty())
                closeScene();
            scenes.append({static_cast<int>(scenes.size()) + 1, p.text.toUpper(), {}});
        } else if (p.element == Character) {
            const QString name = p.text.toUpper().section(u'(', 0, 0).trimmed();
            if (!name.isEmpty() && !cast.contains(name))
                cast.append(name);
        }
    }
    closeScene();
    return scenes;
}

// Two scenes as the writer types them: a heading in small letters, three cues of two characters, one
// with an extension and one continued, then a heading with a cue in small letters.
const QList<Paragraph> typedScenes = {
    {SceneHeading, QStringLiteral("int. ferry deck - dawn")},
    {Character, QStringLiteral("JOHN")},
    {Dialogue, QStringLiteral("We sail at first light.")},
    {Character, QStringLiteral("MARY (V.O.)")},
    {Dialogue, QStringLiteral("Not without me.")},
    {Character, QStringLiteral("JOHN (CONT'D)")},
    {Dialogue, QStringLiteral("Then hurry.")},
    {SceneHeading, QStringLiteral("EXT. HARBOUR WALL - DAWN")},
    {Character, QStringLiteral("anna")},
    {Dialogue, QStringLiteral("Wait for me!")},
};

struct Place
{
    const char* name;
    bool fullScript;
    // The step's row on the outline page.
    int step;
};

const Place places[] = {
    {"step 1, Step By Step", false, 0},
    {"step 3, Step By Step", false, 2},
    {"step 1, Full Script", true, 0},
    {"step 3, Full Script", true, 2},
};

class ScheduleExportSession : public PrintDaySession
{
protected:
    // Each paragraph begun by Return, given its element in the element box and typed.
    void typeScenes()
    {
        for (const Paragraph& p : typedScenes) {
            press(Qt::Key_Return);
            chooseElement(p.element);
            type(p.text);
        }
        settle();
    }

    // The full script's paragraphs, the typed scenes among them in a row after the step's own, their
    // first letters as the smart capitals left them.
    QList<Paragraph> fullScriptHolding(int copies)
    {
        chooseView(true);
        const QList<Paragraph> script = ProjectView::paragraphs(scriptField());
        const auto typedAt = [&script](qsizetype k) {
            for (qsizetype p = 0; p < typedScenes.size(); ++p)
                if (script[k + p].element != typedScenes[p].element ||
                    script[k + p].text.compare(typedScenes[p].text, Qt::CaseInsensitive) != 0)
                    return false;
            return true;
        };
        int found = 0;
        for (qsizetype k = 0; k + typedScenes.size() <= script.size(); ++k)
            found += typedAt(k) ? 1 : 0;
        EXPECT_EQ(found, copies) << "the typed scenes are not in the full script as typed: "
                                 << testing::PrintToString(script);
        return script;
    }

    QList<SceneEntry> exportedScenes(const QString& name)
    {
        const QString file = QDir(documents()).filePath(name);
        const Told told = exportTicking(&OutputWizard::ScriptRadioButton, QStringLiteral("sex"), file, {});
        EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
        return scheduledScenes(bytesOf(file));
    }
};

} // namespace

WRITER_SCENARIO_OF(ScheduleExportSession, SchedulingExport, everySceneKeepsItsHeadingNumberAndCast)
{
    // The typed scenes' headings and casts as the scheduling program is to read them.
    const std::pair<QString, QStringList> typedCasts[] = {
        {QStringLiteral("INT. FERRY DECK - DAWN"), {"JOHN", "MARY"}},
        {QStringLiteral("EXT. HARBOUR WALL - DAWN"), {"ANNA"}},
    };
    openSample(OutlinePages::outline);
    int copies = 0;
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        toEndOfStep(place.step, place.fullScript);
        typeScenes();
        const QList<SceneEntry> expected = scenesOf(fullScriptHolding(++copies));
        const QList<SceneEntry> scheduled = exportedScenes(QStringLiteral("Schedule %1.sex").arg(copies));
        EXPECT_EQ(scheduled, expected);
        for (const auto& typed : typedCasts) {
            const auto isTyped = [&typed](const SceneEntry& scene) {
                return scene.heading == typed.first && scene.cast == typed.second;
            };
            EXPECT_EQ(std::count_if(scheduled.begin(), scheduled.end(), isTyped), copies)
                << typed.first.toStdString();
        }
    }
}
