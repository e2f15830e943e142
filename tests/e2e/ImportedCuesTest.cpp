#include "OutputSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

// The speakers of a script imported as the project are offered as cues already typed: a new cue's first
// letters are completed to the speaker's name, in the imported script's last step and in the full script
// alike. A text script's speakers come from its cues; a Final Draft script's from the character list it
// keeps for its own completion.

namespace {

struct ImportedScript
{
    const char* name;
    int fileTypeRow;
    QByteArray bytes;
};

class ImportedCuesSession : public OutputSession
{
protected:
    // A new cue at the end of the script shown: Return opens a line under the last, Tab makes it a cue,
    // and the name's first letters are completed by Return, which goes on to the speech.
    void typeANewCue()
    {
        CanvasField& field = scriptField();
        clickToEnd(field);
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        type(QStringLiteral("ED"));
        press(Qt::Key_Return);
        type(QStringLiteral("Hi."));
        // The caret counts from 1.
        const QString typed = field.Text().left(field.SelStart - 1);
        EXPECT_TRUE(typed.endsWith(QStringLiteral("\rEDWARD\rHi.")))
            << "the lines typed read \"" << typed.right(24).replace(u'\r', u'|').toStdString() << '"';
    }
};

} // namespace

WRITER_SCENARIO_OF(ImportedCuesSession, ImportedProject, completesANewCueToASpeakerOfTheImportedScript)
{
    const ImportedScript scripts[] = {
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
         "<Paragraph Type=\"Action\"><Text>Birds sing.</Text></Paragraph>"
         "</Content><SmartType><Characters><Character>EDWARD</Character></Characters></SmartType>"
         "</FinalDraft>\n"},
    };
    bool changed = false;
    for (const ImportedScript& script : scripts) {
        const QString path = documents() + u'/' + QString::fromLatin1(script.name);
        writeBytes(path, script.bytes);
        importThroughDialog(path, script.fileTypeRow, changed);
        changed = true;
        ASSERT_EQ(windowTitle(), QStringLiteral("Storyloom - Pilot"));
        showPage(OutlinePages::script);
        ASSERT_EQ(window().OutlineList->ListCount(), 2);
        for (const bool fullScript : {false, true}) {
            SCOPED_TRACE(std::string(script.name) + (fullScript ? " in the full script" : " in its last step"));
            chooseView(fullScript);
            if (!fullScript)
                clickRow(*window().OutlineList, 1);
            typeANewCue();
        }
    }
}
