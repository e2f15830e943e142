/*
 * Follows a search from the find window to the selected step and its title field, and then on to
 * the message that nothing more was found. The search runs after the click handler has returned,
 * so each click is followed by a turn of the event loop before anything is checked.
 */
#include "../../mainwindow/ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/find/FindWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/UpperLayers.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QPushButton>

// The real find window driving the real main window's find next.
class FindNextFromTheWindow : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            calls << QStringLiteral("message ") + box.ExplanationText->text();
            box.Button1->click();
        });
        UndoableListbox& list = *window->OutlineList;
        list.DeleteAllRows();
        for (int s = 1; s <= 3; ++s) {
            QStringList cells(list.ColumnCount());
            cells[0] = QStringLiteral("%1.").arg(s);
            // Only step 2 holds "door", so a search from row 0 has to move the selection to row 1.
            cells[1] = s == 2 ? QStringLiteral("The door") : QStringLiteral("Step %1").arg(s);
            list.AddRow(cells);
        }
        // The step count is kept apart from the list and must match the rows just added.
        Methods::Steps = 3;
        list.setListIndex(0);
        // This shared pointer is cleared here and in TearDown, so no field of another test's
        // window is searched.
        Methods::SearchField = nullptr;
    }

    void TearDown() override
    {
        if (Methods::FindOpen)
            FindWindow::instance().endWindow();
        if (ImplicitInstance<FindWindow>::exists())
            ImplicitInstance<FindWindow>::release();
        MsgWindow::setModalRunner({});
        Methods::SearchField = nullptr;
        ShellFixture::TearDown();
    }
};

TEST_F(FindNextFromTheWindow, findNextSelectsTheHitAndTheWindowFollows)
{
    window->upperLayers().find().showFind(0);
    FindWindow& f = FindWindow::instance();
    f.FindField->setText(QStringLiteral("door"), false);
    // The buttons start disabled and a disabled button ignores click, so the change handler is
    // called to enable Find.
    f.FindField_TextChange();
    f.FindButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->OutlineList->ListIndex(), 1);
    EXPECT_EQ(window->stepFields().TitleField->SelText, QStringLiteral("door"));
    EXPECT_TRUE(f.ReplaceButton->isEnabled());
    EXPECT_TRUE(f.StartOverButton->isEnabled());

    // Earlier calls are taken out so that the check below sees just the second search.
    takeCalls();
    f.FindButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(takeCalls().filter(QStringLiteral("message")),
              QStringList{QStringLiteral("message No more occurrences of \"door\" in the text.")});
    // The four letters of "door" are selected again in the find field.
    EXPECT_EQ(f.FindField->SelLength, 4);
}
