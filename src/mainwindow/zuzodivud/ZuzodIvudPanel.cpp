#include "mainwindow/zuzodivud/ZuzodIvudPanel.h"

#include "app/Methods.h"
#include "app/MethodsHelp.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "controls/CustomBevelButton.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ZuzodIvudTexts.h"
#include "platform/FailureGuarded.h"
#include "platform/FailureTrail.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStackedWidget>

namespace {

// Qt hands a move only to the widget under the mouse, and a widget that does not track the mouse takes
// none while no button is down; the application's event filters see every one of them. So one filter
// feeds the window's mouse-move event, whichever of its controls the mouse is over, in content-area
// coordinates (those of the controls' rectangles).
class MouseMoveFeed : public FailureGuarded<QObject>
{
public:
    explicit MouseMoveFeed(OutlineWindow& window) : mWindow(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove || !Methods::HelpOpen || !watched->isWidgetType())
            return false;
        const auto* move = static_cast<const QMouseEvent*>(event);
        const QWidget* content = mWindow.contentArea();
        const auto* widget = static_cast<const QWidget*>(watched);
        // A drag is no hover; and a widget's unaccepted move reaches its parent at the same position,
        // which the position test passes over.
        if (move->buttons() != Qt::NoButton || (widget != content && !content->isAncestorOf(widget)))
            return false;
        const QPoint at = content->mapFromGlobal(move->globalPosition().toPoint());
        // Looked up once the control under the mouse has had the move: a toolbar names the button
        // entered only then. Gone with the window, the call is dropped.
        QMetaObject::invokeMethod(
            &mWindow, [window = &mWindow, at] { window->Event_MouseMove(at.x(), at.y()); },
            Qt::QueuedConnection);
        return false;
    }

private:
    OutlineWindow& mWindow;
};

// The page panel whose page holds the control, or null for a control on the window itself.
const QStackedWidget* pagePanelOf(const OutlineWindow& w, const QWidget* control)
{
    const QWidget* holder = control->parentWidget()->parentWidget();
    if (holder == w.TabsPanel)
        return w.TabsPanel;
    if (holder == w.ListPanel)
        return w.ListPanel;
    return nullptr;
}

// Both edges count: a control covers width + 1 by height + 1 points.
bool covers(const QWidget* content, const QWidget* control, QPoint at)
{
    const QPoint topLeft = control->mapTo(content, QPoint());
    return topLeft.x() <= at.x() && at.x() <= topLeft.x() + control->width() && topLeft.y() <= at.y() &&
           at.y() <= topLeft.y() + control->height();
}

// Over a toolbar, the button the mouse entered last (on any toolbar): also over the toolbar's gaps.
QString nameOrButton(const QWidget* control)
{
    return qobject_cast<const KillerToolBar*>(control) ? Methods::toolbarButton : control->objectName();
}

// The thirteen choice buttons and the thirteen colour keys share one explanation each; the options
// button, whose name ends alike, keeps its own.
QString factorPageKey(const OutlineWindow& w, const QWidget* control)
{
    const QString name = control->objectName();
    if (control == w.zeruDezeriPanel().FactorButton)
        return name;
    if (name.endsWith(QLatin1String("Button"), Qt::CaseInsensitive))
        return QStringLiteral("ZeruDezeris");
    if (name.endsWith(QLatin1String("Key"), Qt::CaseInsensitive))
        return QStringLiteral("FactorKey");
    return name;
}

} // namespace

ZuzodIvudPanel::ZuzodIvudPanel(OutlineWindow& window) : mWindow(window) {}

ZuzodIvudPanel::~ZuzodIvudPanel() = default;

void ZuzodIvudPanel::install()
{
    // Moves over the bare window, outside every control, come too.
    mWindow.contentArea()->setMouseTracking(true);
    mFeed = std::make_unique<MouseMoveFeed>(mWindow);
}

void ZuzodIvudPanel::Event_MouseMove(int x, int y)
{
    if (!Methods::HelpOpen || (x == lastHelpX && y == lastHelpY))
        return;
    lastHelpX = x;
    lastHelpY = y;
    getInfo();
}

// Nothing yields here: a yield inside the mouse handler would let events change the controls and pages
// under the walk.
void ZuzodIvudPanel::getInfo()
{
    withTrail("OutlineWindow.getInfo",
              [&] { Methods::showHelp(getText(helpKeyAt(QPoint(lastHelpX, lastHelpY)))); });
}

// Visibility and the enabled state play no part: a hidden control on a page shown is explained too.
QString ZuzodIvudPanel::helpKeyAt(QPoint at) const
{
    for (const QWidget* control : mWindow.controls()) {
        if (control == mWindow.TabsPanel || control == mWindow.ListPanel)
            continue;
        const QStackedWidget* panel = pagePanelOf(mWindow, control);
        if (panel && panel->indexOf(control->parentWidget()) != panel->currentIndex())
            continue;
        if (!covers(mWindow.contentArea(), control, at))
            continue;
        if (panel == mWindow.ListPanel)
            return control->objectName();
        if (panel == mWindow.TabsPanel && mWindow.TabsPanel->currentIndex() == OutlinePages::factors)
            return factorPageKey(mWindow, control);
        return nameOrButton(control);
    }
    return {};
}

QString ZuzodIvudPanel::getText(const QString& key) const
{
    using ZuzodIvudTexts::Condition;
    const ZuzodIvudTexts::Row* row = ZuzodIvudTexts::find(key);
    if (!row)
        return {};
    // Only the chosen row's condition is read.
    const auto pick = [row](bool first) -> QString { return row->texts.at(first ? 0 : 1); };
    switch (row->condition) {
    case Condition::None:
        return row->texts.at(0);
    case Condition::ScriptPage:
        return pick(mWindow.TabsPanel->currentIndex() == OutlinePages::script);
    case Condition::FullScript:
        return pick(mWindow.scriptPage().ScriptField->FullContentMode);
    case Condition::SceneList:
        return pick(mWindow.ListPanel->currentIndex() == OutlinePages::sceneList);
    case Condition::UserView:
        return pick(Methods::PVUserView);
    case Condition::UserViewAndReference:
        return row->texts.at(!Methods::PVUserView ? 2 : Methods::refAvailable ? 0 : 1);
    }
    return {};
}
