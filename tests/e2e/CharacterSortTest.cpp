/*
 * Imports a small Final Draft script whose cues stand out of order, runs the sort command and
 * reads the names back from the character list, so import, menu command and list are tested
 * together.
 */
#include "OutputSession.h"

#include "mainwindow/OutlineWindow.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "undo/UndoableListbox.h"

// Tools > Sort Characters > Alphabetically puts the project's characters in the order a reader looks
// names up, an accented initial beside its plain letter.
WRITER_SCENARIO_OF(OutputSession, CharacterSort, alphabeticallyAsAReaderOrdersNames)
{
    const QString path = documents() + QStringLiteral("/Cast.fdx");
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                     "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
                     "<Paragraph Type=\"Scene Heading\"><Text>INT. HALL - DAY</Text></Paragraph>";
    // The bytes c3 89 are É in UTF-8. A plain comparison by code point would put É (U+00C9) after
    // Z (U+005A) and leave this name last, so the cue tells the two orders apart.
    for (const char* cue : {"ZOE", "\xc3\x89LODIE", "BEN", "ANNA"})
        xml += QByteArray("<Paragraph Type=\"Character\"><Text>") + cue +
               "</Text></Paragraph><Paragraph Type=\"Dialogue\"><Text>Here.</Text></Paragraph>";
    writeBytes(path, xml + "</Content></FinalDraft>\n");
    ASSERT_EQ(importThroughDialog(path, finalDraftRow).text, QString());

    ASSERT_TRUE(choose(QStringLiteral("SortCharactersAlphabetically")));
    settle();
    const UndoableListbox& characters = *window().characterPanel().CharacterList;
    QStringList names;
    for (int row = 0; row < characters.ListCount(); ++row)
        names << characters.Cell(row, 0);
    // The cues are in capitals, but the list is expected to show them capitalised.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben"),
                                  QStringLiteral("\u00c9lodie"), QStringLiteral("Zoe")}));
}
