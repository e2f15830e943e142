/*
 * Edits the project-wide texts held as globals in Methods: opening copies them into seven fields,
 * and OK trims them, stores them and has the outline window refresh. The constructor builds and
 * connects the controls, while instance() installs the undo actions and fills the fields once per
 * window. The order of fields() drives both the filling and the walk with Return. Button clicks
 * are queued and checked against mClosed, and a wheel turn over the dialog is sent to the logline.
 * endWindow() runs the closing work a single time.
 */
#include "dialogs/project/ProjectWindow.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "dialogs/common/DialogEnd.h"
#include "dialogs/common/DialogFieldSettings.h"
#include "dialogs/common/DialogKeys.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldEditCommands.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/DetachControls.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "undo/DialogEditActions.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

// KeyDown delivers keys as text, so these one-character strings can be compared with it directly.
const QString returnKey(QChar(13));
const QString tabKey(QChar(9));

} // namespace

ProjectWindow::ProjectWindow() : UndoWindow(0)
{
    Layout();
    CreateControls();
}

ProjectWindow::~ProjectWindow()
{
    detachControls(*this);
}

void ProjectWindow::Layout()
{
    setWindowTitle(QStringLiteral("Project Info"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCentralWidget(new QWidget(this));
    setFixedSize(450, 460);
}

void ProjectWindow::CreateControls()
{
    TitleField = makeField(QRect(12, 30, 426, 22), 100);
    AuthorField = makeField(QRect(12, 83, 426, 22), 100);
    DateField = makeField(QRect(12, 136, 180, 22), 50);
    CopyrightField = makeField(QRect(205, 136, 233, 22), 50);
    GenreField = makeField(QRect(12, 189, 426, 22), 100);
    ThemeField = makeField(QRect(12, 242, 426, 22), 200);
    LoglineField = makeField(QRect(12, 295, 410, 114), 5000);
    ThemeField->options().AcceptTabs = true;
    LoglineField->options().AcceptTabs = true;
    LoglineField->Multiline = true;
    LoglineField->LeftMargin = 15;
    LoglineField->options().CenterVertical = false;
    LoglineField->contextMenu().spellMenu = true;

    OKButton = makeButton(QStringLiteral("&OK"), QRect(370, 425, 68, 20));
    // Every field takes Return itself: the mark shows which button the keyboard presses from the others.
    OKButton->setDefault(true);
    CancelButton = makeButton(QStringLiteral("&Cancel"), QRect(290, 425, 68, 20));

    const std::pair<const char*, QRect> labels[] = {
        {"Project Title", QRect(12, 7, 100, 20)},
        {"Author", QRect(12, 60, 100, 20)},
        {"Creation Date", QRect(12, 113, 100, 20)},
        {"Copyright", QRect(205, 113, 100, 20)},
        {"Genre", QRect(12, 166, 100, 20)},
        {"Theme", QRect(12, 219, 100, 20)},
        {"Logline / Synopsis", QRect(12, 272, 167, 20)},
    };
    // The loop is bounded by the local table, whose seven entries exactly fill StaticText. A
    // further label needs a larger array in the header as well, or the write would run past its
    // end.
    for (std::size_t i = 0; i < std::size(labels); ++i)
        StaticText[i] = makeLabel(QString::fromUtf8(labels[i].first), labels[i].second);

    vScrollBar = new VerticalScrollbar(centralWidget());
    // The bar touches the logline's right edge (12 + 410 = 422) and shares its top of 295 and
    // height of 114, so the two rectangles must be changed together.
    vScrollBar->setGeometry(422, 295, 16, 114);
    vScrollBar->setSingleStep(1);
    vScrollBar->setTracking(true);

    // Just the part after the logline is linked explicitly: OK, Cancel, then the scroll bar. The
    // fields before it keep Qt's default tab order, which is the order of creation.
    QWidget* previous = LoglineField;
    for (QWidget* next : {static_cast<QWidget*>(OKButton), static_cast<QWidget*>(CancelButton),
                          static_cast<QWidget*>(vScrollBar)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Must stay last: it connects the controls made above and puts the event filter on the
    // children that exist by now.
    bindControls();
}

CanvasField* ProjectWindow::makeField(const QRect& rect, int limit)
{
    auto* field = new CanvasField(centralWidget());
    field->setGeometry(rect);
    applyFieldSettings(*field, dialogFieldSettings(limit, 10));
    FieldEditCommands::route(*field);
    return field;
}

QLabel* ProjectWindow::makeLabel(const QString& text, const QRect& rect)
{
    auto* label = new QLabel(text, centralWidget());
    label->setGeometry(rect);
    label->setFont(FontFamilies::systemFont(12));
    return label;
}

QPushButton* ProjectWindow::makeButton(const QString& caption, const QRect& rect)
{
    auto* button = new QPushButton(caption, centralWidget());
    button->setGeometry(rect);
    button->setFont(FontFamilies::systemFont(13));
    return button;
}

// setText() fills the first six by position and field_KeyDown() moves along this order, so a
// change here must be matched in the table of texts there.
std::array<CanvasField*, 7> ProjectWindow::fields() const
{
    return {TitleField, AuthorField, DateField, CopyrightField, GenreField, ThemeField, LoglineField};
}

void ProjectWindow::bindControls()
{
    for (CanvasField* field : fields()) {
        connect(field, &CanvasField::GotFocus, this, [this, field] { deselect(field); });
        connect(field, &CanvasField::KeyDown, this,
                [this, field](const QString& key) { field_KeyDown(field, key); });
    }
    connect(LoglineField, &CanvasField::SetControls, this,
            [this] { LoglineField->viewport().setVerticalScrollbar(vScrollBar); });
    // Queued, so a click never ends the window inside its own button's handler.
    const auto onClick = [this](QPushButton* button, void (ProjectWindow::*action)()) {
        connect(button, &QPushButton::clicked, this, [this, action] {
            QMetaObject::invokeMethod(
                this,
                [this, action] {
                    FailureBoundary::run([&] {
                        // Tested when the queued call runs, not when the button is clicked. If two
                        // clicks are queued and the first ends the window, the second finds
                        // mClosed set and does nothing.
                        if (!mClosed)
                            (this->*action)();
                    });
                },
                Qt::QueuedConnection);
        });
    };
    onClick(OKButton, &ProjectWindow::OKButton_Action);
    onClick(CancelButton, &ProjectWindow::CancelButton_Action);
    // Escape goes through the button's click, so it takes the same queued and checked path as the
    // mouse.
    DialogKeys::onEscape(*this, [this] { CancelButton->click(); });
    // The fields are opened after the connections above are made, so signals they raise while
    // opening find their handlers.
    for (CanvasField* field : fields())
        field->Event_Open();
    // The dialog takes every wheel turn over it, whatever control is under the pointer.
    for (QWidget* control : centralWidget()->findChildren<QWidget*>())
        control->installEventFilter(this);
    // findChildren() returns the descendants but not the widget itself, so the bare area between
    // the controls needs its own filter.
    centralWidget()->installEventFilter(this);
}

ProjectWindow& ProjectWindow::instance()
{
    auto& window = openInstance<ProjectWindow>();
    if (!window.mFilled) {
        // Set before the work begins, so a nested call to instance() does not install the actions
        // or fill the fields again.
        window.mFilled = true;
        DialogEditActions::install(window);
        window.Event_Open();
    }
    return window;
}

bool ProjectWindow::isOpen()
{
    return ImplicitInstance<ProjectWindow>::exists() && !ImplicitInstance<ProjectWindow>::get().mClosed;
}

void ProjectWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    // Event_Close() shows the floating windows again.
    Methods::hideFloating();
    setFonts();
    setText();
}

void ProjectWindow::setFonts()
{
    withTrail("ProjectWindow.setFonts", [&] {
        const PrefContainer& prefs = App::instance().prefs();
        // With the default system font in use, the fields keep the font they already have.
        if (prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont")))
            return;
        const QString font = prefs.GetString(QStringLiteral("DSFont"));
        for (CanvasField* field : fields())
            field->updateFont(font);
    });
}

void ProjectWindow::setText()
{
    withTrail("ProjectWindow.setText", [&] {
        // These pointers follow the first six entries of fields(): index 2, for example, is
        // CreationDate and DateField.
        const QString* texts[] = {&Methods::ProjectTitle, &Methods::Author, &Methods::CreationDate,
                                  &Methods::Copyright,    &Methods::Genre,  &Methods::Theme};
        const auto single = fields();
        for (std::size_t i = 0; i < std::size(texts); ++i)
            single[i]->setText(*texts[i], false);
        // The logline is filled apart from the others because it passes true as the second
        // argument of setText().
        LoglineField->setText(Methods::Logline, true);
        TitleField->setFocus();
    });
}

void ProjectWindow::deselect(const CanvasField* field)
{
    for (CanvasField* other : fields()) {
        // With a null argument no field matches, so every selection is cleared.
        if (other == field)
            continue;
        other->DeselectText();
        other->drawTextPic();
    }
}

// Return walks the single-line fields forward; the theme and the logline take Tab themselves, and Tab goes
// on from the logline to the buttons.
void ProjectWindow::field_KeyDown(CanvasField* field, const QString& key)
{
    const bool shift = KeyboardState::instance().shift();
    // The logline is multiline, so Return is left to the field and just Tab moves the focus: with
    // Shift back to the theme, without it on to the next control.
    if (field == LoglineField) {
        if (key == tabKey && shift)
            ThemeField->setFocus();
        else if (key == tabKey)
            focusNextPrevChild(true);
        return;
    }
    if (field == ThemeField) {
        // Shift+Tab is tested first, because the branch below accepts Tab without looking at
        // Shift.
        if (key == tabKey && shift) {
            GenreField->setFocus();
        } else if (key == returnKey || key == tabKey) {
            LoglineField->setFocus();
            LoglineField->redrawField(true);
        }
        return;
    }
    if (key != returnKey)
        return;
    const auto order = fields();
    const auto at = std::find(order.begin(), order.end(), field);
    if (at != order.end() && std::next(at) != order.end())
        (*std::next(at))->setFocus();
}

bool ProjectWindow::Event_MouseWheel(int, int, int, int deltaY)
{
    return withTrail("ProjectWindow.MouseWheel", [&] {
        // Without a vertical scroll bar attached to the viewport nothing scrolls, yet the method
        // still returns true and the wheel event counts as handled.
        if (LoglineField->viewport().myVerticalScrollbar())
            LoglineField->verticalScroll(deltaY);
        return true;
    });
}

bool ProjectWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    // Events other than wheel turns go on to the base class, which would otherwise lose them for
    // every filtered control.
    if (event->type() != QEvent::Wheel)
        return UndoWindow::guardedEventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint lines = wheelSteps.take(*wheel);
    return Event_MouseWheel(int(wheel->position().x()), int(wheel->position().y()), lines.x(), lines.y());
}

// Return or Enter that no field took presses OK; Escape presses Cancel.
void ProjectWindow::keyPressEvent(QKeyEvent* event)
{
    if (!DialogKeys::pressDefaultButton(*event, *OKButton, *CancelButton))
        UndoWindow::keyPressEvent(event);
}

void ProjectWindow::OKButton_Action()
{
    // OK marks the project modified without comparing, so confirming unchanged texts counts as a
    // change too.
    Methods::ProjectModified = true;
    // Trimming removes white space at both ends and keeps it inside: "  Two Rivers " is stored as
    // "Two Rivers".
    const auto stored = [](const CanvasField* field) { return field->Text().trimmed(); };
    Methods::ProjectTitle = stored(TitleField);
    Methods::Author = stored(AuthorField);
    Methods::Genre = stored(GenreField);
    Methods::Theme = stored(ThemeField);
    Methods::Logline = stored(LoglineField);
    Methods::CreationDate = stored(DateField);
    Methods::Copyright = stored(CopyrightField);
    // The globals are stored before the outline window is refreshed, so code that reads them from
    // here on gets the new texts.
    OutlineWindow& outline = OutlineWindow::instance();
    outline.scriptPage().ScriptField->refreshField(false);
    outline.generateFactorGraph();
    outline.setFactorKey(0);
    close();
}

void ProjectWindow::CancelButton_Action()
{
    close();
}

void ProjectWindow::Event_Close()
{
    Methods::showFloating();
}

void ProjectWindow::endWindow()
{
    // Whichever call comes first sets mClosed; later ones return without repeating Event_Close().
    if (std::exchange(mClosed, true))
        return;
    DialogEnd::finish(*this, [this] { Event_Close(); });
}
