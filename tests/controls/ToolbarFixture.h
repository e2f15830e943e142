/*
 * Drives a KillerToolBar without depending on installed fonts or a real menu loop. FixedTextWidths
 * replaces the global text measures for its own lifetime, so captions get known widths.
 * ScriptedMenus stands in for the popup and answers through the callback before popup() returns.
 * The free functions send synthetic mouse events straight to a widget, and LabelsBar ties a bar, a
 * style and a menu script together for a test.
 */
#pragma once

#include "controls/ControlText.h"
#include "controls/KTBMenuPresenter.h"
#include "controls/KTBStylePlain.h"
#include "controls/KillerToolBar.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QCoreApplication>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

// Text widths fixed by the test: a table of texts, every other text 6 pixels a character. Lines are
// 14 pixels high with an ascent of 10.
class FixedTextWidths
{
public:
    // The installed measure reads mWidths on each call, so a test may change the table later. A
    // text not in the table, such as "Save", measures 4 x 6 = 24; the bold flag or whatever the
    // second argument carries is ignored.
    explicit FixedTextWidths(QMap<QString, double> widths = {}) : mWidths(std::move(widths))
    {
        ControlText::setMeasures(ControlText::Measures{
            [this](const QString& text, bool) { return mWidths.value(text, 6.0 * text.size()); }, 14, 10});
    }
    // The measures are global and their lambda points at this object, so they must be withdrawn
    // before it goes.
    ~FixedTextWidths() { ControlText::setMeasures(std::nullopt); }

    // A copy would leave the lambda bound to the first object while both destructors reset the
    // global measures.
    FixedTextWidths(const FixedTextWidths&) = delete;
    FixedTextWidths& operator=(const FixedTextWidths&) = delete;

    QMap<QString, double> mWidths;
};

// Chooses the menu item with the given tag, or dismisses the menu; remembers where menus opened.
class ScriptedMenus : public KTBMenuPresenter
{
public:
    void popup(QMenu& menu, const QPoint& at, std::function<void(QAction*)> done) override
    {
        points << at;
        shown << &menu;
        items.clear();
        for (const QAction* action : menu.actions())
            items << Item{action->text(), action->data().toString(), action->isChecked(),
                          action->isSeparator()};
        QAction* chosen = nullptr;
        // Walks submenus depth first and keeps the first match. An action that owns a submenu is
        // descended into and not itself chosen, even if its tag matches.
        const auto pick = [&](const QMenu& from, const auto& self) -> void {
            for (QAction* action : from.actions()) {
                if (action->menu())
                    self(*action->menu(), self);
                else if (!chooseTag.isNull() && action->data().toString() == chooseTag && !chosen)
                    chosen = action;
            }
        };
        pick(menu, pick);
        // Runs before popup() returns, with null when nothing matched, which stands for a
        // dismissed menu.
        done(chosen);
    }

    struct Item
    {
        QString text;
        QString tag;
        bool checked;
        bool separator;
    };

    QString chooseTag; // null: dismiss
    QList<QPoint> points;
    // Menus may be gone once closed: compare these, never read through them.
    QList<const QMenu*> shown;
    // The top-level items of the last menu shown.
    QList<Item> items;
};

inline std::shared_ptr<Picture> squareIcon(int size, const QColor& colour = Qt::blue)
{
    auto picture = std::make_shared<Picture>(size, size);
    picture->graphics().ForeColor = colour;
    picture->graphics().FillRect(0, 0, size, size);
    return picture;
}

inline void mouse(QWidget& widget, QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons held = Qt::NoButton)
{
    // The global position is derived from the local one, so code reading either sees the same
    // point.
    const QPointF at(x, y);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

inline void press(QWidget& widget, int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    // During a press the button counts as held too; release() passes no held buttons, as Qt
    // reports a real click.
    mouse(widget, QEvent::MouseButtonPress, x, y, button, button);
}

inline void drag(QWidget& widget, int x, int y)
{
    mouse(widget, QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton);
}

inline void hover(QWidget& widget, int x, int y)
{
    mouse(widget, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
}

inline void release(QWidget& widget, int x, int y)
{
    mouse(widget, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
}

// A horizontal toolbar in "Labels Only" whose buttons measure their caption width + 14.
struct LabelsBar
{
    explicit LabelsBar(int width, const QString& name = QStringLiteral("Test Toolbar"),
                       bool preference = true)
    {
        bar.Setup(name, 0, 0, width, 20, false, style, 4, preference, 16);
        bar.setMenuPresenter(menus);
    }

    void button(const QString& name, bool enabled = true, QMenu* menu = nullptr, bool sticky = false)
    {
        auto icon = squareIcon(16);
        bar.CreateButton(name, name, name + QStringLiteral(" help"), icon, icon, icon, icon, true, enabled,
                         menu, sticky);
    }

    // Declared before the bar, so the bar is destroyed first and both are still held while it
    // goes.
    std::shared_ptr<KTBStylePlain> style = std::make_shared<KTBStylePlain>();
    std::shared_ptr<ScriptedMenus> menus = std::make_shared<ScriptedMenus>();
    KillerToolBar bar;
};
