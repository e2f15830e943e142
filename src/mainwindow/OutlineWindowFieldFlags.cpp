/*
 * Turns the number in ActiveField into a widget and gives that widget the focus, with the step
 * title as the fallback, and resets the remembered title style.
 */
#include "mainwindow/OutlineWindow.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "platform/FailureTrail.h"

#include <QStackedWidget>

using namespace OutlinePages;

// The code is the position in the array counted from 1, so the order carries meaning: 1 is the
// step title, 4 the notes field, 15 PVCanvas. An entry inserted in the middle would shift the
// codes stored in ActiveField.
QWidget* OutlineWindow::focusControl(int code) const
{
    const auto answers = mCharacterPanel->answerFields();
    const StepFields& steps = *mStepFields;
    QWidget* const controls[] = {steps.TitleField,
                                 steps.SceneField,
                                 mScriptPage->ScriptField,
                                 steps.NotesField,
                                 mReferencePanel->RefTitleField,
                                 mReferencePanel->RefSceneField,
                                 mTitlePagePanel->TPField,
                                 mStoryTaskPanel->STTitleField,
                                 mStoryTaskPanel->STInfoField,
                                 answers[0],
                                 answers[1],
                                 answers[2],
                                 answers[3],
                                 mStepCardsPanel->CardCanvas,
                                 mPowerViewPanel->PVCanvas};
    // Codes 0 and 16 both fail the range test and give null.
    return code >= 1 && code <= int(std::size(controls)) ? controls[code - 1] : nullptr;
}

// Asked for whatever page is shown: a field on a hidden page takes the focus when its page shows.
void OutlineWindow::setFieldFocus()
{
    withTrail("OutlineWindow.setFieldFocus", [&] {
        QWidget* control = focusControl(ActiveField);
        (control ? control : mStepFields->TitleField)->setFocus();
        // The working field is a separate global: it can be null, and it need not be the control
        // focused above, which may be a canvas.
        if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField)
            working->viewport().resetScroll();
    });
}

void OutlineWindow::resetTitleStyles()
{
    // Titles go back to bold, upright and black; the story task panel keeps a style of its own, so
    // it is reset along with this one.
    mStepFields->StyleBold = true;
    mStepFields->StyleItalic = false;
    mStepFields->StyleUnderline = false;
    mStepFields->StyleColor = Qt::black;
    mStoryTaskPanel->resetTitleStyle();
}
