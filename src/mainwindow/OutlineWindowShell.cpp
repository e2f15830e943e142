/*
 * Builds the main window's frame and carries the program from launch to its first project.
 * setUpShell places the window and binds its signals; startUpThread_Run then queues small steps,
 * joined from three lists whose order matters because later steps use the folders, controls and
 * fonts prepared earlier. The steps share state through Methods, where startingUp is raised by the
 * first step and lowered by the last. The dictionary loads beside them on a worker, and its
 * results come back through the connections of bindSpellThread, which have to exist before
 * spellThread_Run is called.
 */
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/shell/HeldKeys.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MenuBar1.h"
#include "app/Methods.h"
#include "app/MethodsCheckUpdate.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsFolders.h"
#include "app/MethodsMessages.h"
#include "app/MethodsRecent.h"
#include "app/MethodsScript.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/SplashWindow.h"
#include "app/UpdateWindow.h"
#include "controls/DragCanvas.h"
#include "controls/KillerToolBar.h"
#include "controls/ListCanvas.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/CommandRouter.h"
#include "platform/ControlEvents.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "platform/Listbox.h"
#include "text/SpellingDictionary.h"
#include "text/SpellingLoader.h"
#include "text/SpellingModule.h"
#include "text/Thesaurus.h"
#include "undo/UndoMenuItems.h"
#include "undo/UndoableListbox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>

#include <iterator>
#include <memory>
#include <utility>

namespace {

// One step of the start-up, its failures carrying the start-up's trail.
template <typename Body> GuiThread::Step startUpStep(Body body)
{
    // The body is moved into the step, which may run long after this function returned. The
    // closure is not mutable, so the body has to be callable as const.
    return [body = std::move(body)] { withTrail("OutlineWindow.startUpThread", [&] { body(); }); };
}

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

bool OutlineWindow::exists()
{
    return ImplicitInstance<OutlineWindow>::exists();
}

void OutlineWindow::setUpShell()
{
    // setMenuBar takes ownership, hence the release(). The bar has to be in place before the
    // bounds are worked out below, because their height includes its size hint.
    setMenuBar(App::instance().takeMenuBar().release());
    mCommandSurface->AddMenuHandlers();
    bindShellHandlers();
    connect(StatusBar, &StatusBarClass::MouseClick, this, &OutlineWindow::StatusBar_MouseClick);
    connect(this, &UndoWindow::Changed, this, &OutlineWindow::Event_Changed);
    // Centred on the main screen from the start, so the splash shown over it sits in the middle too; the
    // menu bar sits above the content area.
    QRect bounds(0, 0, designWidth, designHeight + menuBar()->sizeHint().height());
    // Without a primary screen the rectangle stays at 0,0. moveCenter shifts it and leaves its
    // size alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        bounds.moveCenter(screen->geometry().center());
    setGeometry(bounds);
    mReferencePanel->install();
    // Created switched off, with a period of 150 ms. It must exist before HeldKeys, which is given
    // a reference to it.
    mResizedTimer = new WindowTimer(this, WindowTimer::Mode::Off, 150);
    connect(mResizedTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &OutlineWindow::Event_Resized));
    new HeldKeys(*this, *mResizedTimer);
    takeWheel();
}

// The handlers of the window's own controls that the shell keeps.
void OutlineWindow::bindShellHandlers()
{
    // Shortcut for Open handlers that are members of this window. Controls whose handler belongs
    // to a panel, such as OutlineList, are connected in full because the receiver differs.
    const auto opened = [this](QWidget* control, void (OutlineWindow::*handler)()) {
        connect(&ControlEvents::of(control), &ControlEvents::Open, this, handler);
    };
    connect(TabsPanel, &QStackedWidget::currentChanged, this,
            FailureBoundary::slot(this, &OutlineWindow::TabsPanel_Change));
    connect(ListPanel, &QStackedWidget::currentChanged, this,
            FailureBoundary::slot(this, &OutlineWindow::ListPanel_Change));
    connect(&ControlEvents::of(OutlineList), &ControlEvents::Open, mOutlineSteps,
            &OutlineSteps::OutlineList_Open);
    opened(STList, &OutlineWindow::STList_Open);
    connect(&ControlEvents::of(ReferenceList), &ControlEvents::Open, mReferencePanel,
            &ReferencePanel::ReferenceList_Open);
    opened(scriptPage().sceneListPanel().SceneList, &OutlineWindow::SceneList_Open);
    connect(&ControlEvents::of(WindowSplitter1), &ControlEvents::Open, mPanelSplitter,
            &PanelSplitter::WindowSplitter1_Open);
}

// ---------------------------------------------------------------------------------------------------
// Start-up

void OutlineWindow::startUpThread_Run()
{
    startUpThread->Run(startUpSteps());
}

// The start-up in its order, one step per event-loop pass so the splash keeps animating.
std::vector<GuiThread::Step> OutlineWindow::startUpSteps()
{
    // The whole list is built before the first step runs. Preferences and Methods flags are
    // therefore read inside the bodies; a value read here would miss what earlier steps change.
    std::vector<GuiThread::Step> steps;
    // Elements of a braced list are const, so each part is copied into the loop variable and its
    // steps are moved out of that copy. The order in the braces is the order of the start-up.
    for (std::vector<GuiThread::Step> part : {startUpStateSteps(), startUpPageSteps(), startUpOpenSteps()})
        std::move(part.begin(), part.end(), std::back_inserter(steps));
    return steps;
}

// The program-wide state, the folders, the controls' sizes and the title field's typing style.
std::vector<GuiThread::Step> OutlineWindow::startUpStateSteps()
{
    return {
        startUpStep([] { Methods::startingUp = true; }),
        startUpStep([] {
            Methods::Steps = 1;
            Methods::TipsDone = false;
            Methods::Controls = true;
        }),
        startUpStep([this] {
            // Qt replaces [*] with its unsaved-changes mark when the window is flagged as
            // modified, and hides it otherwise. The project name below is stored without it.
            setWindowTitle(QStringLiteral("Storyloom - Untitled Project[*]"));
            Methods::CurrentProject = QStringLiteral("Untitled Project");
        }),
        startUpStep([this] {
            // Without its folders the program is ending: nothing more may run.
            if (!Methods::setFolders())
                startUpThread->Stop();
        }),
        startUpStep([this] { withTrail("OutlineWindow.setControls", [&] { setControls(); }); }),
        startUpStep([this] { mStepConsole->consoleEnabled = true; }),
        startUpStep([] { CanvasFieldGlobals::screenDPI = 72; }),
        startUpStep([] {
            // Both dates start as the same text. CreationDate copies the formatted string instead
            // of asking the clock again, so midnight cannot fall between them.
            Methods::CurrentDate = Methods::shortDateText(QDate::currentDate());
            Methods::CreationDate = Methods::CurrentDate;
        }),
        startUpStep([] { Methods::charDict.Clear(); }),
        startUpStep([this] { setFonts(QString()); }),
        startUpStep([this] {
            mStepFields->TitleField->options().AutoCompletable =
                prefs().GetBoolean(QStringLiteral("TitleAC"));
            mStepFields->TitleField->showACWindow = prefs().GetBoolean(QStringLiteral("TitleACWindow"));
        }),
        startUpStep([this] { mStepFields->TitleField->setFocus(); }),
        startUpStep([this] {
            mStepFields->rememberTitleStyle();
            StoryTaskPanel& tasks = *mStoryTaskPanel;
            tasks.STStyleBold = tasks.STTitleField->SelBold;
            tasks.STStyleItalic = tasks.STTitleField->SelItalic;
            tasks.STStyleUnderline = tasks.STTitleField->SelUnderline;
            // fromRgb ignores alpha bits, so the remembered colour is opaque.
            tasks.STStyleColor = QColor::fromRgb(tasks.STTitleField->SelColor);
        }),
        startUpStep([] { Methods::createRecentMenu(); }),
        startUpStep([] {
            Methods::setViews = {{0, true}, {1, true}, {2, true}, {7, false}, {8, false}};
        }),
    };
}

// The library, the console and the PowerView and card pages.
std::vector<GuiThread::Step> OutlineWindow::startUpPageSteps()
{
    return {
        startUpStep([this] {
            // The library fills one folder item per step; a double-click on it opens nothing until the
            // last of them has run, also when a failure ends the start-up in between.
            auto justOpened = std::make_shared<std::unique_ptr<FlagGuard<bool>>>(
                std::make_unique<FlagGuard<bool>>(Methods::JustOpenedRef, true));
            // Steps can be copied, so the guard sits behind a shared_ptr that each of them
            // captures. If the remaining steps are thrown away after a failure, the last capture
            // to go releases the guard and the flag with it.
            std::vector<GuiThread::Step> fill;
            for (GuiThread::Step& body : upperLayers().projectFile().fillLibrary())
                fill.push_back(startUpStep([justOpened, body = std::move(body)] { body(); }));
            // Resets the inner unique_ptr, so the flag is restored right here even while other
            // steps still hold the shared_ptr. Resetting the outer pointer would only drop one of
            // the owners.
            fill.push_back([justOpened] { justOpened->reset(); });
            // For n folder items this hands over n + 1 steps, the extra one being the release
            // above.
            startUpThread->insertNext(std::move(fill));
        }),
        startUpStep([this] {
            if (!Methods::refAvailable)
                if (auto* bar = bottomToolbar)
                    bar->EnableButton(QStringLiteral("list"), false, true);
        }),
        startUpStep([this] {
            mCommandSurface->ColorTBColor = Qt::black;
            if (auto* bar = bottomToolbar)
                bar->setButtonColor(QStringLiteral("highlight"),
                                    prefs().GetColor(QStringLiteral("HighlightColor")), true);
        }),
        startUpStep([this] { ShowHighlights = true; }),
        startUpStep([this] { mStepFields->setStepCanvas(1); }),
        startUpStep([this] {
            Methods::PVUserView = true;
            mPowerViewPanel->PVCanvas->setTextSize(prefs().GetInteger(QStringLiteral("PVFontSize")), true);
        }),
        startUpStep([this] { mPowerViewPanel->setPVStructure(QStringLiteral("default")); }),
        startUpStep([this] {
            DragCanvas& cards = *mStepCardsPanel->CardCanvas;
            cards.showPVColor = prefs().GetBoolean(QStringLiteral("showPvColors"));
            const int across = prefs().GetInteger(QStringLiteral("cardsAcross"));
            // A number outside 1 to 10 is ignored and the canvas keeps its own.
            if (across >= 1 && across <= 10)
                cards.cardsAcross = across;
            // Tests the canvas's value, not the preference: a stored 5 is taken over and
            // refreshed, a stored 3 needs no refresh, and a stored 12 refreshes only if the canvas
            // already stood at something other than 3.
            if (cards.cardsAcross != 3)
                cards.refreshCanvas();
        }),
    };
}

// The remaining pages and preferences, then the project to open.
std::vector<GuiThread::Step> OutlineWindow::startUpOpenSteps()
{
    return {
        startUpStep([this] { mCharacterPanel->setCharFields(); }),
        startUpStep([this] { setFieldPrefs(); }),
        startUpStep([this] { spellThread_Run(); }),
        startUpStep([this] { mProjectFind->loadTips(); }),
        startUpStep([this] { upperLayers().projectFile().setScriptField(); }),
        startUpStep([this] { mTitlePagePanel->setTitlePage(QString()); }),
        startUpStep([this] {
            if (prefs().GetBoolean(QStringLiteral("ResetHeaders")))
                upperLayers().projectFile().setHFPrefs(false);
        }),
        startUpStep([this] {
            if (!prefs().GetBoolean(QStringLiteral("contentIcons")))
                return;
            // This is a toggle, not a setter, so a second call would undo it. The toolbar button
            // then follows IconsVisible as the toggle left it, not the preference.
            mOutlineSteps->ToggleListbox();
            if (IconsVisible)
                if (auto* bar = bottomToolbar)
                    bar->SelectButton(QStringLiteral("content"), true, true);
        }),
        startUpStep([this] {
            if (prefs().GetBoolean(QStringLiteral("titleSlug")))
                mStepFields->TitleField->setFormat(true);
        }),
        startUpStep([this] {
            CanvasFieldGlobals::WorkingCanvasField = mStepFields->TitleField;
            mCommandSurface->updateFontMenu();
        }),
        startUpStep([this] { ResetUndo(); }),
        startUpStep([this] {
            // A clicked file wins over the last project, whatever the preference says. Holding
            // Control skips only the last project; a clicked file still opens. With neither, the
            // untitled project stays.
            if (Methods::ClickedFile)
                runGlitchTimer(QStringLiteral("OpenClickedFile"));
            else if (prefs().GetBoolean(QStringLiteral("OpenLastProject")) && !controlKeyDown())
                runGlitchTimer(QStringLiteral("OpenLastProject"));
        }),
        startUpStep([] { prefs().PutString(QStringLiteral("Version"), QStringLiteral(STORYLOOM_VERSION)); }),
        startUpStep([this] { setAutoSave(); }),
        startUpStep([] { Methods::startingUp = false; }),
    };
}

// The dictionary is read on the loader's worker thread; its table and the flag reach the window on the GUI
// thread, and the thesaurus comes on its first use.
void OutlineWindow::spellThread_Run()
{
    // A second request during a load is dropped, leaving the running load and its flag untouched.
    if (spellThread->isLoading())
        return;
    // Raised before the loader starts and lowered by the finished handler in bindSpellThread;
    // without that connection it would stay up.
    mProjectFind->loadingDictionary = true;
    spellThread->start({SpellingModule::dictionaryFile(), SpellingModule::thesaurusFile(),
                        SpellingModule::resourcePassword()});
}

void OutlineWindow::bindSpellThread()
{
    // Naming this window as the context makes Qt queue the call to the window's thread when the
    // loader emits from its worker, and drop the connection when the window is destroyed.
    connect(spellThread, &SpellingLoader::dictionaryRead, this,
            [this](std::shared_ptr<SpellingDictionary> dictionary) {
                withTrail("OutlineWindow.spellThread", [&] {
                    // The pointer is moved on, so dictionary must not be used after this line. The
                    // result feeds both flags, which keeps them in agreement.
                    Methods::gotDictionary = SpellingModule::installDictionary(std::move(dictionary));
                    mProjectFind->userDictionaryLoaded = Methods::gotDictionary;
                    if (Methods::gotDictionary)
                        markShownSpelling();
                });
            });
    connect(spellThread, &SpellingLoader::thesaurusRead, this,
            [](std::shared_ptr<const ThesaurusTable> table) {
                // A null table and an empty one both count as no thesaurus, and nullptr is
                // installed for either. The flag is worked out first because the table is moved
                // from on the next line.
                Methods::gotThesaurus = table && table->count() > 0;
                SpellingModule::installThesaurus(Methods::gotThesaurus ? std::move(table) : nullptr);
            });
    connect(spellThread, &SpellingLoader::finished, this,
            [this] { mProjectFind->loadingDictionary = false; });
}

// The lines shown before the dictionary came were checked against no words, which accepts every word.
void OutlineWindow::markShownSpelling()
{
    for (CanvasField* field : editingFields())
        if (field->spelling().markView(true))
            field->refreshField(false);
}

// ---------------------------------------------------------------------------------------------------
// Neighbouring services

void OutlineWindow::setColumnWidth(Listbox& list, int column, const QString& width)
{
    // Changes one entry and keeps the rest. With "120,80", column 3 and width "40", two empty
    // entries are appended and the list receives "120,80,,40". The column must not be negative,
    // and a comma inside width would shift the columns after it.
    QStringList widths = list.ColumnWidths().split(QLatin1Char(','));
    while (widths.size() <= column)
        widths << QString();
    widths[column] = width;
    list.setColumnWidths(widths.join(QLatin1Char(',')));
}

void OutlineWindow::EnableMenuItems()
{
    mCommandSurface->Event_EnableMenuItems();
}
