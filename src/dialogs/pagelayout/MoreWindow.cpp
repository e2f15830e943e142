/*
 * Runs a dialog that copies nine preferences into five checkboxes and four label fields, and on OK
 * writes them back to the preferences and to the script field's page settings. instance() builds
 * the window and runs its open sequence once; later calls return the same window while it is open.
 * Values pair with controls by position, so the key arrays and the lists from switches() and
 * labelFields() must agree in order. OK and Cancel both end in close(), and endWindow() lets the
 * closing work run a single time.
 */
#include "dialogs/pagelayout/MoreWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Methods.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "controls/KeyboardState.h"
#include "dialogs/common/DialogEnd.h"
#include "dialogs/common/DialogFieldSettings.h"
#include "dialogs/common/DialogKeys.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/EditorKeyCodes.h"
#include "editor/FieldEditCommands.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/CommandRouter.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "undo/DialogEditActions.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace EditorKeyCodes;

namespace {

// Controls sit at fixed coordinates inside this size. The separators (10 + 357), the label fields
// (227 + 140) and OK (299 + 68) all end at 367, which leaves a right margin of 10 pixels.
constexpr int dialogWidth = 377;
constexpr int dialogHeight = 296;

// In the order every operation visits them.
constexpr const char* switchKeys[] = {"DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop",
                                      "SceneContinueds"};
// Entry i is the preference behind entry i of labelFields(), and switchKeys pairs with switches()
// in the same way. Reordering one list without the other would load and save texts under the wrong
// keys.
constexpr const char* labelKeys[] = {"DBottomLabel", "DTopLabel", "SBottomLabel", "STopLabel"};

PrefContainer& prefs()
{
    return App::instance().prefs();
}

QFont systemFont(int pixels)
{
    QFont font(FontFamilies::installedFamily(QStringLiteral("System")));
    font.setPixelSize(pixels);
    return font;
}

// Returns the widget with its own type, so a caller can create, place and keep a control in one
// expression.
template <class T> T* place(T* widget, QWidget* parent, const char* name, const QRect& rect)
{
    widget->setParent(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

// The size test comes first, so an empty key never reaches at(0), and text of several characters
// matches no code.
bool isKey(const QString& key, ushort code)
{
    return key.size() == 1 && key.at(0).unicode() == code;
}

} // namespace

MoreWindow::MoreWindow() : UndoWindow(0)
{
    Layout();
    CreateControls();
}

// The controls outlive this part of the window: none of their last signals may reach it.
MoreWindow::~MoreWindow()
{
    for (CanvasField* field : labelFields())
        field->disconnect(this);
}

MoreWindow& MoreWindow::instance()
{
    auto& window = openInstance<MoreWindow>();
    // The flag is set before the open sequence starts, so a nested call to instance() during
    // opening gets the window back instead of connecting and filling everything twice.
    if (!std::exchange(window.mOpenRun, true)) {
        window.openControls();
        window.AddMenuHandlers();
        window.Event_Open();
    }
    return window;
}

bool MoreWindow::isOpen()
{
    // A window that has ended but still exists counts as not open. The exists() test must come
    // first, so that get() is asked only for an instance that is there.
    return ImplicitInstance<MoreWindow>::exists() && !ImplicitInstance<MoreWindow>::get().mClosed;
}

void MoreWindow::Layout()
{
    setWindowTitle(QStringLiteral("Mores & Continueds"));
    // CustomizeWindowHint switches off the default title bar decorations, so just the title and
    // the close button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("content"));
    setCentralWidget(mContent);
    setFixedSize(dialogWidth, dialogHeight);
}

void MoreWindow::CreateControls()
{
    QWidget* const c = mContent;
    const auto label = [c](const char* name, const QRect& rect, const char* text) {
        auto* made = place(new QLabel(QString::fromUtf8(text)), c, name, rect);
        made->setFont(systemFont(12));
        return made;
    };
    const auto separator = [c](const char* name, const QRect& rect) {
        auto* line = place(new QFrame, c, name, rect);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    const auto check = [c](const char* name, const QRect& rect, const char* text) {
        auto* box = place(new QCheckBox(QString::fromUtf8(text)), c, name, rect);
        box->setFont(systemFont(12));
        return box;
    };
    const auto field = [c](const char* name, int top) {
        auto* made = place(new CanvasField, c, name, {227, top, 140, 22});
        applyFieldSettings(*made, dialogFieldSettings(MoreWindow::labelLimit, 5));
        made->setFocusPolicy(Qt::StrongFocus);
        FieldEditCommands::route(*made);
        // The handler captures the field itself, so each of the four fields refreshes the menu
        // items from its own state.
        CommandRouter::registerHandler(made, MenuBar1::enableCommand(), [made] {
            made->Event_EnableMenuItems();
            return false;
        });
        return made;
    };
    StaticText1 = label("StaticText1", {10, 10, 139, 20}, "Dialogue Breaks");
    Separator1 = separator("Separator1", {10, 35, 357, 4});
    DPageBottomCheckbox = check("DPageBottomCheckbox", {10, 53, 144, 20}, "Bottom of Page");
    DPageTopCheckbox = check("DPageTopCheckbox", {10, 87, 144, 20}, "Top of Next Page");
    SPageBottomCheckbox = check("SPageBottomCheckbox", {10, 167, 144, 20}, "Bottom of Page");
    SPageTopCheckbox = check("SPageTopCheckbox", {10, 200, 144, 20}, "Top of Next Page");
    SContinuedCheckbox = check("SContinuedCheckbox", {28, 230, 144, 20}, "CONTINUED (#)");
    DBottomField = field("DBottomField", 51);
    DTopField = field("DTopField", 85);
    SBottomField = field("SBottomField", 165);
    STopField = field("STopField", 198);
    // Field_KeyDown() handles Tab in this field alone, so this is the one label field set to
    // accept it.
    STopField->options().AcceptTabs = true;
    StaticText2 = label("StaticText2", {10, 124, 139, 20}, "Scene Breaks");
    Separator2 = separator("Separator2", {10, 149, 357, 6});
    OKButton = place(new QPushButton(QStringLiteral("&OK")), c, "OKButton", {299, 262, 68, 20});
    CancelButton = place(new QPushButton(QStringLiteral("&Cancel")), c, "CancelButton", {219, 262, 68, 20});
    for (QPushButton* button : {OKButton, CancelButton}) {
        button->setFont(systemFont(13));
        button->setAutoDefault(false);
    }
    OKButton->setDefault(true);
    StaticText3 = label("StaticText3", {177, 53, 46, 20}, "Label:");
    StaticText4 = label("StaticText4", {177, 87, 46, 20}, "Label:");
    StaticText5 = label("StaticText5", {177, 167, 46, 20}, "Label:");
    StaticText6 = label("StaticText6", {177, 200, 46, 20}, "Label:");
    const QWidget* order[] = {DPageBottomCheckbox, DPageTopCheckbox, SPageBottomCheckbox, SPageTopCheckbox,
                              SContinuedCheckbox,  DBottomField,     DTopField,           SBottomField,
                              STopField,           OKButton,         CancelButton};
    // Links each control to its successor; the bound stops one short of the end, so 11 controls
    // give 10 links. The checkboxes come first, then the labels, then the buttons.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

// The order must match switchKeys, because setValues() and savePrefs() use one index for both.
std::array<QCheckBox*, 5> MoreWindow::switches() const
{
    return {DPageBottomCheckbox, DPageTopCheckbox, SPageBottomCheckbox, SPageTopCheckbox, SContinuedCheckbox};
}

std::array<CanvasField*, 4> MoreWindow::labelFields() const
{
    return {DBottomField, DTopField, SBottomField, STopField};
}

void MoreWindow::openControls()
{
    // The signals are connected before Event_Open() runs on the field, so anything it emits while
    // opening already reaches the handlers.
    for (CanvasField* field : labelFields()) {
        connect(field, &CanvasField::GotFocus, this,
                [this, field] { FailureBoundary::run([&] { Field_GotFocus(field); }); });
        connect(field, &CanvasField::KeyDown, this, [this, field](const QString& key) {
            FailureBoundary::run([&] { Field_KeyDown(field, key); });
        });
        field->Event_Open();
    }
    connect(OKButton, &QPushButton::clicked, this, FailureBoundary::slot([this] {
                // A click that arrives after the window has ended is dropped, so the preferences
                // cannot be written a second time.
                if (!mClosed)
                    OKButton_Action();
            }));
    connect(CancelButton, &QPushButton::clicked, this, FailureBoundary::slot([this] {
                if (!mClosed)
                    CancelButton_Action();
            }));
}

void MoreWindow::AddMenuHandlers()
{
    DialogEditActions::install(*this);
}

void MoreWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    // Event_Close() is the counterpart that shows the floating windows again, so the two calls
    // must stay paired.
    Methods::hideFloating();
    setValues();
    setFonts();
    // The undo manager is reset last, once setValues() has put the stored texts in the fields.
    uMgr->Reset();
}

void MoreWindow::Event_Close()
{
    Methods::showFloating();
}

void MoreWindow::endWindow()
{
    // The exchange marks the window closed before finish() starts, so a repeated or nested call
    // returns here and Event_Close() is not passed on twice.
    if (std::exchange(mClosed, true))
        return;
    DialogEnd::finish(*this, [this] { Event_Close(); });
}

void MoreWindow::OKButton_Action()
{
    // Both steps read the controls, so they run before close(). Cancel skips them, which is all it
    // takes to discard the edits.
    savePrefs();
    updateField();
    close();
}

void MoreWindow::CancelButton_Action()
{
    close();
}

// Escape is Cancel; Return or Enter that no label field took presses OK.
void MoreWindow::keyPressEvent(QKeyEvent* event)
{
    if (!DialogKeys::pressDefaultButton(*event, *OKButton, *CancelButton))
        UndoWindow::keyPressEvent(event);
}

void MoreWindow::setValues()
{
    withTrail("MoreWindow.setValues", [&] {
        const auto boxes = switches();
        // The array of controls sets the loop bounds here and in savePrefs(), so a control added
        // to either list needs a key at the same position.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setChecked(prefs().GetBoolean(QLatin1String(switchKeys[i])));
        const auto fields = labelFields();
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(prefs().GetString(QLatin1String(labelKeys[i])), false);
    });
}

void MoreWindow::setFonts()
{
    withTrail("MoreWindow.setFonts", [&] {
        // With the default system font in use, the fields keep the font they were created with and
        // DSFont is not read.
        if (prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont")))
            return;
        const QString font = prefs().GetString(QStringLiteral("DSFont"));
        for (CanvasField* field : labelFields())
            field->updateFont(font);
    });
}

void MoreWindow::savePrefs()
{
    withTrail("MoreWindow.savePrefs", [&] {
        const auto boxes = switches();
        const auto fields = labelFields();
        // The comparisons must finish before the writes below: once the new values are stored,
        // nothing would differ. For example, a checked box over a stored false sets
        // ProjectModified here, and the write then makes both true. The flag is only ever raised,
        // so earlier changes to the project stay marked.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->isChecked() != prefs().GetBoolean(QLatin1String(switchKeys[i])))
                Methods::ProjectModified = true;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i]->Text().compare(prefs().GetString(QLatin1String(labelKeys[i])),
                                          Qt::CaseInsensitive) != 0)
                Methods::ProjectModified = true;
        // All nine values are written, including those that did not change.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            prefs().PutBoolean(QLatin1String(switchKeys[i]), boxes[i]->isChecked());
        for (std::size_t i = 0; i < fields.size(); ++i)
            prefs().PutString(QLatin1String(labelKeys[i]), fields[i]->Text());
    });
}

void MoreWindow::updateField()
{
    withTrail("MoreWindow.updateField", [&] {
        CanvasField& script = *OutlineWindow::instance().scriptPage().ScriptField;
        // This is a reference, so the assignments below change the script field's own settings and
        // not a copy.
        FieldPageSettings& page = script.pageSettings();
        page.showDBottom = DPageBottomCheckbox->isChecked();
        page.showDTop = DPageTopCheckbox->isChecked();
        page.showSBottom = SPageBottomCheckbox->isChecked();
        page.showSTop = SPageTopCheckbox->isChecked();
        page.numberContinueds = SContinuedCheckbox->isChecked();
        page.DBottomLabel = DBottomField->Text();
        page.DTopLabel = DTopField->Text();
        page.SBottomLabel = SBottomField->Text();
        page.STopLabel = STopField->Text();
        // The redraw follows the last assignment, so it works from the complete set of new
        // settings.
        script.redrawField(true);
    });
}

// Only the field with the focus shows a selection. Never yields: the dialog may close in between.
void MoreWindow::deselect(CanvasField* field)
{
    withTrail("MoreWindow.deselect", [&] {
        for (CanvasField* other : labelFields()) {
            if (other == field)
                continue;
            // Dropping the selection and redrawing go together, so the old highlight does not stay
            // on screen.
            other->DeselectText();
            other->drawTextPic();
        }
    });
}

void MoreWindow::Field_GotFocus(CanvasField* field)
{
    deselect(field);
}

void MoreWindow::Field_KeyDown(CanvasField* field, const QString& key)
{
    // Both tests are made up front because the last field treats Return and Tab differently, while
    // the first three react to Return alone.
    const bool isReturn = isKey(key, ReturnKey);
    const bool isTab = isKey(key, TabKey);
    if (!isReturn && !isTab)
        return;
    // Return runs round the four label fields; Tab goes on from the last one to the buttons.
    if (field == STopField) {
        // Shift reverses the direction, so Shift+Tab moves back to the previous control in the tab
        // order and plain Tab moves on to OK.
        if (isTab)
            focusNextPrevChild(!KeyboardState::instance().shift());
        else
            DBottomField->setFocus();
        return;
    }
    // Tab in the first three fields gets no handling here; the chain below is for Return:
    // DBottomField, DTopField, SBottomField, then STopField.
    if (!isReturn)
        return;
    if (field == DBottomField)
        DTopField->setFocus();
    else if (field == DTopField)
        SBottomField->setFocus();
    else if (field == SBottomField)
        STopField->setFocus();
}
