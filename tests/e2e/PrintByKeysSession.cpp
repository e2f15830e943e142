/*
 * Carries a print run from a field of the project to the preview and back, with real key presses
 * and pointer clicks. The caller takes a place from places(), lets its reach function put the
 * caret there, hands the wizard to walkToPreview, ends the preview with close and passes the same
 * field to expectTheCaretBackIn. Input is answered asynchronously, so the steps wait for its
 * effect before going on or leave that wait to the caller. Under a window manager the caller must
 * have mOther watching before the final check.
 */
#include "PrintByKeysSession.h"

#include "controls/KillerToolBar.h"
#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "output/PreviewWindow.h"
#include "undo/UndoableListbox.h"

#include <QPushButton>
#include <QRadioButton>

bool PrintByKeysSession::isPrintWizard(QWidget& modal)
{
    return qobject_cast<PrintWindow*>(&modal) != nullptr;
}

PreviewWindow& PrintByKeysSession::preview()
{
    return PreviewWindow::instance();
}

std::vector<PrintByKeysSession::Place> PrintByKeysSession::places()
{
    // Each reach runs only when called, so building the list moves nothing. The closings
    // alternate, so the title fields and the script views each meet both ways of closing.
    return {
        {"the first step's title", [this]() -> CanvasField& { return titleAtStep(0); }, Closing::altF4},
        {"a later step's title", [this]() -> CanvasField& { return titleAtStep(2); }, Closing::closeButton},
        {"a later step's script, step by step", [this]() -> CanvasField& { return scriptAtStep(2, false); },
         Closing::altF4},
        {"the full script", [this]() -> CanvasField& { return scriptAtStep(3, true); }, Closing::closeButton},
    };
}

PrintByKeysSession::Closing PrintByKeysSession::closingAt(const Place& place) const
{
    return underAWindowManager() ? place.closing : Closing::closeButton;
}

CanvasField& PrintByKeysSession::titleAtStep(int row)
{
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, row);
    CanvasField& title = *window().stepFields().TitleField;
    clickToEnd(title);
    return title;
}

CanvasField& PrintByKeysSession::scriptAtStep(int row, bool fullScript)
{
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, row);
    showPage(OutlinePages::script);
    chooseView(fullScript);
    clickToEnd(scriptField());
    return scriptField();
}

void PrintByKeysSession::walkToPreview(PrintWindow& wizard)
{
    ASSERT_TRUE(waitUntil([&] { return keysGoTo(wizard); })) << "the wizard came without the keys";
    click(*wizard.ScriptRadioButton);
    // The limit of ten ends the loop if the last page never comes. Waiting for the index to change
    // keeps the next round from reading the old page's caption and pressing Alt+N once too often.
    for (int page = 0; page < 10 && wizard.NextButton->text() != QLatin1String("&Print"); ++page) {
        const int before = wizard.index;
        mKeyboard.chord({KeySymbol::Alt, 'n'});
        ASSERT_TRUE(waitUntil([&] { return wizard.index != before; })) << "Alt+N turned no page";
    }
    mKeyboard.chord({KeySymbol::Alt, 'r'});
}

void PrintByKeysSession::close(Closing closing)
{
    if (closing == Closing::altF4)
        mKeyboard.chord({KeySymbol::Alt, KeySymbol::F4});
    else
        clickOnToolbar(QStringLiteral("Close"));
}

void PrintByKeysSession::clickOnToolbar(const QString& name)
{
    KillerToolBar& toolbar = *preview().PreviewToolbar;
    for (const auto& button : toolbar.ButtonsUsed) {
        if (button->Name != name || button->IsSpace)
            continue;
        // Button positions are relative to the toolbar, while the pointer needs screen
        // coordinates: x 40 and width 30 give 55 across, before mapping.
        const QPoint middle =
            toolbar.mapToGlobal(QPoint(button->x + button->Width / 2, button->y + button->Height / 2));
        mKeyboard.clickAt(middle.x(), middle.y());
        return;
    }
    ADD_FAILURE() << "the preview's toolbar has no button " << name.toStdString();
}

void PrintByKeysSession::expectTheCaretBackIn(CanvasField& field)
{
    EXPECT_TRUE(waitUntil([this] { return keysGoTo(window()); }))
        << "the main window never had the keys back";
    EXPECT_EQ(focused(), &field) << "the keyboard went to "
                                 << (focused() ? focused()->objectName().toStdString() : "nothing");
    // Only the length is compared, so the caret may stand anywhere in the text. The letter stays
    // in the field afterwards.
    const QString before = field.Text();
    mKeyboard.type(QStringLiteral("Q"));
    EXPECT_TRUE(waitUntil([&] { return field.Text().size() == before.size() + 1; }))
        << "the writer's letter never reached the field";
    if (underAWindowManager()) {
        EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the other program had the keyboard meanwhile";
    }
}
