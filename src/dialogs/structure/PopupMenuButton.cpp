#include "dialogs/structure/PopupMenuButton.h"

#include "platform/MenuCommand.h"

#include <QMenu>
#include <QMouseEvent>

PopupMenuButton::PopupMenuButton(const QString& caption, QWidget* parent)
    : FailureGuarded(parent), mMenu(new QMenu(this))
{
    setText(caption);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    connect(mMenu, &QMenu::triggered, this, [this](QAction* action) {
        const int position = static_cast<int>(mMenu->actions().indexOf(action));
        MenuCommand::runAfterClose(*this, [this, position] { choose(position); });
    });
}

QString PopupMenuButton::chosenText() const
{
    const QList<QAction*> entries = mMenu->actions();
    return MenuValue >= 0 && MenuValue < entries.size() ? entries[MenuValue]->text() : QString();
}

void PopupMenuButton::press()
{
    mMenu->clear();
    MenuValue = -1;
    Q_EMIT MouseDown();
    if (!mMenu->isEmpty())
        mMenu->popup(mapToGlobal(QPoint(0, height())));
}

void PopupMenuButton::choose(int position)
{
    if (position < 0 || position >= mMenu->actions().size() || mMenu->actions()[position]->isSeparator())
        return;
    MenuValue = position;
    Q_EMIT Action();
}

void PopupMenuButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QPushButton::mousePressEvent(event);
        return;
    }
    event->accept();
    press();
}
