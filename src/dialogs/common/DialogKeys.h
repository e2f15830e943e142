#pragma once

#include "dialogs/common/ListEscape.h"
#include "platform/FailureBoundary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include <functional>
#include <utility>

namespace DialogKeys {

// Return or Enter that a focused push button left alone presses that button: a window's default button
// answers Return only where the keyboard is on no button. Answers whether it pressed one.
inline bool pressFocusedButton(const QKeyEvent& event, const QWidget& window)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!focused || focused->window() != &window || !focused->isEnabled())
        return false;
    focused->click();
    return true;
}

// A dialog's keys that no control took: Escape presses Cancel, Return or Enter the focused push button,
// else OK. Answers whether the key was one of them, so the caller passes every other key on.
inline bool pressDefaultButton(const QKeyEvent& event, QAbstractButton& ok, QAbstractButton& cancel)
{
    if (pressFocusedButton(event, *ok.window()))
        return true;
    switch (event.key()) {
    case Qt::Key_Escape:
        cancel.click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ok.click();
        return true;
    default:
        return false;
    }
}

// Escape answered by the window before the focused control sees the key: a text field takes every key
// it is given, Escape included, and a window a person cannot leave from the keyboard is a trap on a
// desktop that draws no title bar. An open drop-down list keeps its own Escape.
inline void onEscape(QWidget& window, std::function<void()> answer)
{
    ListEscape::install();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, FailureBoundary::slot(std::move(answer)));
}

// The next tab that can be shown, a step of 1 or -1 away round the ends; the current one when there is none.
inline int nextEnabledPage(const QTabWidget& pages, int step)
{
    const int count = pages.count();
    int page = pages.currentIndex();
    for (int tried = 1; tried < count; ++tried) {
        page = (page + step + count) % count;
        if (pages.isTabEnabled(page))
            return page;
    }
    return pages.currentIndex();
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the keyboard is in the window, past a tab that cannot
// be shown as the tab widget's own keys do: a drop-down box takes the tab character of Ctrl+Tab as a letter
// to look for, and a control outside the pages (the window's buttons) passes the key to the window, so the
// key would never reach the tab widget.
inline void turnPagesWithCtrlTab(QWidget& window, QTabWidget& pages)
{
    const std::pair<QKeySequence, int> turns[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}};
    for (const auto& [keys, step] : turns) {
        auto* shortcut = new QShortcut(keys, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         FailureBoundary::slot(
                             [&pages, step = step] { pages.setCurrentIndex(nextEnabledPage(pages, step)); }));
    }
}

// A tab bar that Tab lands on keeps the keyboard, so its pages turn with the arrows and Tab goes on through
// the window; a window that hands the tab bar's focus on to a page's field does so only for a click or the
// window's activation.
inline bool cameByTab(const QEvent& focusIn)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(focusIn).reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

} // namespace DialogKeys
