#include "WriterSession.h"

#include "app/SavePrompt.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/commands/CommandSurface.h"
#include "undo/UndoablePopupMenu.h"

#include <QComboBox>
#include <QStackedWidget>

// A draft saved on its script page, opened over an edited outline through the save question: the boxes
// show the script's font, not the step title's.
WRITER_SCENARIO(ControlsFollowText, theFontBoxesShowTheScriptAfterFileOpen)
{
    OutlineWindow& w = window();
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    showPage(OutlinePages::script);
    const CanvasField& script = *w.scriptPage().ScriptField;
    type(QStringLiteral("INT. BARN - DAY"));
    saveAs(draft);
    showPage(OutlinePages::outline);
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral(" at dawn"));
    ASSERT_NE(w.commandSurface().FontMenu->currentText(), script.TextFont);

    answerSavePrompt(SavePrompt::DontSave);
    openFile(draft);
    EXPECT_TRUE(modalsAnswered());
    ASSERT_EQ(w.TabsPanel->currentIndex(), OutlinePages::script);
    EXPECT_EQ(w.commandSurface().FontMenu->currentText(), script.TextFont);
    EXPECT_EQ(w.commandSurface().SizeMenu->currentText(), QString::number(script.TextSize));
}
