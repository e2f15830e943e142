#include "platform/CommandRouter.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include <map>
#include <memory>

namespace {

using Handlers = std::map<QString, CommandRouter::Handler>;

// Each control's handlers live in an object parented to it, so they go with the control.
class HandlerTable : public QObject
{
public:
    explicit HandlerTable(QWidget* control) : QObject(control) {}
    Handlers handlers;
};

HandlerTable* tableOf(const QWidget* control, bool create)
{
    if (!control)
        return nullptr;
    for (QObject* child : control->children())
        if (auto* table = dynamic_cast<HandlerTable*>(child))
            return table;
    return create ? new HandlerTable(const_cast<QWidget*>(control)) : nullptr;
}

} // namespace

namespace CommandRouter {

void registerHandler(QWidget* control, const QString& command, Handler handler)
{
    tableOf(control, true)->handlers[command] = std::move(handler);
}

bool hasHandler(const QWidget* control, const QString& command)
{
    const HandlerTable* table = tableOf(control, false);
    return table && table->handlers.count(command) > 0;
}

bool dispatchTo(QWidget* control, const QString& command)
{
    HandlerTable* table = tableOf(control, false);
    if (!table)
        return false;
    const auto at = table->handlers.find(command);
    if (at == table->handlers.end())
        return false;
    const Handler handler = at->second; // the handler may change the table
    return !handler();
}

bool dispatch(const QString& command)
{
    return dispatchTo(QApplication::focusWidget(), command);
}

} // namespace CommandRouter
