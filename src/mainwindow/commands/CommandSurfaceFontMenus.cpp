#include "mainwindow/commands/CommandSurface.h"

#include "mainwindow/OutlineWindow.h"

#include "app/Methods.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "platform/FlagGuard.h"
#include "platform/NumberText.h"
#include "undo/UndoablePopupMenu.h"

#include <QFocusEvent>
#include <QStackedWidget>

#include <vector>

using namespace OutlinePages;

namespace {

const char* const sizeRows[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"};

// Keeps how each menu last took the focus, for its GotFocus handler; installed after the window's own
// filter, so it runs before it.
class FocusReasonWatch : public QObject
{
public:
    using QObject::QObject;

    static Qt::FocusReason lastReason(const QWidget& menu)
    {
        return static_cast<Qt::FocusReason>(menu.property(reasonProperty).toInt());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            watched->setProperty(reasonProperty, static_cast<QFocusEvent*>(event)->reason());
        return false;
    }

private:
    static constexpr const char* reasonProperty = "lastFocusReason";
};

// The fields a font or size goes to for the field being edited, in order, and the control focused again
// after all of them (none: the last one set keeps the focus it took).
struct Targets
{
    std::vector<CanvasField*> fields;
    QWidget* refocus = nullptr;

    // The control that has the keyboard once the choice is applied, if any.
    QWidget* keyboard() const
    {
        if (refocus || fields.empty())
            return refocus;
        return fields.back();
    }
};

Targets targetsFor(const OutlineWindow& w, bool font)
{
    const bool sharedReference = !w.referencePanel().RefScriptView;
    switch (w.ActiveField) {
    case 1:
        return {{w.stepFields().TitleField, w.stepFields().SceneField}, w.stepFields().TitleField};
    case 2:
        return {{w.stepFields().TitleField, w.stepFields().SceneField}, w.stepFields().SceneField};
    case 3:
        return {{w.scriptPage().ScriptField}};
    case 4:
        return {{w.stepFields().NotesField}};
    case 5:
    case 6:
        // In the outline view both reference fields share one font and size.
        if (sharedReference)
            return {{w.referencePanel().RefTitleField, w.referencePanel().RefSceneField},
                    font ? nullptr : w.referencePanel().RefTitleField};
        return {{w.ActiveField == 5 ? w.referencePanel().RefTitleField : w.referencePanel().RefSceneField}};
    case 7:
        return {{w.titlePagePanel().TPField}};
    case 8:
        return {{w.storyTaskPanel().STTitleField, w.storyTaskPanel().STInfoField},
                w.storyTaskPanel().STTitleField};
    case 9:
        return {{w.storyTaskPanel().STTitleField, w.storyTaskPanel().STInfoField},
                w.storyTaskPanel().STInfoField};
    case 15:
        // Resizing the list takes no keyboard, so the list is given it back.
        return {{}, w.powerViewPanel().PVCanvas};
    default:
        return {};
    }
}

// Gives the keyboard to the control the choice leaves it in. Each field set takes it as it is set, so after
// a change only a control focused again needs it; a choice of the row shown set nothing and left it in the
// menu.
void handKeyboardBack(const Targets& targets)
{
    QWidget* control = targets.keyboard();
    if (!control || control->window()->focusWidget() == control)
        return;
    if (auto* field = qobject_cast<CanvasField*>(control))
        field->setFieldFocus();
    else
        control->setFocus(Qt::OtherFocusReason);
}

// Sets the value on every target field while the step and task fields hold their drawing, so each is
// drawn once, with its final font.
void applyToFields(OutlineWindow& w, bool font, const std::function<void(CanvasField&)>& set)
{
    const FlagGuard title(w.stepFields().TitleField->editPass().dataChange, true);
    const FlagGuard scene(w.stepFields().SceneField->editPass().dataChange, true);
    const FlagGuard taskTitle(w.storyTaskPanel().STTitleField->editPass().dataChange, true);
    const FlagGuard taskInfo(w.storyTaskPanel().STInfoField->editPass().dataChange, true);
    const Targets targets = targetsFor(w, font);
    for (CanvasField* field : targets.fields)
        set(*field);
    handKeyboardBack(targets);
}

int pageOf(const OutlineWindow& w)
{
    return w.TabsPanel->currentIndex();
}

// Tabbing into a menu goes on to the main field of the page; the menus are reached by the mouse.
void passFocusOn(OutlineWindow& w, const QWidget& menu)
{
    const Qt::FocusReason reason = FocusReasonWatch::lastReason(menu);
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        return;
    CanvasField* target = nullptr;
    switch (pageOf(w)) {
    case outline:
        target = w.stepFields().TitleField;
        break;
    case script:
        target = w.scriptPage().ScriptField;
        break;
    case notes:
        target = w.stepFields().NotesField;
        break;
    case reference:
        target = w.referencePanel().RefTitleField;
        break;
    case storyTasks:
        target = w.storyTaskPanel().STTitleField;
        break;
    case titlePage:
        target = w.titlePagePanel().TPField;
        break;
    default:
        return;
    }
    target->setFocus(Qt::OtherFocusReason);
}

void watchFocusReason(QWidget& menu)
{
    menu.installEventFilter(new FocusReasonWatch(&menu));
}

} // namespace

void CommandSurface::FontMenu_Open()
{
    FontMenu->myPanel = mWindow.TabsPanel;
    watchFocusReason(*FontMenu);
    // Filling is not a choice: nothing is recorded or applied.
    const QSignalBlocker quiet(FontMenu);
    FontMenu->addItems(Methods::FontsArray);
}

void CommandSurface::SizeMenu_Open()
{
    SizeMenu->myPanel = mWindow.TabsPanel;
    watchFocusReason(*SizeMenu);
    for (int row = 0; row < SizeMenu->count() && row < static_cast<int>(std::size(sizeRows)); ++row)
        SizeMenu->setItemData(row, QLatin1String(sizeRows[row]));
}

void CommandSurface::FontMenu_GotFocus()
{
    passFocusOn(mWindow, *FontMenu);
}

void CommandSurface::SizeMenu_GotFocus()
{
    passFocusOn(mWindow, *SizeMenu);
}

void CommandSurface::FontMenu_MouseEnter()
{
    FontMenu->setToolTip(QStringLiteral("Font"));
}

void CommandSurface::SizeMenu_MouseEnter()
{
    SizeMenu->setToolTip(QStringLiteral("Font Size"));
}

void CommandSurface::FontMenu_modified(const UndoableActionPtr& action)
{
    if (!Methods::IndexChange && pageOf(mWindow) != reference)
        mWindow.uMgr->Record(action, QStringLiteral("Font Change"));
}

void CommandSurface::SizeMenu_modified(const UndoableActionPtr& action)
{
    if (!Methods::IndexChange && !oneOf(pageOf(mWindow), {reference, powerView}))
        mWindow.uMgr->Record(action, QStringLiteral("Font Size Change"));
}

void CommandSurface::FontMenu_Change()
{
    if (!Methods::Controls || Methods::IndexChange)
        return;
    const QString font = FontMenu->currentText();
    applyToFields(mWindow, true, [&](CanvasField& field) { field.setFont(font); });
    if (oneOf(mWindow.ActiveField, {1, 2, 3})) {
        // The PowerView and card pages show these fields' fonts: rebuilt when next shown.
        Methods::setViews[powerView] = false;
        Methods::setViews[cards] = false;
    }
}

void CommandSurface::fontMenuChosen(bool font)
{
    if (Methods::Controls)
        handKeyboardBack(targetsFor(mWindow, font));
}

void CommandSurface::SizeMenu_Change()
{
    if (!Methods::Controls || Methods::IndexChange)
        return;
    const int size = NumberText::toInt32(NumberText::val(SizeMenu->currentText()));
    applyToFields(mWindow, false, [&](CanvasField& field) { field.setSize(size); });
    if (mWindow.ActiveField == 15)
        mWindow.powerViewPanel().PVCanvas->setTextSize(size, true);
}
