/*
 * Runs a button's popup menu and keeps its check mark. Entry i of menuRows describes action i of
 * the menu, so the two have to grow and be cleared together, separators included. A choice is
 * turned into its row number and handed to chooseRow through MenuCommand::runAfterClose.
 */
#include "controls/CustomBevelButton.h"
#include "platform/MenuCommand.h"

#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr QChar fieldSeparator(u'\0');

} // namespace

CustomBevelButton::CustomBevelButton(QWidget* parent) : FailureGuarded(parent), mMenu(new QMenu(this))
{
    setMenu(mMenu);
    setPopupMode(QToolButton::InstantPopup);
    connect(mMenu, &QMenu::triggered, this, [this](QAction* chosen) {
        const int row = static_cast<int>(mMenu->actions().indexOf(chosen));
        MenuCommand::runAfterClose(*this, [this, row] { chooseRow(row); });
    });
}

void CustomBevelButton::showEvent(QShowEvent* event)
{
    QToolButton::showEvent(event);
    Event_Open();
}

void CustomBevelButton::Event_Open()
{
    if (!std::exchange(mOpened, true))
        Q_EMIT Open();
}

void CustomBevelButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (MouseDownHandler && MouseDownHandler(at.x(), at.y())) {
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void CustomBevelButton::addMenu(const QString& text, const QString& alternateText, int checkable)
{
    // The record holds caption, alternate caption and checkable, in that order; setMenuText and
    // chooseRow read them back by position.
    menuRows << text + fieldSeparator + alternateText + fieldSeparator + QString::number(checkable);
    if (text == QLatin1String("-")) {
        mMenu->addSeparator();
        return;
    }
    mMenu->addAction(text)->setCheckable(true);
    // Marks the new row if its number was set before it existed.
    setMenuValue(mMenuValue);
}

void CustomBevelButton::resetMenu()
{
    menuRows.clear();
    CheckedMenu = -1;
    mMenu->clear();
    setMenuValue(-1);
}

void CustomBevelButton::setMenuText(int field)
{
    // An unknown row yields an empty caption here, which keeps the at() below within range.
    const QString caption = menuRows.value(SelectedMenu).split(fieldSeparator).value(field - 1);
    if (!caption.isEmpty())
        mMenu->actions().at(SelectedMenu)->setText(caption);
}

void CustomBevelButton::setMenuValue(int row)
{
    mMenuValue = row;
    const QList<QAction*> rows = mMenu->actions();
    // setChecked does not raise triggered, so this never leads back to chooseRow.
    for (int i = 0; i < rows.size(); ++i)
        rows.at(i)->setChecked(i == row);
}

void CustomBevelButton::chooseRow(int row)
{
    // Qt flips the mark of a chosen action by itself, action rows included, so it is set afresh.
    // With CheckedMenu at 1, choosing action row 3 moves the mark to 3 and then back to 1.
    setMenuValue(row);
    SelectedMenu = row;
    // A row without a record (none is added but through addMenu) counts as an action row.
    if (menuRows.value(row).split(fieldSeparator).value(2) == QLatin1String("1"))
        CheckedMenu = row;
    else
        setMenuValue(CheckedMenu);
    Q_EMIT Action();
}
