/*
 * Carries two card options from the canvas to the controls and back. Event_Open reads the canvas,
 * OK writes to the canvas and the preferences, and Cancel writes nothing. Both buttons go through
 * close(), so closeEvent is where the floating windows return and the dialog's release is queued.
 */
#include "dialogs/cards/CardWindow.h"

#include "app/App.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

DragCanvas& cards()
{
    return *OutlineWindow::instance().stepCardsPanel().CardCanvas;
}

template <class W> W* place(W* control, int left, int top, int width, int height, int size)
{
    // The font size is in pixels like the geometry, so text keeps its proportion to the fixed 295
    // by 129 window.
    control->setGeometry(left, top, width, height);
    QFont font = control->font();
    font.setPixelSize(size);
    control->setFont(font);
    return control;
}

} // namespace

CardWindow::CardWindow()
{
    setWindowTitle(QStringLiteral("Step Cards"));
    setFixedSize(295, 129);
    setModal(true);
    CreateControls();
}

CardWindow& CardWindow::instance()
{
    return ImplicitInstance<CardWindow>::get();
}

void CardWindow::CreateControls()
{
    CardsAcrossMenu = place(new QComboBox(this), 126, 17, 55, 20, 12);
    for (int across = 1; across <= 10; ++across)
        CardsAcrossMenu->addItem(QString::number(across));
    StaticText1 = place(new QLabel(QStringLiteral("Cards Across:"), this), 20, 16, 100, 20, 12);
    PVCheckbox = place(new QCheckBox(QStringLiteral("Use PowerView Colors"), this), 20, 54, 184, 20, 12);
    OKButton = place(new QPushButton(QStringLiteral("&OK"), this), 207, 89, 68, 20, 13);
    CancelButton = place(new QPushButton(QStringLiteral("&Cancel"), this), 126, 89, 68, 20, 13);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
}

void CardWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    // The menu holds 1 to 10 in order, so an index is one less than its count: 4 cards across
    // selects index 3, and OK reads the text "4" back as 4.
    CardsAcrossMenu->setCurrentIndex(cards().cardsAcross - 1);
    PVCheckbox->setChecked(cards().showPVColor);
}

void CardWindow::OKButton_Action()
{
    DragCanvas& canvas = cards();
    const int across = CardsAcrossMenu->currentText().toInt();
    const bool colours = PVCheckbox->isChecked();
    // The comparison must come before the canvas takes the new values; afterwards nothing would
    // differ and the canvas would not be refreshed.
    const bool changed = canvas.cardsAcross != across || canvas.showPVColor != colours;
    canvas.cardsAcross = across;
    canvas.showPVColor = colours;
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutInteger(QStringLiteral("cardsAcross"), across);
    prefs.PutBoolean(QStringLiteral("showPVColors"), colours);
    if (changed)
        canvas.refreshCanvas();
    close();
}

void CardWindow::CancelButton_Action()
{
    close();
}

void CardWindow::closeEvent(QCloseEvent* event)
{
    // Answers the hideFloating of Event_Open, for OK and Cancel alike.
    Methods::showFloating();
    QDialog::closeEvent(event);
    // The next opening makes a fresh dialog, once this one's close is over.
    QMetaObject::invokeMethod(
        qApp, [] { ImplicitInstance<CardWindow>::release(); }, Qt::QueuedConnection);
}
