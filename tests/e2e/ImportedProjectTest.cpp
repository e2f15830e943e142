#include "OutputSession.h"

#include "controls/StatusBarClass.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <array>

// A script imported over the one the writer has open becomes the project the window speaks of.

namespace {

struct ImportedFile
{
    const char* name;
    int fileTypeRow;
    QByteArray bytes;
};

class ImportedProjectSession : public OutputSession
{
protected:
    static const std::array<ImportedFile, 2>& importedFiles()
    {
        static const std::array<ImportedFile, 2> files{{
            {"Pilot.txt", plainTextRow,
             "INT. HOUSE - DAY\n\nEdward enters.\n\n                    EDWARD\n          Hello there.\n\n"
             "EXT. GARDEN - NIGHT\n\nBirds sing.\n"},
            {"Pilot.fdx", finalDraftRow,
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
             "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
             "<Paragraph Type=\"Scene Heading\"><Text>INT. HOUSE - DAY</Text></Paragraph>"
             "<Paragraph Type=\"Character\"><Text>EDWARD</Text></Paragraph>"
             "<Paragraph Type=\"Dialogue\"><Text>Hello there.</Text></Paragraph>"
             "<Paragraph Type=\"Scene Heading\"><Text>EXT. GARDEN - NIGHT</Text></Paragraph>"
             "</Content></FinalDraft>\n"},
        }};
        return files;
    }

    // The main label and every section's text, as the bar shows them.
    QStringList statusTexts() const
    {
        QStringList shown{window().StatusBar->label()};
        for (const sbSection& section : window().StatusBar->sections())
            shown << section.label;
        return shown;
    }

    // The script page with a step of the writer's own open, in the view chosen: a scene heading, then an
    // Action paragraph, whose element hint the bar shows.
    void writeAScene(bool fullScript)
    {
        showPage(OutlinePages::script);
        chooseView(fullScript);
        type(QStringLiteral("INT. HALL - DAY"));
        press(Qt::Key_Return);
        type(QStringLiteral("Rain."));
        settle();
    }
};

} // namespace

// The import lands on the page that was already shown, so no change of page rebuilds the bar: it must
// say what the same page shows once the writer has left it and come back.
WRITER_SCENARIO_OF(ImportedProjectSession, ImportedProject, statusBarSpeaksOfTheImportedScript)
{
    for (const bool fullScript : {false, true}) {
        for (const ImportedFile& imported : importedFiles()) {
            SCOPED_TRACE(std::string(imported.name) +
                         (fullScript ? " over the full script" : " over a step"));
            writeAScene(fullScript);
            const QString path = documents() + u'/' + QString::fromLatin1(imported.name);
            writeBytes(path, imported.bytes);
            importThroughDialog(path, imported.fileTypeRow, true);
            ASSERT_EQ(windowTitle(), QStringLiteral("Storyloom - Pilot"));
            ASSERT_EQ(window().TabsPanel->currentIndex(), OutlinePages::script);
            const QStringList afterImport = statusTexts();

            showPage(OutlinePages::notes);
            showPage(OutlinePages::script);
            settle();
            EXPECT_EQ(afterImport, statusTexts());
        }
    }
}
