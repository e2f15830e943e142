#include "mainwindow/OutlineWindow.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "platform/FailureTrail.h"

#include <QStackedWidget>

#include <iterator>

using namespace OutlinePages;

// The pages whose controls are filled from the rows only when loaded, and reloaded when shown stale.
static constexpr int trackedPages[] = {outline, script,    notes,     characters,
                                       factors, reference, powerView, cards};

void OutlineWindow::resetFieldsData()
{
    withTrail("OutlineWindow.resetFieldsData", [&] {
        const int shown = TabsPanel->currentIndex();
        Methods::setViews.clear();
        for (const int page : trackedPages)
            Methods::setViews.insert(page, page == shown && (page != powerView || Methods::PVUserView));
    });
}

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
    return code >= 1 && code <= int(std::size(controls)) ? controls[code - 1] : nullptr;
}

// Asked for whatever page is shown: a field on a hidden page takes the focus when its page shows.
void OutlineWindow::setFieldFocus()
{
    withTrail("OutlineWindow.setFieldFocus", [&] {
        QWidget* control = focusControl(ActiveField);
        (control ? control : mStepFields->TitleField)->setFocus();
        if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField)
            working->resetScroll();
    });
}

void OutlineWindow::resetTitleStyles()
{
    mStepFields->StyleBold = true;
    mStepFields->StyleItalic = false;
    mStepFields->StyleUnderline = false;
    mStepFields->StyleColor = Qt::black;
    mStoryTaskPanel->resetTitleStyle();
}
