/*
 * Checks that preferences reach the script field's element dictionary and that a caret signal
 * updates the key hint in the status bar. The order matters: the preference is stored before
 * setElementDictionary reads it, and the sections exist before SelChange writes the hint.
 */
#include "app/App.h"
#include "app/PrefContainer.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "mainwindow/OutlineWindow.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

TEST(OutlineWindowScriptField, theScriptPageFieldIsAScreenplayFieldThatKeepsTheHintCurrent)
{
    App::instance().MakePreferences();
    App::instance().prefs().PutInteger(QStringLiteral("CharacterReturn"), 5);
    OutlineWindow& window = OutlineWindow::instance();
    CanvasField& script = *window.scriptPage().ScriptField;
    if (!script.isOpen())
        script.Event_Open();
    window.setElementDictionary(&script);
    EXPECT_TRUE(script.ScriptFormat);
    EXPECT_EQ(script.elementDict.Value(QStringLiteral("CharacterReturn")).toInt(), 5);
    EXPECT_EQ(script.elementDict.Value(QStringLiteral("ParentheticalRM")).toString(),
              App::instance().prefs().GetString(QStringLiteral("ParentheticalRM")));

    window.TabsPanel->setCurrentIndex(1);
    for (int position = 1; position <= 4; ++position)
        window.StatusBar->addSection(QString(), position, 100, false, false, false, QString(), false,
                                     QString(), QString());
    script.setText(QStringLiteral("JOHN"), true);
    // The hint depends on the element of the caret's paragraph, so that is set before the signal:
    // element 3 gives the Parenthetical and Dialogue pair.
    RecordEdits(script).paragraphRecord(1).setElement(3);
    script.updateCharPos(5, false);
    Q_EMIT script.SelChange();
    EXPECT_EQ(window.StatusBar->sections()[3].label,
              QStringLiteral("[Tab] Parenthetical  [Return] Dialogue"));
}
