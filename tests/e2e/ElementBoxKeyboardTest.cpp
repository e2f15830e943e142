#include "StepSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>

// The element box above the script is a choice, not a place to type: once a row is chosen the keyboard
// is back in the script, whether the row changed the paragraph or named the element it had, so the next
// format command and the next key go to the paragraph the writer was in.
namespace {

using namespace ElementTable;

class ElementBoxSession : public StepSession
{
protected:
    // Step 1's heading given the element in the element box, in the view asked for: the script has the
    // keyboard, a double line spacing goes to that paragraph and a letter typed lands at the caret.
    void expectTheScriptKeepsTheKeys(bool fullScript, int element)
    {
        toStepOnesFirstLine(fullScript);
        CanvasField& field = scriptField();
        const int caret = field.SelStart;
        chooseElement(element);
        // The offscreen platform hands the activation to the closed list once its own events run; a
        // desktop keeps the window in front.
        QCoreApplication::processEvents();
        activate(window());
        EXPECT_EQ(QApplication::focusWidget(), &field);
        ASSERT_TRUE(choose(QStringLiteral("LineSpacing3")));
        settle();
        const CharFormats::Entry& line = field.paragraphFormatAt(caret);
        EXPECT_EQ(line.element, element);
        EXPECT_EQ(line.linespacing, 2.0F);
        const QString before = field.Text();
        type(QStringLiteral("Z"));
        settle();
        EXPECT_EQ(field.Text(), QString(before).insert(caret - 1, QLatin1Char('Z')));
        undoAll();
    }
};

#define ELEMENT_BOX_SCENARIO(name) WRITER_SCENARIO_OF(ElementBoxSession, ElementBox, name)

ELEMENT_BOX_SCENARIO(theScriptHasTheKeyboardAfterAChoice)
{
    openSample(OutlinePages::outline);
    for (const bool fullScript : {false, true}) {
        for (const int element : {Action, SceneHeading}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 chosen for a heading")
                             .arg(fullScript ? "Full Script" : "Step By Step", displayName(element))
                             .toStdString());
            expectTheScriptKeepsTheKeys(fullScript, element);
        }
    }
}

} // namespace
