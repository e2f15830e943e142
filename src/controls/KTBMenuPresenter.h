#pragma once

#include <QPoint>

#include <functional>

class QAction;
class QMenu;

// Shows a toolbar's pop-up menus. The call returns at once; done runs once the menu has closed, with the
// chosen action or nullptr when the menu was dismissed. Tests put in a presenter that chooses or dismisses.
class KTBMenuPresenter
{
public:
    virtual ~KTBMenuPresenter() = default;

    virtual void popup(QMenu& menu, const QPoint& globalTopLeft, std::function<void(QAction*)> done) = 0;
};

// The desktop's pop-up menu, never run modally: a menu opened from a mouse press must not spin an event
// loop inside the press handler.
class QtMenuPresenter : public KTBMenuPresenter
{
public:
    void popup(QMenu& menu, const QPoint& globalTopLeft, std::function<void(QAction*)> done) override;
};
