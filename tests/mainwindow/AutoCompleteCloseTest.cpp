#include "ShellFixture.h"

#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"

// The popup of an offer in the main window closes through the window's deferred action, on a later turn
// than the request, and the offering field is repainted and focused.
TEST_F(ShellFixture, thePopupClosesThroughTheDeferredCloseAction)
{
    CanvasField* field = window->scriptPage().ScriptField;
    ASSERT_TRUE(field);
    field->resize(600, 400);
    CanvasFieldGlobals::ACField = field;
    CanvasFieldGlobals::ACList = {QStringLiteral("INT. "), QStringLiteral("EXT. ")};
    CanvasFieldGlobals::autoCompleting = true;
    CanvasFieldGlobals::showACWin(10, 10, 0, false);
    ASSERT_TRUE(CanvasFieldGlobals::ACOpen);
    const QPointer<AutoCompleteWindow> popup(CanvasFieldGlobals::AutoCompleteWin);
    EXPECT_EQ(popup->parentWidget(), window);

    CanvasFieldGlobals::ACOff();
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("closeAC"));
    EXPECT_TRUE(popup);
    window->GlitchTimer_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
    EXPECT_EQ(CanvasFieldGlobals::ACField, field);
}
