#include "controls/KTBMenuPresenter.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <memory>

void QtMenuPresenter::popup(QMenu& menu, const QPoint& globalTopLeft, std::function<void(QAction*)> done)
{
    // A menu hides before it reports the chosen action, so the answer is given one turn of the event
    // loop after the menu has gone, when the choice (if any) is known.
    struct Closing
    {
        QPointer<QAction> chosen;
        QMetaObject::Connection triggered;
        QMetaObject::Connection hidden;
    };
    auto closing = std::make_shared<Closing>();
    closing->triggered = QObject::connect(&menu, &QMenu::triggered, &menu,
                                          [closing](QAction* action) { closing->chosen = action; });
    closing->hidden = QObject::connect(&menu, &QMenu::aboutToHide, &menu, [closing, done = std::move(done)] {
        QObject::disconnect(closing->hidden);
        QTimer::singleShot(0, [closing, done] {
            QObject::disconnect(closing->triggered);
            done(closing->chosen.data());
        });
    });
    menu.popup(globalTopLeft);
}
