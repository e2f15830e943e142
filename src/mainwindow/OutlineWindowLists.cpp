#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/HPSocket.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "mainwindow/ProjectFileHost.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "text/SpellingLoader.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

namespace {

constexpr int listPages = 5;
constexpr Locks topRight = Lock::Top | Lock::Right;

struct ListDesign
{
    const char* name;
    int page;
    int columns;
    const char* widths;
    bool dragReorder;
};

// Created in this order, although STList lies on the later page.
constexpr ListDesign outlineList{"OutlineList", 0, 12, "35,500,0,0,0,0,0,0,0,0,0,0", true};
constexpr ListDesign referenceList{"ReferenceList", 1, 8, "35,350,0,0,0,0,0,0", false};
constexpr ListDesign storyTaskList{"STList", 3, 6, "25,195,0,0,0,0", true};
constexpr ListDesign powerViewList{"PVListbox", 2, 8, "145,60,60,*,0,0,0,0", false};
constexpr ListDesign sceneList{"SceneList", 4, 6, "75,25,*,0,0,0", true};

// The font the preferences choose for the user's own lists.
QString userListFont()
{
    PrefContainer& prefs = App::instance().prefs();
    return prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"))
               ? QStringLiteral("System")
               : prefs.GetString(QStringLiteral("DSFont"));
}

} // namespace

// The list panel beside the pages with its five lists, the timers, threads, splitter and update socket.
void OutlineWindow::createListPanel()
{
    ListPanel =
        mControls->make<QStackedWidget>("ListPanel", {560, 79, 220, 435}, topRight | Lock::Bottom, 0, 9);
    for (int i = 0; i < listPages; ++i) {
        auto* page = new QWidget(ListPanel);
        page->setGeometry(0, 0, ListPanel->width(), ListPanel->height());
        ListPanel->addWidget(page);
    }
    ListPanel->setCurrentIndex(0);

    const auto list = [this]<class L>(const ListDesign& design, int tabIndex) {
        QWidget* holder = ListPanel->widget(design.page);
        auto* control = new L(holder, design.columns);
        control->setObjectName(QLatin1String(design.name));
        // The font comes before every other setting.
        control->setTextFont(QStringLiteral("System"));
        control->setTextSize(12);
        control->setColumnWidths(QLatin1String(design.widths));
        control->setEnableDragReorder(design.dragReorder);
        control->setSelectionMode(QAbstractItemView::SingleSelection);
        control->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        control->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mControls->registerControl(control, {560, 79, 220, 421}, Lock::Left | Lock::Top | Lock::Right, 0,
                                   tabIndex);
        return control;
    };
    OutlineList = list.template operator()<UndoableListbox>(outlineList, 0);
    ReferenceList = list.template operator()<Listbox>(referenceList, 1);
    STList = list.template operator()<UndoableListbox>(storyTaskList, 2);
    PVListbox = list.template operator()<UndoableListbox>(powerViewList, 3);
    PVListbox->setHeadings({QStringLiteral("Section"), QStringLiteral("Start"), QStringLiteral("Length"),
                            QStringLiteral("Description")});
    PVListbox->setToolTip(QStringLiteral("Double-Click to Edit"));
    mScriptPage->sceneListPanel().SceneList = list.template operator()<Listbox>(sceneList, 4);
    bindListEvents();
    createTimersAndThreads();
}

void OutlineWindow::bindListEvents()
{
    mControls->recordBinding(ListPanel, "Change");
    mControls->bindOpen(OutlineList);
    mControls->recordBinding(OutlineList, "Change");
    mControls->recordBinding(OutlineList, "DoubleClick");
    mControls->recordBinding(OutlineList, "MouseDown");
    mControls->bindOpen(ReferenceList);
    mControls->recordBinding(ReferenceList, "Change");
    mControls->recordBinding(ReferenceList, "MouseDown");
    mControls->recordBinding(STList, "MouseDown");
    mControls->recordBinding(STList, "CellAction");
    mControls->bindOpen(STList);
    mControls->recordBinding(STList, "Change");
    mControls->recordBinding(PVListbox, "ExpandRow");
    mControls->recordBinding(PVListbox, "CollapseRow");
    mControls->recordBinding(PVListbox, "DoubleClick");
    mControls->bindOpen(PVListbox);
    Listbox* scenes = mScriptPage->sceneListPanel().SceneList;
    mControls->bindOpen(scenes);
    mControls->recordBinding(scenes, "Change");
    mControls->recordBinding(scenes, "DoubleClick");
    mControls->recordBinding(scenes, "MouseDown");
}

void OutlineWindow::createTimersAndThreads()
{
    const auto named = [](auto* object, const char* name) {
        object->setObjectName(QLatin1String(name));
        return object;
    };
    using Mode = WindowTimer::Mode;
    KeyboardTimer = named(new WindowTimer(this, Mode::Multiple, 100), "KeyboardTimer");
    AutoSaveTimer = named(new WindowTimer(this, Mode::Off, 600000), "AutoSaveTimer");
    mDeferredActions->GlitchTimer = named(new WindowTimer(this, Mode::Off, 1), "GlitchTimer");
    startUpThread = named(new GuiThread(this), "startUpThread");
    WindowSplitter1 = mControls->make<WindowSplitter>("WindowSplitter1", {551, 79, 9, 421},
                                                      Lock::Top | Lock::Right | Lock::Bottom, 0, 14);
    mPanelSplitter->install();
    spellThread = named(new SpellingLoader(this), "spellThread");
    bindSpellThread();
    HPSocket1 = named(new HPSocket(this), "HPSocket1");
    mScriptPage->createTimers();

    connect(KeyboardTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &OutlineWindow::KeyboardTimer_Action));
    connect(&KeyboardState::instance(), &KeyboardState::pressed, mShortcuts,
            FailureBoundary::slot(mShortcuts, &WindowShortcuts::shortcuts));
    connect(mDeferredActions->GlitchTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &OutlineWindow::GlitchTimer_Action));
    connect(AutoSaveTimer, &QTimer::timeout, this,
            FailureBoundary::slot([this] { upperLayers().projectFile().autoSaveTimerAction(); }));
}

void OutlineWindow::STList_Open()
{
    STList->setColumnType(0, Listbox::TypeCheckbox);
    STList->AddRow(QStringList(STList->ColumnCount()));
    STList->setListIndex(0);
    mStoryTaskPanel->CurrentTaskIndex = 0;
    STList->setTextFont(userListFont());
}

void OutlineWindow::SceneList_Open()
{
    Listbox& scenes = *mScriptPage->sceneListPanel().SceneList;
    scenes.setTextFont(userListFont());
    scenes.setDefaultRowHeight(OutlineList->rowheight);
    scenes.setColumnAlignment(1, Qt::AlignRight);
}
