/*
 * Carries the wizard window from opening to closing: it sets up the controls, loads the character,
 * reacts to activation, wheel and keys, and decides on closing whether the profile is saved or
 * dropped. Event_Open ends by keeping the record as mOpenedRecord, and the close check compares
 * the current record with it. OK, a close answered with saving, and keepChanges all lead to
 * saveData, while endWindow makes sure that the window is finished just once. OutlineWindow's
 * WizardIndex tells which character is edited, with -1 for a new one, and is set back to -1 when
 * the wizard is done.
 */
#include "dialogs/wizard/CharacterWindow.h"

#include "app/MethodsMessages.h"
#include "app/MethodsWindows.h"
#include "app/ProfileRecord.h"
#include "app/ReleaseLater.h"
#include "controls/PanelTabClass.h"
#include "dialogs/common/DialogEnd.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/CommandRouter.h"
#include "platform/FailureTrail.h"
#include "platform/WheelSteps.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QWheelEvent>

// Takes every wheel turn over the wizard, but over its lists, which scroll themselves.
class WizardWheel : public FailureGuarded<QObject>
{
public:
    explicit WizardWheel(CharacterWindow& window) : FailureGuarded(&window), mWindow(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the whole application and so sees events of other windows too. Events
        // that are no wheel turns, belong to another window or come from inside the two lists pass
        // through untouched.
        if (event->type() != QEvent::Wheel || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &mWindow || mWindow.mouseWheelInside(watched))
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint lines = mSteps.take(*wheel);
        return mWindow.Event_MouseWheel(int(wheel->position().x()), int(wheel->position().y()), lines.x(),
                                        lines.y());
    }

private:
    CharacterWindow& mWindow;
    WheelSteps mSteps;
};

CharacterWindow& CharacterWindow::instance()
{
    auto& window = openInstance<CharacterWindow>();
    // The flag is set before the opening steps run, so a call of instance() from within one of
    // them returns the window instead of opening it a second time.
    if (!std::exchange(window.mOpenRun, true)) {
        window.openControls();
        window.AddMenuHandlers();
        new WizardWheel(window);
        window.Event_Open();
    }
    return window;
}

bool CharacterWindow::isOpen()
{
    // exists() is asked first, so that the question alone does not go on to get(). A window that
    // has ended counts as not open even while its object is still there.
    return ImplicitInstance<CharacterWindow>::exists() && !ImplicitInstance<CharacterWindow>::get().mClosed;
}

bool CharacterWindow::mouseWheelInside(QObject* watched) const
{
    // The wheel event may reach a child of a list, such as its viewport, so the parents are
    // searched as well.
    for (QObject* at = watched; at; at = at->parent())
        if (at == QuestionsListbox || at == RelationshipListbox)
            return true;
    return false;
}

void CharacterWindow::Event_Open()
{
    OutlineWindow& outline = OutlineWindow::instance();
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    // These flags and indices are set before the lists are filled, because filling selects rows
    // and the change handlers already read them. The -1 values mean that no row has been shown
    // yet, so there is none to store into.
    justOpened = true;
    setCharacter = true;
    lastindex = -1;
    lastRelIndex = -1;
    setFonts();
    if (outline.WizardIndex >= 0)
        setValues();
    // Both lists need their rows before loadData runs: it writes answers and relationship texts
    // into existing rows and adds none.
    fillCharacters();
    fillQuestions();
    if (outline.WizardIndex >= 0)
        loadData();
    if (QuestionsListbox->ListCount() > 0 && QuestionsListbox->ListIndex() < 0)
        QuestionsListbox->selectRow(0);
    setInfo(0);
    NameField->setFocus();
    // Taken last, after loading and selecting, so that the values put in by the opening itself do
    // not count as changes.
    mOpenedRecord = getData();
}

void CharacterWindow::Event_Activate()
{
    TabCanvas->setTab(WizardPanel->currentIndex());
}

void CharacterWindow::Event_Deactivate()
{
    // A selection made by the program is under way, and the field may not yet hold the text of the
    // row noted as last.
    if (Setting)
        return;
    if (WizardPanel->currentIndex() == 4)
        saveInfo(QStringLiteral("Interview"), lastindex);
    else if (WizardPanel->currentIndex() == 5)
        saveInfo(QStringLiteral("Relationships"), lastRelIndex);
}

void CharacterWindow::changeEvent(QEvent* event)
{
    UndoWindow::changeEvent(event);
    // Activation can change before the opening steps have run and after the window has ended; the
    // pages are left alone in both cases.
    if (event->type() != QEvent::ActivationChange || mClosed || !mOpenRun)
        return;
    if (isActiveWindow())
        Event_Activate();
    else
        Event_Deactivate();
}

bool CharacterWindow::Event_CancelClose(bool)
{
    return withTrail("CharacterWindow.CancelClose", [&] {
        // saveData and keepChanges set closingWindow before they end the window, so the close that
        // follows passes without a question.
        if (closingWindow)
            return false;
        OutlineWindow& outline = OutlineWindow::instance();
        // Answer 1 drops the changes, 2 keeps the wizard open, and any other answer saves. An
        // unchanged profile takes the way of answer 1 without asking.
        const int answer = profileChanged() ? Methods::SaveChanges(QStringLiteral("Save Changes?")) : 1;
        if (answer == 1) {
            outline.WizardIndex = -1;
            return false;
        }
        if (answer == 2 || !nameAccepted())
            return true;
        saveData();
        outline.WizardIndex = -1;
        // The save has ended the window already; the close that asked is not needed any more.
        return true;
    });
}

// The record as the close check compares it: a new character's gender alone is no change.
QString CharacterWindow::comparableRecord(const QString& record) const
{
    if (OutlineWindow::instance().WizardIndex >= 0)
        return record;
    QStringList fields = record.split(ProfileRecord::fieldSeparator());
    // Index 3 is where getData's record carries the gender. It is emptied on both sides of the
    // comparison, so picking a gender and nothing else closes a new character without a question.
    if (fields.size() >= 4)
        fields[3].clear();
    return fields.join(ProfileRecord::fieldSeparator());
}

bool CharacterWindow::profileChanged()
{
    return comparableRecord(getData()) != comparableRecord(mOpenedRecord);
}

void CharacterWindow::Event_Close()
{
    Methods::showFloating();
}

void CharacterWindow::endWindow()
{
    // The exchange lets the first call through and stops later ones, so Event_Close and the rest
    // of the ending run once.
    if (std::exchange(mClosed, true))
        return;
    DialogEnd::finish(*this, [this] { Event_Close(); });
}

bool CharacterWindow::Event_MouseWheel(int, int, int, int deltaY)
{
    return withTrail("CharacterWindow.MouseWheel", [&] {
        CanvasField* field = CanvasFieldGlobals::ActiveCanvasField;
        // The Basics page does not scroll. The active field may also belong to another window,
        // hence the check that it lies inside this one.
        if (WizardPanel->currentIndex() > 0 && field && isAncestorOf(field) &&
            field->viewport().myVerticalScrollbar())
            field->verticalScroll(deltaY);
        // Reported as handled even when nothing scrolled, so the turn does not go on to another
        // control.
        return true;
    });
}

bool CharacterWindow::nameAccepted()
{
    const QString name = NameField->Text();
    if (name.trimmed().isEmpty()) {
        Methods::showMsgBox(QStringLiteral("Invalid Character Profile."),
                            QStringLiteral("Invalid Character Profile."),
                            QStringLiteral("Please enter a name for your character before saving."), 0,
                            QStringLiteral("&OK"), this, false);
        NameField->setFocus();
        return false;
    }
    if (nameInvalid(name)) {
        Methods::showMsgBox(
            QStringLiteral("Character already exists."), QStringLiteral("Character already exists."),
            QStringLiteral("Please choose a different name."), 0, QStringLiteral("&OK"), this, false);
        // Positions count from 1 here, so this selects the whole name and typing replaces it.
        NameField->setSelection(1, int(name.size()), true);
        NameField->setFocus();
        return false;
    }
    return true;
}

void CharacterWindow::OKButton_Action()
{
    if (!nameAccepted())
        return;
    saveData();
    OutlineWindow::instance().WizardIndex = -1;
}

void CharacterWindow::keepChanges()
{
    withTrail("CharacterWindow.keepChanges", [&] {
        const QString name = NameField->Text();
        if (profileChanged() && !name.trimmed().isEmpty()) {
            // Nobody is there to choose another name: the profile goes in under the first free one, where
            // the writer finds it beside the character whose name it took.
            if (nameInvalid(name))
                NameField->setText(freeName(name), false);
            saveData();
        } else {
            closingWindow = true;
            endWindow();
        }
        OutlineWindow::instance().WizardIndex = -1;
    });
}

QString CharacterWindow::freeName(const QString& taken)
{
    const QString base = taken.trimmed();
    QString free;
    // Numbering starts at 2 and goes up to the first name not in use: with "Anna" and "Anna 2"
    // taken, the result is "Anna 3". The empty check makes the loop build a name before it tests
    // one.
    for (int number = 2; free.isEmpty() || nameInvalid(free); ++number)
        free = base + u' ' + QString::number(number);
    return free;
}

void CharacterWindow::CancelButton_Action()
{
    close();
}

void CharacterWindow::onClick(QPushButton* button, void (CharacterWindow::*action)())
{
    connect(button, &QPushButton::clicked, this, [this, action] {
        // The action runs after the click has been fully handled, since it may end the window that
        // owns the button. A second click can be queued behind one that closes the window, so
        // mClosed is tested when the action runs, not when it is queued.
        QMetaObject::invokeMethod(
            this,
            [this, action] {
                if (!mClosed)
                    (this->*action)();
            },
            Qt::QueuedConnection);
    });
}

void CharacterWindow::AddMenuHandlers()
{
    // The modal wizard keeps the main menu bar from its keys: the Edit commands come with the window.
    const auto command = [this](const QKeySequence& keys, std::function<void()> run) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
        addAction(action);
    };
    command(QKeySequence::Undo, [this] { EditUndo(); });
    command(QKeySequence::Redo, [this] { EditRedo(); });
    command(QKeySequence::Cut, [] { CommandRouter::dispatch(QStringLiteral("EditCut")); });
    command(QKeySequence::Copy, [] { CommandRouter::dispatch(QStringLiteral("EditCopy")); });
    command(QKeySequence::Paste, [] { CommandRouter::dispatch(QStringLiteral("EditPaste")); });
    command(QKeySequence::SelectAll, [] { CommandRouter::dispatch(QStringLiteral("EditSelectAll")); });
}

// Return or Enter that no control took presses the focused button, else the page's default button;
// Escape presses Cancel.
void CharacterWindow::keyPressEvent(QKeyEvent* event)
{
    if (DialogKeys::pressFocusedButton(*event, *this))
        return;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        CancelButton->click();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const int page = WizardPanel->currentIndex();
        // On the two list pages Return moves on to the next row instead of saving. If that button
        // is disabled, as on the last row, the key is still used up and does not fall back to OK.
        QPushButton* button = page == 4 ? NextButton : page == 5 ? RelNextButton : OKButton;
        if (button->isEnabled())
            button->click();
        return;
    }
    UndoWindow::keyPressEvent(event);
}
