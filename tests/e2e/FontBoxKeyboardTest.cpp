#include "SampleProjectSession.h"

#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/commands/CommandSurface.h"
#include "mainwindow/powerview/PowerViewPanel.h"
#include "mainwindow/reference/ReferencePanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "mainwindow/steps/StepFields.h"
#include "undo/UndoablePopupMenu.h"

#include <QApplication>

// The font and size boxes are choices, not places to type: once a row is chosen the keyboard is back in
// the field the choice went to, whether the row changed the font or named the one the field had, so the
// next key lands in the text.
namespace {

using namespace OutlinePages;

class FontBoxSession : public SampleProjectSession
{
protected:
    // The row below the one shown (above it at the end) or the row shown, chosen by the keys in the box's
    // opened list.
    void chooseIn(UndoablePopupMenu& box, bool rowShown)
    {
        click(box);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the box did not open its list";
        const int shown = box.currentIndex();
        if (!rowShown)
            press(shown + 1 < box.count() ? Qt::Key_Down : Qt::Key_Up);
        press(Qt::Key_Return);
        settle();
        ASSERT_EQ(box.currentIndex() == shown, rowShown);
    }

    // The window in front again after a choice, the control has the keyboard.
    void expectTheKeyboardIn(const QWidget& control)
    {
        // The offscreen platform hands the activation to the closed list once its own events run; a
        // desktop keeps the window in front.
        QCoreApplication::processEvents();
        activate(window());
        EXPECT_EQ(focused(), &control) << control.objectName().toStdString();
    }

    // The caret at the end of the field, a row chosen in the box: the field has the keyboard again, and a
    // letter typed lands at the end of its text.
    void expectTheFieldKeepsTheKeys(CanvasField& field, UndoablePopupMenu& box, bool rowShown)
    {
        clickToEnd(field);
        chooseIn(box, rowShown);
        expectTheKeyboardIn(field);
        const QString before = field.Text();
        type(QStringLiteral("Z"));
        settle();
        EXPECT_EQ(field.Text().toStdString(), QString(before + QLatin1Char('Z')).toStdString());
    }
};

#define FONT_BOX_SCENARIO(name) WRITER_SCENARIO_OF(FontBoxSession, FontBox, name)

FONT_BOX_SCENARIO(theEditedFieldHasTheKeyboardAfterAChoice)
{
    openSample(outline);
    OutlineWindow& w = window();
    struct Case
    {
        const char* what;
        int page;
        CanvasField* edited;
    };
    const Case cases[] = {
        {"step title", outline, w.stepFields().TitleField},
        {"step content", outline, w.stepFields().SceneField},
        {"script", script, w.scriptPage().ScriptField},
        {"notes", notes, w.stepFields().NotesField},
    };
    for (const Case& c : cases) {
        showPage(c.page);
        for (UndoablePopupMenu* box : {w.commandSurface().FontMenu, w.commandSurface().SizeMenu}) {
            for (const bool rowShown : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1, %2 box, %3")
                                 .arg(QLatin1String(c.what), box->objectName(),
                                      rowShown ? "the row shown" : "another row")
                                 .toStdString());
                expectTheFieldKeepsTheKeys(*c.edited, *box, rowShown);
            }
        }
    }
}

// Where nothing is typed only where the keyboard is can be seen: the reference outline's title and content
// are read-only and share one font and size, and the PowerView list, whose size changes without taking the
// keyboard, only scrolls by its keys.
FONT_BOX_SCENARIO(aControlNotTypedIntoHasTheKeyboardAfterAChoice)
{
    openSample(outline);
    ReferencePanel& panel = window().referencePanel();
    ListCanvas& powerViewList = *window().powerViewPanel().PVCanvas;
    UndoablePopupMenu* fontBox = window().commandSurface().FontMenu;
    UndoablePopupMenu* sizeBox = window().commandSurface().SizeMenu;
    struct Case
    {
        const char* what;
        int page;
        QWidget* clicked;
        UndoablePopupMenu* box;
        QWidget* keys;
    };
    const Case cases[] = {
        {"reference outline", reference, panel.RefSceneField, fontBox, panel.RefSceneField},
        {"reference outline", reference, panel.RefSceneField, sizeBox, panel.RefTitleField},
        {"PowerView list", powerView, &powerViewList, sizeBox, &powerViewList},
    };
    for (const Case& c : cases) {
        showPage(c.page);
        ASSERT_FALSE(panel.RefScriptView);
        for (const bool rowShown : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 box, %3")
                             .arg(QLatin1String(c.what), c.box->objectName(),
                                  rowShown ? "the row shown" : "another row")
                             .toStdString());
            click(*c.clicked);
            chooseIn(*c.box, rowShown);
            expectTheKeyboardIn(*c.keys);
        }
    }
}

} // namespace
