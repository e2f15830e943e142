#include "editor/contextmenu/ContextMenuPresenter.h"

#include "platform/FailureBoundary.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>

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
}

class QMenuPresenter : public ContextMenuPresenter
{
public:
    void popUp(const ContextMenuItem& menu, QWidget& owner, Chosen chosen) override
    {
        auto* popup = new QMenu(&owner); // owned by the field; gone once it closes
        popup->setAttribute(Qt::WA_DeleteOnClose);
        addItems(*popup, menu.children, [chosen = std::move(chosen)](const ContextMenuItem& item) {
            FailureBoundary::run([&] { chosen(item); });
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
