/*
 * Opens, focuses and ends the dialog that edits the auto-complete lists. Opening loads the options
 * and lists first, then sets buttons, fonts and focus; OK writes preferences and lists before it
 * closes, while Cancel closes without writing. The tab index is the shared key: it picks a page's
 * list, entry field and remembered row. Tabs 2 and 4 pair the entry field with a separator field,
 * and activeField tells which of the two had the keyboard last, 1 being the entry field.
 */
#include "dialogs/autocomplete/ACWindow.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "dialogs/common/DialogEnd.h"
#include "dialogs/common/DialogKeys.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "undo/DialogEditActions.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

ACWindow& ACWindow::instance()
{
    auto& window = openInstance<ACWindow>();
    // The opening steps run once per window, so a later call while the dialog stands returns it
    // with unsaved edits untouched.
    if (!std::exchange(window.mOpenRun, true)) {
        window.openControls();
        window.AddMenuHandlers();
        window.Event_Open();
    }
    return window;
}

bool ACWindow::isOpen()
{
    return ImplicitInstance<ACWindow>::exists() && !ImplicitInstance<ACWindow>::get().mClosed;
}

void ACWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    // With -1 as the remembered row, list_Change has nothing to go back to until a row has really
    // been selected.
    for (Page& page : mPages)
        *page.last = -1;
    setValues();
    fillLists();
    setButtons();
    setFonts();
    setPageFocus();
    uMgr->Reset();
}

void ACWindow::Event_Close()
{
    Methods::showFloating();
}

void ACWindow::endWindow()
{
    // The flag is set before the work, so a second close does nothing. It also makes isOpen()
    // answer false at once, although the window is destroyed only later.
    if (std::exchange(mClosed, true))
        return;
    DialogEnd::finish(*this, [this] { Event_Close(); });
}

void ACWindow::OKButton_Action()
{
    savePrefs();
    saveLists();
    Methods::ProjectModified = true;
    close();
}

void ACWindow::CancelButton_Action()
{
    close();
}

void ACWindow::AddMenuHandlers()
{
    DialogEditActions::install(*this);
}

// Return or Enter that the focused control left alone presses the focused button, else OK, but a
// read-only entry field swallows it.
void ACWindow::keyPressEvent(QKeyEvent* event)
{
    if (DialogKeys::pressFocusedButton(*event, *this))
        return;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const auto* field = qobject_cast<const CanvasField*>(focusWidget());
        if (!field || !field->ReadOnly)
            OKButton->click();
        return;
    }
    UndoWindow::keyPressEvent(event);
}

int ACWindow::visibleKind() const
{
    return ACPanel->currentIndex();
}

void ACWindow::focusField(CanvasField* field)
{
    // setText asks for focus for any list that gets a selection, even one on a tab behind, so a
    // field off the front page is passed over.
    if (field->parentWidget() == ACPanel->currentWidget())
        field->setFocus();
}

void ACWindow::setPageFocus()
{
    withTrail("ACWindow.setFocus", [&] {
        const int kind = visibleKind();
        if (kind >= 0 && kind < listCount)
            focusField(entryField(kind));
    });
}

void ACWindow::ACPanel_Change()
{
    setButtons();
    setPageFocus();
}

void ACWindow::ACPanel_GotFocus()
{
    const int kind = visibleKind();
    if (kind < 0 || kind >= listCount)
        return;
    CanvasField* target = entryField(kind);
    if (kind == 2 && activeField != 1)
        target = IntroSepField;
    else if (kind == 4 && activeField != 1)
        target = TimeSepField;
    focusField(target);
}

void ACWindow::deselect(CanvasField* field)
{
    withTrail("ACWindow.deselect", [&] {
        const int kind = visibleKind();
        if (kind != 2 && kind != 4)
            return;
        const bool intro = kind == 2;
        for (CanvasField* other : {intro ? IntroField : TimeField, intro ? IntroSepField : TimeSepField}) {
            // The field that has just received the focus keeps its selection: when IntroField gets
            // it on tab 2, only IntroSepField is deselected and redrawn.
            if (other == field)
                continue;
            other->DeselectText();
            other->drawTextPic();
        }
    });
}

void ACWindow::setFonts()
{
    withTrail("ACWindow.setFonts", [&] {
        const PrefContainer& prefs = App::instance().prefs();
        if (prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont")))
            return;
        const QString font = prefs.GetString(QStringLiteral("DSFont"));
        for (CanvasField* field : textFields())
            field->updateFont(font);
    });
}
