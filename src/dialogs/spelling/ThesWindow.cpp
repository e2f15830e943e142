/*
 * Builds the thesaurus window, connects its controls and manages its opening and closing. Opening
 * looks up Methods::thesWord through showWord(), which fills the find field and hands the text to
 * lookUp(). Commands from clicks are mostly queued and run after the event that caused them.
 * Closing clears the spelling state of the field in Methods::SearchField and brings the floating
 * palettes back before the window is hidden and released.
 */
#include "dialogs/spelling/ThesWindow.h"

#include "app/FloatingPalettes.h"
#include "app/MenuBar1.h"
#include "app/Methods.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/ReleaseLater.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/common/FloatingWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldEditCommands.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "platform/CommandRouter.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "platform/Listbox.h"
#include "undo/DialogEditActions.h"
#include "undo/UndoStack.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

namespace {

QFont systemFont(int pixels)
{
    QFont font(FontFamilies::installedFamily(QStringLiteral("System")));
    font.setPixelSize(pixels);
    return font;
}

// A bordered, undoable line of at most 50 characters; Multiline is not set here, unlike in
// entrySettings().
FieldSettings findSettings()
{
    FieldSettings s;
    s.TextFont = QStringLiteral("System");
    s.TextSize = 12;
    s.Limit = 50;
    s.AllowSelection = s.AllowOverType = s.SmartReplace = s.Undoable = true;
    s.EditMenu = s.UndoRedoMenu = s.ContextMenu = true;
    s.CenterVertical = true;
    s.Padding = 10;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}

// Read-only, but selection stays allowed, so words in the entry can still be picked out.
FieldSettings entrySettings()
{
    FieldSettings s;
    s.TextFont = QStringLiteral("Times New Roman");
    s.TextSize = 14;
    s.Multiline = s.ReadOnly = s.Styled = s.AllowSelection = true;
    s.Padding = 10;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}

} // namespace

// A curved arrow, pointing back for "undoThes" and forward for "redoThes", coloured while the step is
// available and grey under the "grey" names; each picture is drawn once, on its first use.
const QPixmap& ThesWindow::historyPicture(const QString& name)
{
    static QHash<QString, QPixmap> pictures;
    if (const auto found = pictures.constFind(name); found != pictures.constEnd())
        return *found;
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    if (name.startsWith(QLatin1String("redo")))
        g.setTransform(QTransform(-1, 0, 0, 1, 24, 0));
    const QColor colour = name.endsWith(QLatin1String("grey")) ? QColor(170, 170, 170) : QColor(0, 117, 215);
    g.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // starts at the top (90) and runs 200 degrees clockwise, ending at -110, just left of the
    // bottom.
    g.drawArc(QRectF(6, 7, 13, 11), 90 * 16, -200 * 16);
    g.setBrush(colour);
    g.setPen(Qt::NoPen);
    g.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(11, 3.5), QPointF(11, 12.5)}));
    // The painter has to let go of the picture before it is copied into the hash.
    g.end();
    return *pictures.insert(name, picture);
}

// The order matters: the controls are placed in mContent, which Layout() creates, and the handlers
// connect to controls that must already exist.
ThesWindow::ThesWindow() : UndoWindow(0)
{
    Layout();
    CreateControls();
    bindHandlers();
    FloatingPalettes::join(this);
}

// The controls outlive this part of the window: none of their last signals may reach it.
ThesWindow::~ThesWindow()
{
    // place() makes each control a direct child of mContent, so this loop reaches them all.
    for (QObject* control : mContent->children())
        control->disconnect(this);
    // The paint handlers are plain callbacks that capture this window, not signal connections, so
    // disconnect() does not remove them.
    synonymList->CellBackgroundPaintHandler = nullptr;
    synonymList->CellTextPaintHandler = nullptr;
}

ThesWindow& ThesWindow::instance()
{
    auto& window = openInstance<ThesWindow>();
    // The flag is set before Event_Open() runs, so an instance() call made during opening finds it
    // set and returns the same window.
    if (!std::exchange(window.mOpenRun, true)) {
        DialogEditActions::install(window);
        window.Event_Open();
    }
    return window;
}

bool ThesWindow::isOpen()
{
    // An ended window exists until it is released, so existence alone does not mean open.
    return ImplicitInstance<ThesWindow>::exists() && !ImplicitInstance<ThesWindow>::get().mClosed;
}

void ThesWindow::Layout()
{
    setWindowTitle(QStringLiteral("Thesaurus"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    FloatingWindow::attach(*this);
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("content"));
    setCentralWidget(mContent);
    // The controls have fixed coordinates and no layout manages them, so the window must not be
    // resized.
    setFixedSize(contentWidth, contentHeight);
}

void ThesWindow::CreateControls()
{
    // Setting the parent also hands over ownership: the controls created with new below are
    // deleted together with mContent. The rectangles are in mContent's coordinates.
    const auto place = [this](QWidget* control, const char* name, const QRect& rect) {
        control->setParent(mContent);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(rect);
    };
    const auto field = [&](const char* name, const QRect& rect, const FieldSettings& settings) {
        auto* made = new CanvasField;
        place(made, name, rect);
        applyFieldSettings(*made, settings);
        made->setFocusPolicy(Qt::StrongFocus);
        // Sends the field's events through guardedEventFilter(), which takes the wheel away from
        // it.
        made->installEventFilter(this);
        FieldEditCommands::route(*made);
        // The field pointer is captured by value, since the local variable is gone by the time the
        // command runs.
        CommandRouter::registerHandler(made, MenuBar1::enableCommand(), [made] {
            made->Event_EnableMenuItems();
            return false;
        });
        return made;
    };
    findField = field("findField", {12, 14, 371, 24}, findSettings());
    infoField = field("infoField", {12, 57, 371, 258}, entrySettings());
    infoField->input().selectClickable = true;
    infoScrollbar = new VerticalScrollbar;
    // Sits flush against the entry text: 12 + 371 = 383, with the same top and height. Moving or
    // resizing infoField means changing this as well.
    place(infoScrollbar, "infoScrollbar", {383, 57, 16, 258});
    infoScrollbar->setRange(0, 100);
    infoScrollbar->setSingleStep(1);
    infoScrollbar->setPageStep(20);
    infoScrollbar->myCanvas = infoField;
    // The link is needed in both directions: the bar knows its canvas from the line above, and the
    // wheel handler scrolls only if the viewport knows its bar.
    infoField->viewport().setVerticalScrollbar(infoScrollbar);
    synonymList = new Listbox;
    place(synonymList, "synonymList", {411, 57, 125, 258});
    synonymList->setTextFont(QStringLiteral("System"));
    synonymList->setTextSize(12);
    synonymList->header()->setStretchLastSection(true);
    synonymList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    synonymList->setSelectionMode(QAbstractItemView::SingleSelection);
    const auto button = [&](const char* name, const QRect& rect, const char* caption) {
        auto* made = new QPushButton(QString::fromUtf8(caption));
        place(made, name, rect);
        made->setFont(systemFont(13));
        made->setAutoDefault(false);
        return made;
    };
    findButton = button("findButton", {456, 15, 80, 20}, "&Look Up");
    findButton->setDefault(true);
    findButton->setEnabled(false);
    const auto history = [&](const char* name, const QRect& rect, const char* tip, const char* picture) {
        auto* made = new QToolButton;
        place(made, name, rect);
        made->setAutoRaise(true);
        made->setIcon(historyPicture(QLatin1String(picture)));
        made->setIconSize(QSize(24, 24));
        made->setToolTip(QString::fromUtf8(tip));
        // A click on undo or redo leaves the keyboard focus where it was, for instance in the find
        // field.
        made->setFocusPolicy(Qt::NoFocus);
        made->setEnabled(false);
        return made;
    };
    UndoTB = history("UndoTB", {391, 14, 24, 24}, "Undo", "undoThesgrey");
    RedoTB = history("RedoTB", {421, 14, 24, 24}, "Redo", "redoThesgrey");
    replaceButton = button("replaceButton", {468, 329, 68, 20}, "&Replace");
    replaceButton->setEnabled(false);
    closePushButton = button("closePushButton", {388, 329, 68, 20}, "&Close");
    senses = new QLabel;
    place(senses, "senses", {12, 329, 240, 20});
    // The text is shown literally; markup characters in it are not interpreted.
    senses->setTextFormat(Qt::PlainText);
    senses->setFont(systemFont(12));
}

void ThesWindow::bindHandlers()
{
    // Commands that may show a note or close the window run once the click or key is over.
    const auto later = [this](void (ThesWindow::*action)()) {
        return [this, action] {
            // The call is bound to this window as its context, so Qt discards it if the window is
            // destroyed before the event loop gets to it.
            QMetaObject::invokeMethod(
                this, [this, action] { (this->*action)(); }, Qt::QueuedConnection);
        };
    };
    connect(findField, &CanvasField::KeyDown, this, [this](const QString& key) { findField_KeyDown(key); });
    connect(findField, &CanvasField::TextChange, this, [this] { findField_TextChange(); });
    connect(findField, &CanvasField::UndoAction, this, [this] { findField_UndoAction(); });
    connect(infoField, &CanvasField::SingleClick, this, later(&ThesWindow::infoField_SingleClick));
    connect(infoField, &CanvasField::DoubleClickAction, this,
            later(&ThesWindow::infoField_DoubleClickAction));
    connect(synonymList, &Listbox::Change, this, [this] { synonymList_Change(); });
    connect(synonymList, &Listbox::DoubleClick, this, later(&ThesWindow::synonymList_DoubleClick));
    // Fills only the selected row. The row is compared with ListCount() first, so a row past the
    // end is never treated as selected.
    synonymList->CellBackgroundPaintHandler = [this](QPainter& g, int row, int) {
        if (row < synonymList->ListCount() && synonymList->ListIndex() == row)
            g.fillRect(g.window(), Qt::white);
        return true;
    };
    synonymList->CellTextPaintHandler = [this](QPainter& g, int row, int) {
        QFont font = g.font();
        // Bold is set both ways for each cell, so the selected row's weight does not carry over to
        // the next one painted.
        font.setBold(row < synonymList->ListCount() && synonymList->ListIndex() == row);
        g.setFont(font);
        g.setPen(Qt::black);
        return false;
    };
    connect(findButton, &QPushButton::clicked, this, later(&ThesWindow::findButton_Action));
    connect(UndoTB, &QToolButton::clicked, this, [this] { uMgr->Undo(); });
    connect(RedoTB, &QToolButton::clicked, this, [this] { uMgr->Redo(); });
    connect(replaceButton, &QPushButton::clicked, this, later(&ThesWindow::replaceButton_Action));
    connect(closePushButton, &QPushButton::clicked, this, [this] { close(); });
    // Escape goes through the button, so it closes the window by the same path as a click.
    DialogKeys::onEscape(*this, [this] { closePushButton->click(); });
    connect(this, &UndoWindow::Changed, this, [this] { Event_Changed(); });
}

void ThesWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    Methods::thesOpen = true;
    // Without a word the window opens with its fields as they were built, and no lookup is made.
    if (!Methods::thesWord.isEmpty())
        showWord(Methods::thesWord);
}

void ThesWindow::showWord(const QString& word)
{
    findField->setText(word, false);
    findField->setSelection(1, int(findField->Text().size()), true);
    // Looks up the text as the field holds it, which can differ from the word passed in, given the
    // field's limit of 50 characters. The word stays selected, so typing replaces it.
    lookUp(findField->Text());
    findField->setFocus();
}

void ThesWindow::Event_Close()
{
    // Forgets the word remembered in the field being worked on, so its position and length do not
    // outlast the thesaurus. There may be no such field.
    if (CanvasField* target = Methods::SearchField) {
        target->spelling().spellSelStart = 0;
        target->spelling().spellLength = 0;
        target->spelling().spellWord.clear();
    }
    Methods::thesOpen = false;
    // This window is among the palettes until it is destroyed: endWindow hides it after this.
    Methods::showFloating();
}

void ThesWindow::endWindow()
{
    // A second request to close returns here, so the palettes are restored and the window released
    // a single time.
    if (std::exchange(mClosed, true))
        return;
    Event_Close();
    // Has to follow Event_Close(), because showFloating() there can show this window again along
    // with the other palettes.
    hide();
    releaseLater(this);
}

// The window takes the wheel before its text fields.
bool ThesWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    // Only wheel events over a text field are diverted; returning true keeps the field from
    // scrolling itself as well. The rest goes to the base class.
    if (event->type() == QEvent::Wheel && qobject_cast<CanvasField*>(watched)) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return UndoWindow::guardedEventFilter(watched, event);
}

// The wheel belongs to the window: the entry text scrolls by it.
void ThesWindow::wheelEvent(QWheelEvent* event)
{
    withTrail("ThesWindow.MouseWheel", [&] {
        if (infoField->viewport().myVerticalScrollbar())
            infoField->verticalScroll(wheelSteps.take(*event).y());
        // Accepted even when nothing scrolled, so the event does not travel on to a parent widget.
        event->accept();
    });
}
