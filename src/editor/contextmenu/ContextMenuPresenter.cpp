#include "editor/contextmenu/ContextMenuPresenter.h"

#include "platform/MenuCommand.h"
#include "platform/Mnemonics.h"

#include <QCursor>
#include <QMenu>

namespace {

// An item's text as a menu shows it: "&" is a plain character, not a mnemonic.
QString shown(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void addItems(QMenu& menu, const QList<ContextMenuItem>& items, const ContextMenuPresenter::Chosen& chosen)
{
    for (const ContextMenuItem& item : items) {
        if (item.Text == QLatin1String("-")) {
            menu.addSeparator();
        } else if (!item.children.isEmpty()) {
            QMenu* sub = menu.addMenu(shown(item.Text));
            sub->setEnabled(item.Enabled);
            addItems(*sub, item.children, chosen);
        } else {
            QAction* action = menu.addAction(shown(item.Text));
            action->setEnabled(item.Enabled);
            action->setCheckable(item.Checked);
            action->setChecked(item.Checked);
            QObject::connect(action, &QAction::triggered, &menu, [item, chosen] { chosen(item); });
        }
    }
    // The choice is handed over as its item, never by the text the key's marker went into.
    Mnemonics::give(menu.actions());
}

class QMenuPresenter : public ContextMenuPresenter
{
public:
    void popUp(const ContextMenuItem& menu, QWidget& owner, Chosen chosen) override
    {
        auto* popup = new QMenu(&owner); // owned by the field; gone once it closes
        popup->setAttribute(Qt::WA_DeleteOnClose);
        // The menu reports the choice from inside its own mouse or key handler, after it has closed and
        // asked for its deletion; the command waits until that handler has returned. The connection
        // dies with the menu, a child of the owner, so the owner outlives every call of it.
        addItems(*popup, menu.children, [&owner, chosen = std::move(chosen)](const ContextMenuItem& item) {
            MenuCommand::runAfterClose(owner, [chosen, item] { chosen(item); });
        });
        popup->popup(QCursor::pos());
    }
};

ContextMenuPresenter* installed = nullptr;

} // namespace

ContextMenuPresenter& ContextMenuPresenter::current()
{
    static QMenuPresenter menus;
    return installed ? *installed : menus;
}

void ContextMenuPresenter::install(ContextMenuPresenter* presenter)
{
    installed = presenter;
}
