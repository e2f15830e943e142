#include "controls/KTBWindow.h"

#include "controls/KillerToolBar.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int rowHeight = 20;

template <class T> T* makeControl(QWidget* parent, const char* name, const QRect& rect)
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    return control;
}

// The entry's small icon, transparent where its small mask says so.
QImage rowPicture(const KTBList& entry)
{
    if (!entry.Icon16)
        return {};
    QImage shown = entry.Icon16->image().convertToFormat(QImage::Format_ARGB32);
    if (entry.IconMask16 && entry.IconMask16->Width() == shown.width() &&
        entry.IconMask16->Height() == shown.height()) {
        const QImage& mask = entry.IconMask16->image();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                shown.setPixel(
                    x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 255 - qGray(mask.pixel(x, y))));
            }
    }
    return shown;
}

} // namespace

KTBWindow::KTBWindow(QWidget* parent) : FailureGuarded(parent)
{
    Layout();
    _CreateControls0();
}

KTBWindow::~KTBWindow() = default;

void KTBWindow::Layout()
{
    setWindowTitle(QStringLiteral("Customize..."));
    setFixedSize(560, 328);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
}

void KTBWindow::_CreateControls0()
{
    BtnOK = makeControl<QPushButton>(this, "BtnOK", {470, 288, 70, 20});
    BtnOK->setText(QStringLiteral("OK"));
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &KTBWindow::BtnOK_Action);

    ListUsed = makeControl<Listbox>(this, "ListUsed", {340, 33, 200, 200});
    connect(ListUsed, &Listbox::Open, this, &KTBWindow::ListUsed_Open);
    connect(ListUsed, &Listbox::Change, this, &KTBWindow::ListUsed_Change);

    Txt1 = makeControl<QLabel>(this, "Txt1", {20, 14, 200, 20});
    Txt2 = makeControl<QLabel>(this, "Txt2", {340, 14, 200, 20});

    ToolBarStyle = makeControl<QComboBox>(this, "ToolBarStyle", {311, 245, 229, 20});
    connect(ToolBarStyle, &QComboBox::currentIndexChanged, this, &KTBWindow::ToolBarStyle_Change);

    Txt3 = makeControl<QLabel>(this, "Txt3", {138, 246, 161, 20});
    Txt3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto actionButton = [this](const char* name, const QRect& rect, void (KTBWindow::*handler)(),
                                     bool enabled) {
        auto* button = makeControl<QPushButton>(this, name, rect);
        button->setAutoDefault(false);
        button->setEnabled(enabled);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    BtnAdd = actionButton("BtnAdd", {232, 65, 96, 20}, &KTBWindow::BtnAdd_Action, false);
    BtnRemove = actionButton("BtnRemove", {232, 98, 96, 20}, &KTBWindow::BtnRemove_Action, false);
    BtnMoveUp = actionButton("BtnMoveUp", {232, 150, 96, 20}, &KTBWindow::BtnMoveUp_Action, false);
    BtnMoveDown = actionButton("BtnMoveDown", {232, 182, 96, 20}, &KTBWindow::BtnMoveDown_Action, false);
    BtnCancel = actionButton("BtnCancel", {388, 288, 70, 20}, &KTBWindow::BtnCancel_Action, true);
    BtnReset = actionButton("BtnReset", {20, 288, 127, 20}, &KTBWindow::BtnReset_Action, true);

    ListAvail = makeControl<Listbox>(this, "ListAvail", {20, 33, 200, 200});
    connect(ListAvail, &Listbox::Open, this, &KTBWindow::ListAvail_Open);
    connect(ListAvail, &Listbox::Change, this, &KTBWindow::ListAvail_Change);

    // The keyboard order is the creation order.
    const QList<QWidget*> order = {BtnOK,     ListUsed,    ToolBarStyle, BtnAdd,   BtnRemove,
                                   BtnMoveUp, BtnMoveDown, BtnCancel,    BtnReset, ListAvail};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    ListUsed->Event_Open();
    ListAvail->Event_Open();
}

KTBWindow* KTBWindow::openFor(KillerToolBar& owner, const QString& title, const QStringList& styleRows,
                              int selectedRow)
{
    auto* dialog = new KTBWindow(owner.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->Owner = &owner;
    {
        // The rows and the selection show the style the toolbar already has: nothing to apply.
        const QSignalBlocker quiet(dialog->ToolBarStyle);
        dialog->ToolBarStyle->addItems(styleRows);
        dialog->ToolBarStyle->setCurrentIndex(selectedRow);
    }
    dialog->Initialize();
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    return dialog;
}

KillerToolBar& KTBWindow::owner() const
{
    return requireObject(Owner.data(), "KTBWindow.Owner");
}

int KTBWindow::rowTag(const Listbox& list, int row) const
{
    return list.CellTag(row, 0).toInt();
}

void KTBWindow::Initialize()
{
    Txt1->setText(QStringLiteral("Available toolbar buttons:"));
    Txt2->setText(QStringLiteral("Current toolbar buttons:"));
    Txt3->setText(QStringLiteral("View as:"));
    BtnAdd->setText(QStringLiteral("Add") + QStringLiteral(" \u2192"));
    BtnRemove->setText(QStringLiteral("\u2190 ") + QStringLiteral("Remove"));
    BtnMoveUp->setText(QStringLiteral("Move Up"));
    BtnMoveDown->setText(QStringLiteral("Move Down"));
    BtnReset->setText(QStringLiteral("Reset Defaults"));
    BtnCancel->setText(QStringLiteral("Cancel"));
    BtnOK->setText(QStringLiteral("OK"));
    ButtonsCancel = owner().ButtonsAvail;
    StyleCancel = ToolBarStyle->currentIndex();
    ReorderButtons();
}

void KTBWindow::ReorderButtons()
{
    KillerToolBar& bar = owner();
    ListAvail->DeleteAllRows();
    ListUsed->DeleteAllRows();
    for (const KTBList& entry : bar.ButtonsAvail) {
        Listbox& list = entry.Visible ? *ListUsed : *ListAvail;
        list.AddRow(entry.Caption);
        const int row = list.ListCount() - 1;
        list.setCellTag(row, 0, entry.Index);
        list.setRowPicture(row, rowPicture(entry));
    }
    bar.Update();
    bar.refreshToolbar();
}

void KTBWindow::ListAvail_Open()
{
    ListAvail->setDefaultRowHeight(rowHeight);
}

void KTBWindow::ListUsed_Open()
{
    ListUsed->setDefaultRowHeight(rowHeight);
}

void KTBWindow::ListAvail_Change()
{
    BtnAdd->setEnabled(ListAvail->ListCount() > 0 && ListAvail->ListIndex() != -1);
}

void KTBWindow::ListUsed_Change()
{
    const int count = ListUsed->ListCount();
    const int selected = ListUsed->ListIndex();
    BtnRemove->setEnabled(count > 0 && selected != -1);
    BtnMoveUp->setEnabled(count > 0 && selected > 0);
    BtnMoveDown->setEnabled(selected != -1 && selected < count - 1);
}

void KTBWindow::BtnAdd_Action()
{
    const int tag = rowTag(*ListAvail, ListAvail->ListIndex());
    for (KTBList& entry : owner().ButtonsAvail)
        if (entry.Index == tag)
            entry.Visible = true;
    ReorderButtons();
    if (ListAvail->ListCount() > 0)
        ListAvail->setListIndex(0);
    else
        BtnAdd->setEnabled(false);
}

void KTBWindow::BtnRemove_Action()
{
    const int row = ListUsed->ListIndex();
    const int tag = rowTag(*ListUsed, row);
    for (KTBList& entry : owner().ButtonsAvail)
        if (entry.Index == tag)
            entry.Visible = false;
    ReorderButtons();
    const int count = ListUsed->ListCount();
    if (count > 0)
        ListUsed->setListIndex(row == count ? row - 1 : row);
    else
        BtnRemove->setEnabled(false);
}

void KTBWindow::BtnMoveUp_Action()
{
    const int row = ListUsed->ListIndex();
    owner().ReplaceArrayItem(rowTag(*ListUsed, row), rowTag(*ListUsed, row - 1));
    owner().Update();
    ReorderButtons();
    ListUsed->setListIndex(row - 1);
}

void KTBWindow::BtnMoveDown_Action()
{
    const int row = ListUsed->ListIndex();
    owner().ReplaceArrayItem(rowTag(*ListUsed, row), rowTag(*ListUsed, row + 1));
    owner().Update();
    ReorderButtons();
    ListUsed->setListIndex(row + 1);
}

void KTBWindow::ToolBarStyle_Change()
{
    owner().SetToolbarStyle(ToolBarStyle->currentIndex());
}

void KTBWindow::BtnReset_Action()
{
    ResetDefaults();
}

void KTBWindow::ResetDefaults()
{
    KillerToolBar& bar = owner();
    const int last = static_cast<int>(bar.ButtonsAvail.size()) - 1;
    for (int position = 0; position <= last; ++position) {
        if (bar.ButtonsAvail[position].DefaultIndex == position) {
            bar.ButtonsAvail[position].Index = position;
        } else {
            const auto source =
                std::find_if(bar.ButtonsAvail.begin(), bar.ButtonsAvail.end(),
                             [position](const KTBList& entry) { return entry.DefaultIndex == position; });
            if (source != bar.ButtonsAvail.end())
                bar.ReplaceArrayItem(source->Index, position);
        }
        KTBList& placed = bar.ButtonsAvail[position];
        placed.Visible = placed.DefaultVisible;
    }
    bar.SetToolbarStyle(bar.DefaultStyle);
    {
        // The toolbar has the style already.
        const QSignalBlocker quiet(ToolBarStyle);
        ToolBarStyle->setCurrentIndex(bar.DefaultStyle);
    }
    ReorderButtons();
    bar.Update();
}

void KTBWindow::BtnCancel_Action()
{
    CancelChanges();
}

void KTBWindow::CancelChanges()
{
    KillerToolBar& bar = owner();
    // Copies again, so the snapshot stays whole for as long as the dialog lives.
    bar.ButtonsAvail = ButtonsCancel;
    bar.SetToolbarStyle(StyleCancel);
    bar.Update();
    bar.refreshToolbar();
    close();
}

void KTBWindow::BtnOK_Action()
{
    close();
}

void KTBWindow::ResizeButtons(int delta)
{
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->setGeometry(button->x(), button->y() - delta, button->width(), button->height() + delta);
}

void KTBWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
