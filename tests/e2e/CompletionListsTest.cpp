#include "WriterSession.h"

#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>

namespace {

// The writer keeps the completion lists in windows, as they come.
class CompletionListsSession : public WriterSession
{
protected:
    bool keepsCompletionInline() const override { return false; }
};

} // namespace

// The element list (Return on an empty script) and the heading offer both show as popup lists: no frame
// for the desktop to draw a title bar on, no focus for it to hand them, and every key goes on to the script
// field. (The offscreen platform activates every window it shows, whatever its flags say, so the field's
// keeping the keyboard is read from the keys, not from the activation.)
WRITER_SCENARIO_OF(CompletionListsSession, CompletionLists, showAsPopupsThatLeaveTheKeysInTheField)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    CanvasField& field = *w.scriptPage().ScriptField;
    clickToEnd(field);
    ASSERT_EQ(focused(), &field);

    const auto expectPopupOverTheField = [&](const char* list) {
        SCOPED_TRACE(list);
        ASSERT_TRUE(waitUntil([] {
            return CanvasFieldGlobals::AutoCompleteWin && CanvasFieldGlobals::AutoCompleteWin->isVisible();
        })) << "the list never showed";
        const AutoCompleteWindow& popup = *CanvasFieldGlobals::AutoCompleteWin;
        EXPECT_TRUE(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(popup.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_TRUE(popup.testAttribute(Qt::WA_ShowWithoutActivating));
        settle();
        EXPECT_EQ(focused(), &field);
    };

    press(Qt::Key_Return);
    expectPopupOverTheField("the element list");
    type(QStringLiteral("s"));
    EXPECT_FALSE(CanvasFieldGlobals::ACOpen) << "the element letter went to no list";
    type(QStringLiteral("i"));
    expectPopupOverTheField("the heading offer");
    type(QStringLiteral("nt"));
    EXPECT_TRUE(field.Text().startsWith(QStringLiteral("int"), Qt::CaseInsensitive))
        << field.Text().toStdString();
}

// A new project's empty first step in the full script, its heading chosen by the letter of the element
// list that pops up over it and typed: Return after the heading opens Action, as it does after a heading
// made with the element's shortcut.
WRITER_SCENARIO_OF(CompletionListsSession, CompletionLists, aHeadingChosenFromTheElementListLeadsToAction)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    choose(QStringLiteral("ScriptViewFullScript"));
    settle();
    CanvasField& field = *w.scriptPage().ScriptField;
    ASSERT_TRUE(field.FullContentMode);
    clickToEnd(field);
    const auto caretElement = [&] { return field.formatting().elements().getCurrentElement(); };

    press(Qt::Key_Return);
    ASSERT_TRUE(CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACElements);
    type(QStringLiteral("s"));
    ASSERT_EQ(caretElement(), ElementTable::SceneHeading);
    type(QStringLiteral("INT. HOUSE - DAY"));
    press(Qt::Key_Return);
    EXPECT_EQ(field.Text().section(QLatin1Char('\r'), 0, 0).toStdString(), "INT. HOUSE - DAY");
    EXPECT_EQ(caretElement(), ElementTable::Action);
}
