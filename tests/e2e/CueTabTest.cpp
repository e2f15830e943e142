#include "StepSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"

// Tab in a cue that holds a name opens its extension where the caret stands, before the name and inside it
// as after it. The cue's paragraph is read the same way at a step's start, right after the full script's
// step marker, as in the middle of a step.
namespace {

using namespace ElementTable;
using ProjectView::Paragraph;
using ProjectView::paragraphs;

// Where the caret stands in the cue when Tab is pressed: letters into the name, -1 after its last.
struct CaretInCue
{
    const char* name;
    int offset;
};

const CaretInCue caretsInCue[] = {
    {"before the name", 0},
    {"inside the name", 1},
    {"after the name", -1},
};

// A cue of the script: the step it belongs to (0 for the first) and where it stands in that step.
struct CueOfStep
{
    const char* name;
    int step;
    QString cue;
};

const CueOfStep cuesOfSteps[] = {
    {"a step's first paragraph", 2, QStringLiteral("ZED")},
    {"the middle of a step", 1, QStringLiteral("TEO")},
};

class CueTabSession : public StepSession
{
protected:
    // The field's position of the first letter of the paragraph at the index, each paragraph before it
    // ended by its break.
    static int paragraphStart(const QList<Paragraph>& script, qsizetype at)
    {
        int position = 1;
        for (qsizetype k = 0; k < at; ++k)
            position += static_cast<int>(script.at(k).text.size()) + 1;
        return position;
    }

    // Tab with the caret clicked into the cue: the cue alone changes, as the caret asks, and one Undo
    // gives the script back.
    void expectTabOpensTheExtension(const CueOfStep& where, const CaretInCue& caret)
    {
        SCOPED_TRACE(caret.name);
        CanvasField& field = scriptField();
        const QList<Paragraph> before = paragraphs(field);
        const qsizetype at = before.indexOf(Paragraph{Character, where.cue});
        ASSERT_GE(at, 0) << "no cue " << where.cue.toStdString();
        const int offset = caret.offset < 0 ? static_cast<int>(where.cue.size()) : caret.offset;
        const int cueStart = paragraphStart(before, at);
        ASSERT_EQ(field.Text().mid(cueStart - 1, where.cue.size()), where.cue);
        click(field, pointBefore(field, cueStart + offset));
        press(Qt::Key_Tab);
        QList<Paragraph> opened = before;
        opened[at].text.insert(offset, QStringLiteral(" ("));
        EXPECT_EQ(paragraphs(field), opened);
        EXPECT_EQ(undo(), QStringLiteral("Undo Auto-Complete"));
        settle();
        EXPECT_EQ(paragraphs(field), before);
    }
};

} // namespace

// Step 3 opens with a cue, step 2 holds one in its middle: in either view Tab before, inside and after
// the name opens the extension at the caret.
WRITER_SCENARIO_OF(CueTabSession, CueTab, opensTheExtensionAtTheCaretAtEveryStepInBothViews)
{
    addThirdStepOpeningWithTheCue(QStringLiteral("ZED"));
    press(Qt::Key_Return);
    type(QStringLiteral("Hi."));
    settle();
    for (const bool fullScript : {false, true}) {
        SCOPED_TRACE(fullScript ? "Full Script" : "Step By Step");
        chooseView(fullScript);
        for (const CueOfStep& where : cuesOfSteps) {
            SCOPED_TRACE(where.name);
            if (!fullScript)
                clickStep(where.step);
            for (const CaretInCue& caret : caretsInCue)
                expectTabOpensTheExtension(where, caret);
        }
    }
}
