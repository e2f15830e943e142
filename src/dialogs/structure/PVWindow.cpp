/*
 * Edits a copy of the main window's structure, with sections in one list and sub-sections in the
 * other. The constructor makes the controls, binds their handlers, opens them and then runs
 * Event_Open, which snapshots the store as text and, when Methods::editPV is set, copies its
 * sections and selects the matching rows. OK renders the copy in the same text form and writes it
 * to the store if it differs from the snapshot. Methods::PVUserView decides whether changes can be
 * applied at all.
 */
#include "dialogs/structure/PVWindow.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsWindows.h"
#include "app/ReleaseLater.h"
#include "controls/SelectColorBevel.h"
#include "controls/picCanvas.h"
#include "dialogs/structure/MethodsStructure.h"
#include "dialogs/structure/PopupMenuButton.h"
#include "dialogs/structure/StructureColumns.h"
#include "dialogs/structure/StructureList.h"
#include "dialogs/structure/UpDownArrows.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldEditCommands.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/CommandRouter.h"
#include "platform/DetachControls.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/ImplicitInstance.h"
#include "undo/MainWindowServices.h"
#include "undo/UndoableListbox.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

using namespace StructureColumns;

namespace {

// Ends each cell in the text that contentsString builds; rowSeparator ends each row.
constexpr QChar nul(0);
const QString rowSeparator = QStringLiteral("$$\t$$");

// Gives the widget back with its own type, so it can be made, placed and assigned in one
// expression. A text size of 0 leaves the font alone; other sizes are in pixels.
template <class W> W* place(W* widget, const QRect& bounds, int textSize = 0)
{
    widget->setGeometry(bounds);
    if (textSize > 0) {
        QFont font = widget->font();
        font.setPixelSize(textSize);
        widget->setFont(font);
    }
    return widget;
}

QLabel* caption(QWidget* parent, const QString& text, const QRect& bounds)
{
    auto* label = place(new QLabel(text, parent), bounds, 12);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: black"));
    return label;
}

// The two fields differ in line mode, vertical centring and limit: the one-line field is centred
// and limited to 100, the multi-line one to 5000.
FieldSettings detailField(bool multiline)
{
    FieldSettings s;
    s.TextFont = QStringLiteral("Arial");
    s.TextSize = 12;
    s.Multiline = multiline;
    s.CenterVertical = !multiline;
    s.Limit = multiline ? 5000 : 100;
    s.Padding = 10;
    s.AcceptTabs = true;
    s.AllowSelection = s.AllowOverType = s.SmartReplace = s.Undoable = true;
    s.ContextMenu = s.UndoRedoMenu = s.EditMenu = true;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}

CanvasField* textField(QWidget* parent, const char* name, const QRect& bounds, bool multiline)
{
    auto* field = place(new CanvasField(parent), bounds);
    field->setObjectName(QLatin1String(name));
    applyFieldSettings(*field, detailField(multiline));
    FieldEditCommands::route(*field);
    return field;
}

PopupMenuButton* menuButton(QWidget* parent, const QString& text, const QRect& bounds, const QString& help)
{
    auto* button = place(new PopupMenuButton(text, parent), bounds, 12);
    button->setToolTip(help);
    return button;
}

} // namespace

PVWindow::PVWindow() : UndoWindow(0)
{
    setObjectName(QStringLiteral("PVWindow"));
    setWindowTitle(QStringLiteral("PowerView Structure"));
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close box
    // named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(594, 495);
    createControls();
    bindControls();
    AddMenuHandlers();
    // The controls open before the window does: the description field takes its scroll bar as it opens.
    mStructureListbox->Event_Open();
    mSubListbox->Event_Open();
    mLabelField->Event_Open();
    mInfoField->Event_Open();
    mStartCanvas->Event_Open();
    mMapCanvas->Event_Open();
    mEndCanvas->Event_Open();
    // Comes last: it fills the lists, selects rows or clears the fields, on controls that are
    // made, bound and open by now.
    Event_Open();
}

PVWindow::~PVWindow()
{
    // Qt deletes the child controls in the base class's destructor, after this class's part is
    // gone, while the handlers from bindControls still hold this window. They are detached here,
    // while the window is still whole.
    detachControls(*this);
}

PVWindow& PVWindow::instance()
{
    return openInstance<PVWindow>();
}

bool PVWindow::exists()
{
    return ImplicitInstance<PVWindow>::exists();
}

void PVWindow::createControls()
{
    auto* content = new QWidget(this);
    setCentralWidget(content);
    mStructureListbox =
        place(new StructureList(content, QStringLiteral("StructureListbox"), QStringLiteral("Section")),
              {12, 14, 238, 249});
    mStructureListbox->setToolTip(QStringLiteral("Drag 'n Drop Section to Reorder"));
    // The icon size and the text offset come from the same picture, so the text of column 0 starts
    // one picture width in and clears the icon.
    mStructureListbox->setIconSize(sectionsPicture().size());
    mStructureListbox->setColumnTextOffset(0, sectionsPicture().width());
    mSubListbox =
        place(new StructureList(content, QStringLiteral("SubListbox"), QStringLiteral("Sub-Section")),
              {12, 272, 238, 97});
    mSubListbox->setToolTip(QStringLiteral("Drag 'n Drop Sub-Section to Reorder"));
    mLabelField = textField(content, "LabelField", {262, 38, 292, 22}, false);
    mInfoField = textField(content, "InfoField", {262, 93, 303, 170}, true);
    // Sits flush with the description field: 262 + 303 = 565, with the same top and height. The
    // arrows stand beside their canvases in the same way, at 262 + 306 = 568.
    mInfoScrollbar = place(new VerticalScrollbar(content), {565, 93, 16, 170});
    mInfoScrollbar->setRange(0, 100);
    mInfoScrollbar->setPageStep(20);
    mStartCanvas = place(new picCanvas(content), {262, 294, 306, 22});
    mMapCanvas = place(new picCanvas(content), {12, 380, 570, 65});
    mOKButton = place(new QPushButton(QStringLiteral("&OK"), content), {513, 461, 68, 20}, 13);
    mCancelButton = place(new QPushButton(QStringLiteral("&Cancel"), content), {433, 461, 68, 20}, 13);
    mStaticText1 = caption(content, QStringLiteral("Section Label:"), {262, 14, 100, 20});
    mStaticText2 = caption(content, QStringLiteral("Section Description:"), {262, 69, 167, 20});
    mStaticText3 = caption(content, QStringLiteral("Section Start:"), {262, 270, 196, 20});
    mAddButton = menuButton(content, QStringLiteral("Add"), {12, 457, 60, 24},
                            QStringLiteral("Add Section or Sub-Section"));
    mDeleteButton = menuButton(content, QStringLiteral("Delete"), {80, 457, 65, 24},
                               QStringLiteral("Delete Section or Sub-Section"));
    // Delete, both pairs of arrows and the colour button start disabled, as the lists are still
    // empty.
    mDeleteButton->setEnabled(false);
    mStaticText5 = caption(content, QStringLiteral("Section End:"), {262, 323, 196, 20});
    mEndCanvas = place(new picCanvas(content), {262, 347, 306, 22});
    mStartArrows = place(new UpDownArrows(content), {568, 293, 13, 23});
    mStartArrows->setEnabled(false);
    mEndArrows = place(new UpDownArrows(content), {568, 346, 13, 23});
    mEndArrows->setEnabled(false);
    mColorButton = place(new SelectColorBevel(content), {559, 37, 22, 22}, 12);
    mColorButton->setObjectName(QStringLiteral("colorButton"));
    mColorButton->setIconSize({14, 14});
    mColorButton->setFocusPolicy(Qt::NoFocus);
    mColorButton->setEnabled(false);
    mArrangeButton = menuButton(content, QStringLiteral("Arrange"), {153, 457, 75, 24},
                                QStringLiteral("Arrange Sections"));
    mOptionsButton =
        menuButton(content, QStringLiteral("Options"), {236, 457, 75, 24}, QStringLiteral("Options"));
    for (picCanvas* canvas : {mStartCanvas, mMapCanvas, mEndCanvas})
        canvas->setFocusPolicy(Qt::NoFocus);
    // Keyboard order: the lists, then the two fields; the rest never take the focus from them.
    setTabOrder(mStructureListbox, mSubListbox);
    setTabOrder(mSubListbox, mLabelField);
    setTabOrder(mLabelField, mInfoField);
}

void PVWindow::bindControls()
{
    using FailureBoundary::slot;
    // Binds one list's two painters. The member pointers are captured by value because the list
    // calls the handlers long after this function has returned.
    const auto paint = [this](StructureList* list, auto text, auto background) {
        list->CellTextPaintHandler = [this, text](QPainter& g, int row, int column) {
            return (this->*text)(g, row, column);
        };
        list->CellBackgroundPaintHandler = [this, background](QPainter& g, int row, int column) {
            return (this->*background)(g, row, column);
        };
    };
    paint(mStructureListbox, &PVWindow::StructureListbox_CellTextPaint,
          &PVWindow::StructureListbox_CellBackgroundPaint);
    // The header press is handled before the sort, and the list gets the sort's answer.
    mStructureListbox->SortColumnHandler = [this](int column) {
        StructureListbox_HeaderPressed(column);
        return StructureListbox_SortColumn(column);
    };
    mStructureListbox->DragReorderRowsHandler = [this](int position) {
        return StructureListbox_DragReorderRows(position);
    };
    connect(mStructureListbox, &Listbox::Change, this, slot(this, &PVWindow::StructureListbox_Change));
    mSubListbox->DragReorderRowsHandler = [this](int position) {
        return SubListbox_DragReorderRows(position);
    };
    paint(mSubListbox, &PVWindow::SubListbox_CellTextPaint, &PVWindow::SubListbox_CellBackgroundPaint);
    mSubListbox->SortColumnHandler = [this](int column) { return SubListbox_SortColumn(column); };
    connect(mSubListbox, &Listbox::Change, this, slot(this, &PVWindow::SubListbox_Change));

    connect(mLabelField, &CanvasField::GotFocus, this, slot(this, &PVWindow::LabelField_GotFocus));
    connect(mLabelField, &CanvasField::TextChange, this, slot(this, &PVWindow::LabelField_TextChange));
    // Undoing typing changes the text too, and the row must follow it.
    connect(mLabelField, &CanvasField::UndoAction, this, slot(this, &PVWindow::LabelField_TextChange));
    connect(mLabelField, &CanvasField::KeyDown, this, slot(this, &PVWindow::LabelField_KeyDown));
    connect(mInfoField, &CanvasField::GotFocus, this, slot(this, &PVWindow::InfoField_GotFocus));
    connect(mInfoField, &CanvasField::TextChange, this, slot(this, &PVWindow::InfoField_TextChange));
    connect(mInfoField, &CanvasField::UndoAction, this, slot(this, &PVWindow::InfoField_TextChange));
    connect(mInfoField, &CanvasField::KeyDown, this, slot(this, &PVWindow::InfoField_KeyDown));
    connect(mInfoField, &CanvasField::SetControls, this, slot(this, &PVWindow::InfoField_SetControls));
    // The lambdas take no argument, so the checked flag that clicked carries is dropped.
    connect(mOKButton, &QPushButton::clicked, this, slot([this] { OKButton_Action(); }));
    connect(mCancelButton, &QPushButton::clicked, this, slot([this] { CancelButton_Action(); }));
    connect(mAddButton, &PopupMenuButton::MouseDown, this, slot(this, &PVWindow::AddButton_MouseDown));
    connect(mAddButton, &PopupMenuButton::Action, this, slot(this, &PVWindow::AddButton_Action));
    connect(mDeleteButton, &PopupMenuButton::MouseDown, this, slot(this, &PVWindow::DeleteButton_MouseDown));
    connect(mDeleteButton, &PopupMenuButton::Action, this, slot(this, &PVWindow::DeleteButton_Action));
    connect(mStartArrows, &UpDownArrows::Up, this, slot(this, &PVWindow::startArrows_Up));
    connect(mStartArrows, &UpDownArrows::Down, this, slot(this, &PVWindow::startArrows_Down));
    connect(mEndArrows, &UpDownArrows::Up, this, slot(this, &PVWindow::endArrows_Up));
    connect(mEndArrows, &UpDownArrows::Down, this, slot(this, &PVWindow::endArrows_Down));
    connect(mColorButton, &SelectColorBevel::ColorChanged, this,
            slot(this, &PVWindow::colorButton_ColorChanged));
    connect(mColorButton, &SelectColorBevel::MouseEnter, this, slot(this, &PVWindow::colorButton_MouseEnter));
    connect(mArrangeButton, &PopupMenuButton::MouseDown, this,
            slot(this, &PVWindow::ArrangeButton_MouseDown));
    connect(mArrangeButton, &PopupMenuButton::Action, this, slot(this, &PVWindow::ArrangeButton_Action));
    connect(mOptionsButton, &PopupMenuButton::MouseDown, this,
            slot(this, &PVWindow::OptionsButton_MouseDown));
    connect(mOptionsButton, &PopupMenuButton::Action, this, slot(this, &PVWindow::OptionsButton_Action));
}

void PVWindow::AddMenuHandlers()
{
    const auto command = [this](QKeySequence::StandardKey keys, const char* name, std::function<void()> run) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only once its action belongs to a widget; with the window context it
        // then answers whichever control of this window has the focus.
        addAction(action);
        connect(action, &QAction::triggered, this, FailureBoundary::slot(std::move(run)));
    };
    // Undo and redo go to this window's own methods; the commands below are sent by name through
    // CommandRouter.
    command(QKeySequence::Undo, "EditUndo", [this] { EditUndo(); });
    command(QKeySequence::Redo, "EditRedo", [this] { EditRedo(); });
    const std::pair<QKeySequence::StandardKey, const char*> fieldCommands[] = {
        {QKeySequence::Cut, "EditCut"},          {QKeySequence::Copy, "EditCopy"},
        {QKeySequence::Paste, "EditPaste"},      {QKeySequence::SelectAll, "EditSelectAll"},
        {QKeySequence::UnknownKey, "EditClear"},
    };
    // The name is copied into the lambda, which outlives the loop.
    for (const auto& [keys, name] : fieldCommands)
        command(keys, name, [name = QString::fromLatin1(name)] { CommandRouter::dispatch(name); });
}

// ---- opening ----

void PVWindow::Event_Open()
{
    // As a reference the window has nothing to apply: OK is both disabled and hidden,
    // keyPressEvent then passes Enter on, and OKButton_Action returns at once.
    if (!Methods::PVUserView) {
        setWindowTitle(QStringLiteral("PowerView Reference Structure"));
        mCancelButton->setText(QStringLiteral("&Close"));
        mOKButton->setEnabled(false);
        mOKButton->setVisible(false);
    }
    // Taken whether or not the store is copied. With editPV false the lists start empty while the
    // snapshot still holds the store, so OK compares what was entered with the structure it would
    // replace.
    getStartData();
    targetListbox = mStructureListbox;
    lastSetIndex = -1;
    CanvasFieldGlobals::ACOff();
    // Close shows them again.
    Methods::hideFloating();
    if (!Methods::editPV) {
        clearFields();
        return;
    }
    // The rows have to exist before selectOpeningRows can select among them.
    copyStore();
    selectOpeningRows();
}

void PVWindow::copyStore()
{
    const UndoableListbox& store = *OutlineWindow::instance().PVListbox;
    for (int row = 0; row < store.ListCount(); ++row) {
        // A filled offset cell marks a point row. Those are skipped, and each section brings its
        // own points column instead.
        if (!store.Cell(row, storeOffset).isEmpty())
            continue;
        mStructureListbox->AddRow(store.Cell(row, name));
        // AddRow sets the name alone; the other columns go to the row just added, the last one.
        const int added = mStructureListbox->ListCount() - 1;
        for (int column : {length, description, colour, points})
            mStructureListbox->setCell(added, column, store.Cell(row, column));
    }
}

// The store's selected row names the section to select, and a point row the point among its section's.
void PVWindow::selectOpeningRows()
{
    const UndoableListbox& store = *OutlineWindow::instance().PVListbox;
    const int selected = store.ListIndex();
    int section = -1;
    int counter = 0;
    if (selected >= 0 && selected < store.ListCount() && !store.Cell(selected, storeOffset).isEmpty()) {
        // Counts the rows from the selected point up to its section, starting at 1. With a section
        // in row 0 and points in rows 1 and 2, selecting row 2 ends with a counter of 3, and 3 - 2
        // = 1 is the second point's index. Selecting the section itself leaves the counter at 0,
        // so no point is chosen.
        counter = 1;
        for (int row = selected; row >= 0; --row) {
            if (store.Cell(row, storeOffset).isEmpty()) {
                // The section's stored position serves as its index in the section list, where no
                // point rows come between.
                section = number(store.Cell(row, storePosition));
                break;
            }
            ++counter;
        }
    } else if (selected >= 0 && selected < store.ListCount()) {
        section = number(store.Cell(selected, storePosition));
    }
    const int sections = mStructureListbox->ListCount();
    // With no section found the first one is selected; a position past the end of the list selects
    // nothing.
    if (section == -1 && sections > 0)
        mStructureListbox->setListIndex(0);
    else if (section >= 0 && section <= sections - 1)
        mStructureListbox->setListIndex(section);
    // Checked after the section is selected, because the sub-list's row count is what bounds the
    // point's index. The index counter - 2 is below the count exactly when the count is at least
    // counter - 1.
    if (counter >= 1 && mSubListbox->ListCount() >= counter - 1 && counter - 2 >= 0)
        mSubListbox->setListIndex(counter - 2);
}

// ---- the contents string ----

QString PVWindow::contentsString(const QStringList& names, const QStringList& lengths,
                                 const QStringList& notes, const QStringList& colours,
                                 const QStringList& points) const
{
    // Both the store and the window's copy are rendered here, so equal sections give equal text.
    // Each row has nine cells, the unused ones empty, and the eighth is the row's index: the
    // second section has "1" there, whatever position the store held. All five lists must be as
    // long as `names`; with no sections the text is empty.
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (const QString& cell : {names[i], QString(), lengths[i], notes[i], colours[i], points[i],
                                    QString(), QString::number(i), QString()})
            text += cell + nul;
        text += rowSeparator;
    }
    return text;
}

void PVWindow::getStartData()
{
    withTrail("PVWindow.getStartData", [&] {
        const UndoableListbox& store = *OutlineWindow::instance().PVListbox;
        QStringList names, lengths, notes, colours, pointTexts;
        for (int row = 0; row < store.ListCount(); ++row) {
            // Skips point rows just as copyStore does, so the snapshot and an untouched copy list
            // the same sections.
            if (!store.Cell(row, storeOffset).isEmpty())
                continue;
            names << store.Cell(row, name);
            lengths << store.Cell(row, length);
            notes << store.Cell(row, description);
            colours << store.Cell(row, colour);
            pointTexts << store.Cell(row, points);
        }
        startData += contentsString(names, lengths, notes, colours, pointTexts);
    });
}

QString PVWindow::structureContents() const
{
    // Reads the same five columns as getStartData, but needs no row test, as copyStore brings in
    // section rows alone.
    QStringList names, lengths, notes, colours, pointTexts;
    for (int row = 0; row < mStructureListbox->ListCount(); ++row) {
        names << mStructureListbox->Cell(row, name);
        lengths << mStructureListbox->Cell(row, length);
        notes << mStructureListbox->Cell(row, description);
        colours << mStructureListbox->Cell(row, colour);
        pointTexts << mStructureListbox->Cell(row, points);
    }
    return contentsString(names, lengths, notes, colours, pointTexts);
}

// ---- applying and closing ----

void PVWindow::OKButton_Action()
{
    if (!Methods::PVUserView)
        return;
    // Comes before structureContents, which reads the section list and not the sub-list.
    savePoints();
    Methods::editPV = false;
    const QString contents = structureContents();
    // Without a change the project is not marked as modified and the store is left as it is.
    if (contents != startData) {
        Methods::ProjectModified = true;
        OutlineWindow& main = OutlineWindow::instance();
        // The new contents go in first; updatePV and the two colour calls then work from the
        // changed store.
        main.PVListbox->uChangeContents(contents, QStringLiteral("Edit PowerView Structure"));
        Methods::updatePV(*main.PVListbox);
        MainWindowServices::current().setPVCanvasColors();
        MainWindowServices::current().setCardCanvasColors();
    }
    close();
}

void PVWindow::CancelButton_Action()
{
    // The flag is global, so it is cleared here; a later opening starts with empty lists unless it
    // is set again.
    Methods::editPV = false;
    close();
}

void PVWindow::Close()
{
    // A second call finds the flag set and returns, so the floating windows are shown and the
    // release is asked for once.
    if (std::exchange(mClosed, true))
        return;
    // The close box discards the copy as Cancel does.
    Methods::editPV = false;
    Methods::showFloating();
    // Hidden at once, as the release itself comes later.
    hide();
    releaseLater(this);
}

void PVWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        CancelButton_Action();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A hidden or disabled OK button leaves Enter to the base class.
        if (mOKButton->isVisible() && mOKButton->isEnabled()) {
            OKButton_Action();
            return;
        }
        break;
    default:
        break;
    }
    UndoWindow::keyPressEvent(event);
}

// ---- the wheel ----

void PVWindow::wheelEvent(QWheelEvent* event)
{
    const QPoint steps = wheelSteps.take(*event);
    Event_MouseWheel(int(event->position().x()), int(event->position().y()), steps.x(), steps.y());
    // Accepted whatever the handler did, so the turn does not travel on to a parent widget.
    event->accept();
}

bool PVWindow::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    Q_UNUSED(deltaX);
    return withTrail("PVWindow.MouseWheel", [&] {
        CanvasField& field = requireObject(mInfoField, "InfoField");
        // The pointer's position plays no part: a turn that reaches the window scrolls the
        // description, provided its field has a scroll bar attached. Without one nothing moves,
        // and the answer is still true.
        if (field.viewport().myVerticalScrollbar())
            field.verticalScroll(deltaY);
        return true;
    });
}
