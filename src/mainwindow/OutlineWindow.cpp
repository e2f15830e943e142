#include "mainwindow/OutlineWindow.h"

#include "mainwindow/FieldWindowLink.h"
#include "mainwindow/MainWindowLayer.h"
#include "mainwindow/MainWindowServicesLink.h"
#include "mainwindow/SymbolPaletteLink.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/ControlEvents.h"
#include "platform/ImplicitInstance.h"

#include <QScopeGuard>

OutlineWindow::OutlineWindow(QWidget* parent) : UndoWindow(0, parent)
{
    MainWindowLayer::install();
    MainWindowServicesLink::attach(this);
    // A window that fails while it is being made is never reached again.
    auto detachOnFailure = qScopeGuard([this] { MainWindowServicesLink::detach(this); });
    Layout();
    mCharacterPanel = new CharacterPanel(*this);
    mZeruDezeriPanel = new ZeruDezeriPanel(*this);
    mCommandSurface = new CommandSurface(*this);
    mProjectFind = std::make_unique<ProjectFind>(*this);
    mScriptPage = new ScriptPage(*this);
    mTitlePagePanel = new TitlePagePanel(*this);
    mReferencePanel = new ReferencePanel(*this);
    mPowerViewPanel = new PowerViewPanel(*this);
    mStepCardsPanel = new StepCardsPanel(*this);
    mStoryTaskPanel = new StoryTaskPanel(*this);
    mStepFields = new StepFields(*this);
    mOutlineSteps = new OutlineSteps(*this);
    mStepConsole = new StepConsole(*this);
    mDeferredActions = new DeferredActionRunner(*this);
    mPanelSplitter = new PanelSplitter(*this);
    mShortcuts = new WindowShortcuts(*this);
    mZuzodIvudPanel = std::make_unique<ZuzodIvudPanel>(*this);
    CreateControls();
    setUpShell();
    mOutlineSteps->install();
    mStepConsole->install();
    mStepFields->install();
    mCharacterPanel->install();
    mScriptPage->install();
    mTitlePagePanel->install();
    mStepFields->bindStepFrame();
    mCommandSurface->install();
    mZeruDezeriPanel->install();
    mPowerViewPanel->install();
    mStepCardsPanel->install();
    mStoryTaskPanel->install();
    mSymbolPalette = std::make_unique<SymbolPaletteLink>(*this);
    mZuzodIvudPanel->install();
    mControls->openControls();
    mUpperLayers = std::make_unique<UpperLayers>(*this);
    // What the fields post while the window is still being made goes nowhere, as before it exists.
    FieldWindowLink::attach(this);
    detachOnFailure.dismiss();
}

OutlineWindow::~OutlineWindow()
{
    // The controls outlive this class's members (they go with the base widget): nothing they raise
    // while they close may reach the handlers any more. A field losing the focus as the base widget hides
    // would otherwise post its deferred action to a window already taken apart.
    FieldWindowLink::detach(this);
    MainWindowServicesLink::detach(this);
    contentArea()->removeEventFilter(this);
    // The window's handlers are connected in its own name or in that of a part acting for it (the
    // character panel), and some come through the control's ControlEvents rather than the control itself.
    QList<QObject*> receivers{this};
    for (QObject* child : children())
        if (!child->isWidgetType())
            receivers << child;
    for (QWidget* control : controls()) {
        auto* events = control->findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly);
        for (QObject* receiver : receivers) {
            control->disconnect(receiver);
            if (events)
                events->disconnect(receiver);
        }
        control->removeEventFilter(this);
    }
}

OutlineWindow& OutlineWindow::instance()
{
    return ImplicitInstance<OutlineWindow>::get();
}
