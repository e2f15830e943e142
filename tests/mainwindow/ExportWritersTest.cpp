#include "ShellFixture.h"

#include "../output/HtmlDocument.h"
#include "support/PdfText.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "output/ExportModule.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QFile>

namespace {

const QChar CR(13);

// A paragraph's record in a step's script style: its element, nothing else set.
QString paragraphRecord(int position, int element)
{
    return QString::number(position) + QStringLiteral("|0000000000000") + QString::number(element) +
           QStringLiteral("100000.000.00\u00AC");
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The writers as the dispatcher runs them, over one step whose script is a heading, a cue and a speech.
class ExportWriters : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->OutlineList->DeleteAllRows();
        window->CharacterList->DeleteAllRows();
        Methods::ProjectTitle = QStringLiteral("T");
        Methods::Author = QStringLiteral("A");
        Methods::CurrentDate = QStringLiteral("3/14/12");
        Listbox& steps = *window->OutlineList;
        steps.AddRow(QStringLiteral("1."));
        steps.setCell(0, 1, QStringLiteral("Arrival"));
        steps.setCell(0, 6,
                      QStringLiteral("int. room") + CR + QStringLiteral("john (CONT'D)") + CR +
                          QStringLiteral("Hi."));
        steps.setCell(0, 7, paragraphRecord(1, 1) + paragraphRecord(10, 3) + paragraphRecord(24, 5));
        ExportModule::exportSteps = {true};
        ExportModule::exportCharacterTicks.clear();
        ExportModule::showExportMessage = [this](const QString& heading, const QString& explanation) {
            messages << heading + u'|' + explanation;
        };
        ExportModule::openExportedFile = [this](const QString& path) {
            messages << QStringLiteral("open ") + path;
        };
        prefs().PutBoolean(QStringLiteral("launchExport"), false);
    }

    void TearDown() override
    {
        ExportModule::showExportMessage = nullptr;
        ExportModule::openExportedFile = nullptr;
        ExportModule::ExportFile = FolderItem();
        ShellFixture::TearDown();
    }

    QString target(const QString& name) const { return root + u'/' + name; }

    void post(const char* action, const char* kind, const QString& file, const QStringList& keys)
    {
        ExportModule::exportAction = QLatin1String(kind);
        ExportModule::exportDictionary = {};
        ExportModule::exportDictionary.setValue(QStringLiteral("color"), QColor(Qt::black));
        for (const QString& key : keys)
            ExportModule::exportDictionary.setValue(key, true);
        ExportModule::ExportFile = FolderItem(target(file));
        ExportModule::exportCommitted = false;
        window->runGlitchTimer(QLatin1String(action));
        window->GlitchTimer_Action();
    }

    QStringList messages;
};

TEST_F(ExportWriters, TheSchedulingFileListsTheSceneAndItsCast)
{
    post("ScriptSEX", "Script", QStringLiteral("Script.sex"), {"sex"});
    const QByteArray file = contents(target(QStringLiteral("Script.sex")));
    ASSERT_TRUE(file.startsWith("SSI*"));
    EXPECT_TRUE(file.contains(QByteArray("1\t1\tINT. ROOM\0", 14)));
    EXPECT_TRUE(file.contains(QByteArray("\0\x02\0\x01\0\0JOHN\0\x23", 12)));
    EXPECT_TRUE(file.endsWith(QByteArray("\x7F\xFF\0\0\0\0", 6)));
    EXPECT_EQ(messages,
              QStringList{"File Export Successful.|Location: " + target(QStringLiteral("Script.sex"))})
        << "a scheduling file is never opened";
    EXPECT_FALSE(Methods::ProcessingData);

    post("ScriptSEX", "Script", QStringLiteral("Script.sex"), {"sex"});
    EXPECT_EQ(contents(target(QStringLiteral("Script.sex"))), file) << "a second run writes the same bytes";
}

TEST_F(ExportWriters, AScriptWithoutStepsGivesNoSchedulingFile)
{
    ExportModule::exportSteps = {false};
    post("ScriptSEX", "Script", QStringLiteral("None.sex"), {"sex"});
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("None.sex"))));
    EXPECT_EQ(messages, QStringList{"Export Failed.|Scheduling File could not be created."});
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ExportWriters, PlainTextScriptWithItsTitleLine)
{
    prefs().PutBoolean(QStringLiteral("ScriptMode"), true);
    post("OutlineTXT", "Script", QStringLiteral("Script.txt"), {"text", "content", "header"});
    const QString text = QString::fromUtf8(contents(target(QStringLiteral("Script.txt"))));
    EXPECT_TRUE(text.startsWith(QStringLiteral("T Script by A \u00A9 3/14/12\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("INT. ROOM\nJOHN (CONT'D)\nHi."))) << text.toStdString();

    prefs().PutBoolean(QStringLiteral("ScriptMode"), false);
    post("OutlineTXT", "Script", QStringLiteral("Script.txt"), {"text", "content"});
    EXPECT_TRUE(QString::fromUtf8(contents(target(QStringLiteral("Script.txt"))))
                    .endsWith(QStringLiteral("int. room\njohn (CONT'D)\nHi.")));
}

TEST_F(ExportWriters, ALongScriptSplitsIntoLinkedPages)
{
    QString script;
    QString style;
    for (int k = 0; k < 1500; ++k) {
        if (k > 0)
            script += CR;
        style += paragraphRecord(static_cast<int>(script.size()) + (k > 0 ? 0 : 1), 2);
        script += QStringLiteral("Walks across the room, slowly, line %1.").arg(k);
    }
    window->OutlineList->setCell(0, 6, script);
    window->OutlineList->setCell(0, 7, style);
    post("OutlineHTML", "Script", QStringLiteral("Script.html"), {"html", "content"});
    QStringList titles;
    for (const char* page : {"Script.html", "Script2.html", "Script3.html"}) {
        SCOPED_TRACE(page);
        const HtmlDocument document(QString::fromUtf8(contents(target(QLatin1String(page)))));
        ASSERT_TRUE(document.parsed());
        titles += document.values("//title");
    }
    EXPECT_EQ(titles.value(0), QStringLiteral("T Script by A \u00A9 3/14/12"));
    EXPECT_EQ(titles.size(), 3);
}

TEST_F(ExportWriters, AnEmptyArcOrProfileReportIsAnEmptyFileAndASuccess)
{
    for (const char* action : {"ArcTXT", "ProfileTXT", "ArcRTF", "ProfileRTF"}) {
        SCOPED_TRACE(action);
        messages.clear();
        const QString action16 = QLatin1String(action);
        const QString name =
            action16 + (action16.endsWith(u"TXT") ? QStringLiteral(".txt") : QStringLiteral(".rtf"));
        post(action, action[0] == 'A' ? "Arc" : "Profile", name, {"text"});
        EXPECT_TRUE(QFile::exists(target(name)));
        EXPECT_EQ(contents(target(name)).size(), 0);
        EXPECT_EQ(messages.size(), 1);
    }
}

TEST_F(ExportWriters, AnEmptyPdfSaysSoAndLeavesAnOlderFile)
{
    QFile older(target(QStringLiteral("Arc.pdf")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    post("ArcPDF", "Arc", QStringLiteral("Arc.pdf"), {"pdf"});
    EXPECT_EQ(messages, QStringList{"Export Failed.|PDF could not be created."});
    EXPECT_EQ(contents(target(QStringLiteral("Arc.pdf"))), "older");
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ExportWriters, TheArcPdfListsItsStepHeadings)
{
    window->CharacterList->AddRow(
        QStringList{QStringLiteral("Anna"), QString(), QStringLiteral("AAAAAAAAAA")});
    Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Anna"));
    ExportModule::exportCharacterTicks = {true};
    const QString field = QStringLiteral("^") + QChar(0) + u'^';
    window->OutlineList->setCell(
        0, 10, QStringList{"Anna", "She wants out", "", "", "", "AAAAAAAAAA", ""}.join(field));
    post("ArcPDF", "Arc", QStringLiteral("Arc.pdf"), {"pdf"});
    const PdfText pdf(target(QStringLiteral("Arc.pdf")));
    ASSERT_TRUE(pdf.isValid());
    QStringList titles;
    for (const PdfText::OutlineEntry& entry : pdf.outline())
        titles << entry.title;
    EXPECT_EQ(titles, QStringList{QStringLiteral("Arrival")}) << "the step heading is a bookmark";
    EXPECT_EQ(messages,
              QStringList{"File Export Successful.|Location: " + target(QStringLiteral("Arc.pdf"))});
}

TEST_F(ExportWriters, NoTargetSaysSoAndGathersNothing)
{
    ExportModule::exportAction = QStringLiteral("Script");
    ExportModule::ExportFile = FolderItem();
    Methods::ProcessingData = false;
    window->runGlitchTimer(QStringLiteral("OutlineTXT"));
    window->GlitchTimer_Action();
    EXPECT_EQ(messages,
              QStringList{"Export Failed.|Target file could not be created.  Please check it is not in use "
                          "by another program."});
    EXPECT_FALSE(Methods::ProcessingData);
}

} // namespace
