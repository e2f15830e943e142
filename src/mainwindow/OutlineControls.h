#pragma once

#include "platform/ControlAnchors.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <initializer_list>
#include <vector>

class Canvas;
class CanvasField;
class QStackedWidget;
class Ruler;
struct FieldSettings;

// The main window's controls as its pages make them: each made under its page (0 for the content area
// itself), registered under its name (the ControlName property), placed at its design rectangle in
// content-area coordinates with its locks and keyboard order, and the events the window takes from it
// recorded. The window and each of its pages make their controls through the one set, so creation order
// stays the order the controls open in and are looked up in.
class OutlineControls
{
public:
    explicit OutlineControls(QWidget& content) : mContent(content) {}

    // The tab panel whose pages hold the controls of pages 1 and up; the frame hands it over once made.
    void setPages(QStackedWidget* pages) { mPages = pages; }

    template <class T> T* make(const char* name, const QRect& rect, Locks locks, int page, int tabIndex)
    {
        auto* control = new T(pageParent(page));
        control->setObjectName(QLatin1String(name));
        registerControl(control, rect, locks, page, tabIndex);
        return control;
    }
    CanvasField* makeField(const char* name, const QRect& rect, Locks locks, int page, int tabIndex,
                           const FieldSettings& settings, std::initializer_list<const char*> events);
    Canvas* makeCanvas(const char* name, const QRect& rect, Locks locks, int page, int tabIndex,
                       std::initializer_list<const char*> events);
    Ruler* makeRuler(const char* name, const QRect& rect, Locks locks, int page, int tabIndex,
                     float defaultIndent);
    // A scroll bar at 0 of 0 to 100 that scrolls live and takes the focus.
    template <class Bar>
    Bar* makeScrollbar(const char* name, const QRect& rect, Locks locks, int page, int tabIndex, int lineStep,
                       int pageStep);
    void registerControl(QWidget* control, const QRect& rect, Locks locks, int page, int tabIndex);

    // Records an event the window takes from a control; the code that handles it connects to the
    // control's signal itself.
    void recordBinding(QWidget* control, const char* event);
    // An Open event that the control class does not raise itself: openControls raises it on the
    // control's ControlEvents.
    void bindOpen(QWidget* control);
    // An event whose raising comes with the control class's own handling of it (list drags, sorting,
    // cell painting); the binding is recorded now under its final name.
    void bindPending(QWidget* control, const char* event);

    // Runs each control's opening, in creation order, once.
    void openControls();

    QWidget* content() const { return &mContent; }
    const std::vector<QWidget*>& all() const { return mControls; }
    QWidget* control(const QString& name) const;
    QStringList boundEvents(const QWidget* control) const { return mBindings.value(control); }
    ControlAnchors& anchors() { return mAnchors; }
    const ControlAnchors& anchors() const { return mAnchors; }

private:
    QWidget* pageParent(int page) const;
    // The five Edit commands each text field carries out itself.
    static void bindEditCommands(CanvasField* field);

    QWidget& mContent;
    QStackedWidget* mPages = nullptr;
    ControlAnchors mAnchors;
    std::vector<QWidget*> mControls;
    QHash<const QWidget*, QStringList> mBindings;
    QSet<const QWidget*> mRaisesOpen;
    bool mOpened = false;
};
