#include "WriterSession.h"
#include "ScenarioTime.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/RecentMenuItem.h"
#include "app/SavePrompt.h"
#include "controls/KTBButton.h"
#include "controls/KeyboardState.h"
#include "controls/KillerToolBar.h"
#include "controls/PanelTabClass.h"
#include "controls/pTabClass.h"
#include "dialogs/tips/TipWindow.h"
#include "dialogs/tour/GettingStartedWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Listbox.h"
#include "platform/Mnemonics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"
#include "platform/SpecialFolder.h"
#include "platform/WindowTimer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QUuid>

#include <cstdio>

namespace {

const char* const scenarioVariable = "STORYLOOM_WRITER_SCENARIO";
const char* const stageVariable = "STORYLOOM_WRITER_STAGE";
const char* const homeVariable = "STORYLOOM_WRITER_HOME";

// Long enough for a slow machine under the sanitizers, within what the test's time limit leaves; the
// scenarios finish in seconds.
constexpr int processBoundMs = 300'000;
// What the program waits on takes milliseconds; the bound only ends a wait for something that never comes.
constexpr int waitBoundMs = 30'000;

// Set once a modal window is closed over the scenario's head: one nobody expected, or one whose answer
// failed and left it open.
bool& modalClosedOverTheScenario()
{
    static bool closed = false;
    return closed;
}

// The checks of the running test that have failed so far.
int failedChecks()
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failed += result.GetTestPartResult(part).failed() ? 1 : 0;
    return failed;
}

QStringList& escapedFailures()
{
    static QStringList failures;
    return failures;
}

QString describe(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeException& caught) {
        return caught.Message;
    } catch (const std::exception& caught) {
        return QString::fromUtf8(caught.what());
    } catch (...) {
        return QStringLiteral("a failure of unknown kind");
    }
}

} // namespace

QString WriterSession::describeModal(QWidget& modal)
{
    if (auto* box = qobject_cast<MsgWindow*>(&modal))
        return QStringLiteral("message \"%1\": %2").arg(box->TitleText->text(), box->ExplanationText->text());
    if (auto* prompt = qobject_cast<SavePrompt*>(&modal))
        return QStringLiteral("save prompt \"%1\"").arg(prompt->PromptText->text());
    if (auto* box = qobject_cast<QMessageBox*>(&modal))
        return QStringLiteral("question \"%1\"").arg(box->text());
    return QStringLiteral("window \"%1\" (%2)").arg(modal.windowTitle(), modal.metaObject()->className());
}

// --- the file dialogs ---

namespace {

// The desktop's dialog takes the keyboard from the window while it is up, and closes before its answer
// reaches the program.
void showDesktopDialog(QWidget* parent, const QString& title, const std::function<void()>& whileOpen = {})
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog)) << title.toStdString() << " never came to the front";
    if (whileOpen)
        whileOpen();
    dialog.hide();
}

} // namespace

FolderItem ScriptedChoosers::chooseSaveFile(QWidget* parent, const FolderItem&, const QString& suggestedName)
{
    const auto whileOpen = std::exchange(whileSaveDialogOpen, {});
    if (saveAnswers.empty()) {
        if (whileOpen)
            showDesktopDialog(parent, QStringLiteral("Save Project"), whileOpen);
        if (cancelUnexpected)
            cancelled << QStringLiteral("save dialog suggesting \"%1\"").arg(suggestedName);
        else
            ADD_FAILURE() << "a save dialog nobody expected opened, suggesting "
                          << suggestedName.toStdString();
        return {};
    }
    showDesktopDialog(parent, QStringLiteral("Save Project"), whileOpen);
    FolderItem answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

FolderItem ScriptedChoosers::chooseOpenFile(QWidget* parent, const FolderItem&)
{
    if (openAnswers.empty()) {
        if (cancelUnexpected)
            cancelled << QStringLiteral("open dialog");
        else
            ADD_FAILURE() << "an open dialog nobody expected opened";
        return {};
    }
    showDesktopDialog(parent, QStringLiteral("Open Project"), std::exchange(whileOpenDialogOpen, {}));
    FolderItem answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

bool ScriptedChoosers::confirmReplace(QWidget* parent, const FolderItem& file)
{
    if (replaceAnswers.empty()) {
        if (cancelUnexpected)
            cancelled << QStringLiteral("replace question for %1").arg(file.Name());
        else
            ADD_FAILURE() << "the program asked to replace " << file.Name().toStdString();
        return false;
    }
    showDesktopDialog(parent, QStringLiteral("Replace File?"));
    const bool answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
}

// --- the scenario's processes ---

void WriterSession::noteEscapedFailure(const std::exception_ptr& failure)
{
    escapedFailures() << describe(failure);
}

QStringList WriterSession::takeEscapedFailures()
{
    return std::exchange(escapedFailures(), {});
}

bool WriterSession::failureEscaped()
{
    return !escapedFailures().isEmpty();
}

bool WriterSession::isScenarioProcess(const char* testName)
{
    return qEnvironmentVariable(scenarioVariable) == QLatin1String(testName);
}

WriterSession::ScenarioRun WriterSession::runScenarioProcess(const QString& testName, int stage,
                                                             const QString& home, int boundMs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The scenario is the child's only test: a share of the sessions meant for the parent would leave it
    // out of the child's run.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    environment.insert(QLatin1String(scenarioVariable), testName);
    environment.insert(QLatin1String(stageVariable), QString::number(stage));
    environment.insert(QLatin1String(homeVariable),
                       home.isEmpty() ? TestEnvironment::makeFolder(QStringLiteral("writer")) : home);
    const int bound = ScenarioTime::boundMs(boundMs);
    if (bound <= 0)
        return {false, false, QStringLiteral("no time was left for it within the test's time limit")};
    ScenarioTime::giveBound(environment, bound);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // On the platform this test program was given, which the sandbox's own choice would override.
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + testName, QStringLiteral("--gtest_brief=1"),
                   QStringLiteral("-platform"), QGuiApplication::platformName()});
    ScenarioRun run;
    run.finished = process.waitForFinished(bound);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.output = QString::fromUtf8(process.readAll());
    if (!run.finished)
        run.output += QStringLiteral("\n(killed at its bound of %1 s)").arg(bound / 1000.0, 0, 'f', 1);
    run.passed = run.finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

bool WriterSession::runInOwnProcess(const QString& testName, int stage, const QString& home)
{
    const ScenarioRun run = runScenarioProcess(testName, stage, home, processBoundMs);
    // A scenario's report lines reach the test's own output whatever its outcome.
    for (const QString& line : run.output.split(QLatin1Char('\n')))
        if (run.passed && line.startsWith(QLatin1String("[walk]")))
            std::printf("%s\n", qPrintable(line));
    if (!run.passed)
        ADD_FAILURE() << "stage " << stage << " of " << testName.toStdString()
                      << (run.finished ? " failed" : " did not finish") << ":\n"
                      << run.output.toStdString();
    return run.passed;
}

bool WriterSession::playNextStage()
{
    return runInOwnProcess(qEnvironmentVariable(scenarioVariable), mStage + 1, mHome);
}

void WriterSession::begin()
{
    mStage = qEnvironmentVariableIntValue(stageVariable);
    mHome = qEnvironmentVariable(homeVariable);
    // Everything the program keeps between runs lives in the scenario's own folder, so a later stage
    // finds what the earlier one left there.
    using SpecialFolder::Kind;
    for (const auto& [kind, name] :
         {std::pair{Kind::Preferences, "preferences"}, std::pair{Kind::ApplicationData, "appdata"},
          std::pair{Kind::Documents, "Documents"}}) {
        const QString path = QDir(mHome).filePath(QLatin1String(name));
        QDir().mkpath(path);
        SpecialFolder::setOverride(kind, path);
    }
    if (usesBuiltResources())
        SpecialFolder::setOverride(Kind::Resources, QStringLiteral(STORYLOOM_BUILT_RESOURCES));
    auto choosers = std::make_unique<ScriptedChoosers>();
    mChoosers = choosers.get();
    ProjectChoosers::setCurrent(std::move(choosers));

    // A person never clicks within a tick of the last gesture: the window's guards against a double
    // click's second click see the gestures spaced as a person spaces them, whatever the machine's speed,
    // and so do the pauses in the typing.
    OutlineWindow::tickCount = [this] { return mTicks; };
    KeyboardState::tickCount = [this] { return mTicks; };

    mModalWatch.setInterval(0);
    QObject::connect(&mModalWatch, &QTimer::timeout, [this] { answerOpenModal(); });
    mModalWatch.start();
    beforeStart();
    startProgram();
    if (keepsCompletionInline())
        keepCompletionListsInline();
}

void WriterSession::end()
{
    mModalWatch.stop();
    EXPECT_TRUE(mModals.empty()) << "expected but never shown: " << mModals.front().what.toStdString();
    EXPECT_TRUE(escapedFailures().isEmpty()) << escapedFailures().join(QLatin1Char('\n')).toStdString();
}

void WriterSession::startProgram()
{
    App& app = App::instance();
    App::setSingleInstanceName(QDir(mHome).filePath(QStringLiteral("instance-%1").arg(mStage)));
    ASSERT_TRUE(app.Event_Open()) << "start-up refused to run";
    ASSERT_TRUE(waitUntil([] { return Methods::ApplicationLaunched; })) << "the main window never opened";
    // A first run puts the getting-started tour in front of the new window; the writer closes it first.
    settle();
    if (GettingStartedWindow::isOpen())
        GettingStartedWindow::instance().close();
    OutlineWindow& main = window();
    // The desktop gives the new window the focus; a person then works in it.
    if (desktopFocusesNewWindows())
        main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    settle();
}

// The offscreen platform makes every window it shows the active one, which a desktop never does with
// the completion list (it is shown without activation); the list taking the focus from the script field
// would be the platform's doing, not the program's. The writer keeps completion inline, as the
// preferences allow.
void WriterSession::keepCompletionListsInline()
{
    PrefContainer& prefs = App::instance().prefs();
    for (const char* key : {"ACWindow", "TitleACWindow"})
        prefs.PutBoolean(QLatin1String(key), false);
    window().scriptPage().ScriptField->showACWindow = false;
    window().stepFields().TitleField->showACWindow = false;
}

// --- the program ---

OutlineWindow& WriterSession::window() const
{
    return OutlineWindow::instance();
}

QString WriterSession::documents() const
{
    return QDir(mHome).filePath(QStringLiteral("Documents"));
}

// --- input ---

// A click on a window in the back makes it the active window first, as the desktop does; a modal window
// that opens meanwhile is answered first.
void WriterSession::activate(QWidget& widget)
{
    QWidget* target = widget.window();
    if (target->isActiveWindow())
        return;
    EXPECT_TRUE(waitUntil([target] {
        target->activateWindow();
        return target->isActiveWindow();
    })) << "the window never became active";
}

// A person's hand takes longer to reach the mouse than the window takes to finish what the last keys
// started.
void WriterSession::click(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    settle();
    pause(60);
    activate(widget);
    QTest::mouseClick(&widget, button, modifiers, at.isNull() ? widget.rect().center() : at);
}

QWidget* WriterSession::focused() const
{
    return QApplication::focusWidget();
}

// A person looks at the screen before the next key: a window that has just closed leaves the program its
// turns of the event loop, in which the keyboard comes back to a shown window. A keyboard that never comes
// back fails the scenario at the key that would have gone nowhere.
void WriterSession::lookBeforeTheKeys()
{
    const auto keyboardIsHere = [] {
        const QWidget* focus = QApplication::focusWidget();
        return (focus && focus->isVisible()) || QApplication::activeModalWidget();
    };
    EXPECT_TRUE(waitUntil(keyboardIsHere)) << "no shown window has the keyboard";
}

void WriterSession::type(const QString& text)
{
    lookBeforeTheKeys();
    for (const QChar c : text) {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr) << "no control has the focus to type into";
        pause(10);
        QTest::keyClicks(target, QString(c));
        // The event loop runs between two key presses of a person, however fast they type.
        QCoreApplication::sendPostedEvents();
    }
}

void WriterSession::typeSteadily(const QString& text, int keyMs, int periodMs,
                                 const std::function<void()>& tick)
{
    lookBeforeTheKeys();
    const qint64 start = mTicks;
    qint64 elapsedMs = 0;
    qsizetype typed = 0;
    QTimer keys;
    keys.setInterval(0);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (typed == text.size()) {
            keys.stop();
            return;
        }
        lookBeforeTheKeys();
        QWidget* target = focused();
        if (!target) {
            ADD_FAILURE() << "no control has the focus to type into";
            keys.stop();
            return;
        }
        elapsedMs += keyMs;
        mTicks = start + elapsedMs * 60 / 1000;
        QTest::keyClicks(target, QString(text.at(typed++)));
        if (elapsedMs / periodMs != (elapsedMs - keyMs) / periodMs)
            QTimer::singleShot(0, &window(), tick);
    });
    keys.start();
    EXPECT_TRUE(waitUntil([&] { return !keys.isActive(); })) << "the typing never ended";
}

void WriterSession::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    lookBeforeTheKeys();
    pause(20);
    QWidget* target = focused() ? focused() : &window();
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::sendPostedEvents();
}

void WriterSession::hold(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    lookBeforeTheKeys();
    QWidget* target = focused() ? focused() : &window();
    QSignalSpy tick(window().KeyboardTimer, &QTimer::timeout);
    pause(30);
    QTest::keyPress(target, key, modifiers);
    EXPECT_TRUE(tick.wait(ScenarioTime::waitMs(waitBoundMs))) << "the window's keyboard timer stopped";
    QTest::keyRelease(focused() ? focused() : &window(), key, modifiers);
    settle();
    lookBeforeTheKeys();
}

QList<QMenu*> WriterSession::menusDownTo(QAction& item)
{
    QList<QMenu*> menus;
    QAction* current = &item;
    while (current) {
        QMenu* holder = nullptr;
        for (QObject* object : current->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(object))
                holder = menu;
        if (!holder)
            break;
        menus.prepend(holder);
        current = holder->menuAction();
    }
    return menus;
}

void WriterSession::openMenusTo(QAction& item)
{
    for (QMenu* menu : menusDownTo(item))
        Q_EMIT menu->aboutToShow();
}

bool WriterSession::choose(const QString& itemName)
{
    QAction* item = App::instance().menuBar().findItem(itemName);
    if (!item) {
        ADD_FAILURE() << "the menu bar holds no item " << itemName.toStdString();
        return false;
    }
    pause(60);
    openMenusTo(*item);
    if (!item->isVisible() || !item->isEnabled()) {
        ADD_FAILURE() << "the writer cannot choose " << itemName.toStdString() << " (\""
                      << item->text().toStdString() << "\"): " << (item->isVisible() ? "disabled" : "hidden");
        return false;
    }
    item->trigger();
    // The window runs its commands once the click that chose them has returned to the event loop.
    QCoreApplication::sendPostedEvents();
    return true;
}

QString WriterSession::itemText(const QString& itemName)
{
    QAction* item = App::instance().menuBar().findItem(itemName);
    if (!item)
        return QStringLiteral("<no item %1>").arg(itemName);
    openMenusTo(*item);
    return Mnemonics::shownText(item->text());
}

bool WriterSession::itemEnabled(const QString& itemName)
{
    QAction* item = App::instance().menuBar().findItem(itemName);
    if (!item)
        return false;
    openMenusTo(*item);
    return item->isEnabled() && item->isVisible();
}

bool WriterSession::chooseRecent(const QString& menuText)
{
    QMenu* file = App::instance().menuBar().findMenu(QStringLiteral("File"));
    Q_EMIT file->aboutToShow();
    QStringList offered;
    for (QAction* action : file->actions()) {
        auto* recent = qobject_cast<RecentMenuItem*>(action);
        if (!recent || recent->Separator)
            continue;
        offered << Mnemonics::shownText(recent->text());
        if (offered.constLast() == menuText && recent->isEnabled()) {
            recent->trigger();
            QCoreApplication::sendPostedEvents();
            return true;
        }
    }
    ADD_FAILURE() << "the File menu offers no recent file \"" << menuText.toStdString()
                  << "\", only: " << offered.join(QStringLiteral(", ")).toStdString();
    return false;
}

bool WriterSession::choosePopUpItem(const QStringList& path)
{
    for (const QString& text : path) {
        if (!waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; })) {
            ADD_FAILURE() << "no pop-up menu is open to choose " << text.toStdString() << " from";
            return false;
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QList<QAction*> items = menu->actions();
        const auto item = std::find_if(items.begin(), items.end(), [&](const QAction* action) {
            return Mnemonics::shownText(action->text()) == text && action->isVisible();
        });
        if (item == items.end() || !(*item)->isEnabled()) {
            ADD_FAILURE() << "the pop-up menu offers no enabled item " << text.toStdString();
            QTest::keyClick(menu, Qt::Key_Escape);
            return false;
        }
        pause(30);
        const QPoint at = menu->actionGeometry(*item).center();
        const QPointer<QMenu> clicked(menu);
        const QPointer<QMenu> submenu((*item)->menu());
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        if (!clicked) {
            ADD_FAILURE() << "the menu was deleted inside its own handler of the click on "
                          << text.toStdString();
            return false;
        }
        if (submenu && !waitUntil([submenu] { return QApplication::activePopupWidget() == submenu; })) {
            ADD_FAILURE() << "the submenu " << text.toStdString() << " never opened";
            return false;
        }
    }
    return true;
}

QString WriterSession::undo()
{
    const QString text = itemText(QStringLiteral("EditUndo"));
    choose(QStringLiteral("EditUndo"));
    settle();
    return text;
}

QString WriterSession::redo()
{
    const QString text = itemText(QStringLiteral("EditRedo"));
    choose(QStringLiteral("EditRedo"));
    settle();
    return text;
}

// --- waiting ---

// Once a modal window has been closed over the scenario's head, what it waits for will not come: the
// scenario runs on to its end at once instead of spending a bound on every wait. So it does once its time
// is over, and the failed wait's own check then says what it waited for.
bool WriterSession::waitUntil(const std::function<bool()>& condition)
{
    const int waitMs = ScenarioTime::waitMs(waitBoundMs);
    if (modalClosedOverTheScenario() || waitMs == 0)
        return condition();
    if (QTest::qWaitFor(condition, waitMs))
        return true;
    if (ScenarioTime::waitMs(waitBoundMs) == 0)
        ADD_FAILURE() << "the scenario's time ran out while it waited; it runs on to its end without waiting";
    return false;
}

void WriterSession::settle()
{
    QCoreApplication::sendPostedEvents();
    OutlineWindow& main = window();
    // Work the window has put off runs from its one-shot timers (loading, re-layout after a resize, the
    // scene list) and its step threads; the repeating timers only watch.
    const auto pending = [&main] {
        const QList<WindowTimer*> timers = main.findChildren<WindowTimer*>();
        const bool timerPending = std::any_of(timers.begin(), timers.end(), [](const WindowTimer* timer) {
            return timer->isActive() && timer->mode() == WindowTimer::Mode::Single;
        });
        return timerPending || main.startUpThread->isRunning() ||
               main.scriptPage().sceneListPanel().SceneListThread->isRunning() || Methods::startingUp;
    };
    EXPECT_TRUE(waitUntil([&] { return !pending(); })) << "the window's deferred work never finished";
}

bool WriterSession::modifiedMark()
{
    QSignalSpy tick(window().KeyboardTimer, &QTimer::timeout);
    EXPECT_TRUE(tick.wait(ScenarioTime::waitMs(waitBoundMs))) << "the window's housekeeping timer stopped";
    return window().isWindowModified();
}

QString WriterSession::windowTitle() const
{
    return window().windowTitle().remove(QStringLiteral("[*]"));
}

// --- whole gestures ---

void WriterSession::clickToEnd(CanvasField& field)
{
    click(field, QPoint(field.width() / 2, 10));
    press(Qt::Key_End, Qt::ControlModifier);
}

void WriterSession::clickButton(KillerToolBar& toolbar, const QString& name)
{
    for (const auto& button : toolbar.ButtonsUsed) {
        if (button->Name != name || button->IsSpace)
            continue;
        ASSERT_FALSE(button->IsHidden) << name.toStdString() << " sits in the overflow menu";
        click(toolbar, QPoint(button->x + button->Width / 2, button->y + button->Height / 2));
        settle();
        return;
    }
    ADD_FAILURE() << "the toolbar has no button " << name.toStdString();
}

void WriterSession::clickRow(Listbox& list, int row)
{
    QTreeWidgetItem* item = list.topLevelItem(row);
    ASSERT_NE(item, nullptr) << "the list has no row " << row;
    list.scrollToItem(item);
    click(*list.viewport(), list.visualItemRect(item).center());
    settle();
}

void WriterSession::tickRow(Listbox& list, int row)
{
    ASSERT_NE(list.topLevelItem(row), nullptr) << "the list has no row " << row;
    list.scrollToItem(list.topLevelItem(row));
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualRect(list.model()->index(row, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    click(*list.viewport(),
          list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center());
    settle();
}

void WriterSession::dragRow(Listbox& list, int from, int to)
{
    QTreeWidgetItem* dragged = list.topLevelItem(from);
    ASSERT_NE(dragged, nullptr) << "the list has no row " << from;
    ASSERT_NE(list.topLevelItem(to), nullptr) << "the list has no row " << to;
    settle();
    pause(60);
    activate(list);
    list.scrollToItem(dragged);
    QWidget& surface = *list.viewport();
    const QPoint start = list.visualItemRect(dragged).center();
    QTest::mousePress(&surface, Qt::LeftButton, {}, start);
    // The first move with the button held arms the drag; one past the drag distance starts it.
    for (const QPoint& at :
         {start + QPoint(1, 0), start + QPoint(QApplication::startDragDistance() + 2, 0)}) {
        QMouseEvent move(QEvent::MouseMove, at, surface.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&surface, &move);
    }
    list.dropSelectedRowAt(to);
    QTreeWidgetItem* landed = list.topLevelItem(to);
    list.scrollToItem(landed);
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, list.visualItemRect(landed).center());
    settle();
}

void WriterSession::dragText(CanvasField& field, int start, int length, int drop)
{
    const QPoint target = pointBefore(field, drop);
    const QPoint from = pointBefore(field, start + 1);
    press(Qt::Key_Left);
    for (int k = 0; k < length; ++k)
        press(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(field.SelLength, length);
    const auto mouse = [&field](QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, field.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &event);
    };
    pause(60);
    mouse(QEvent::MouseButtonPress, from);
    pause(10);
    mouse(QEvent::MouseMove, (from + target) / 2);
    pause(10);
    mouse(QEvent::MouseMove, target);
    pause(10);
    mouse(QEvent::MouseButtonRelease, target);
    settle();
}

QPoint WriterSession::pointBefore(CanvasField& field, int position)
{
    press(Qt::Key_Home, Qt::ControlModifier);
    for (int k = 1; k < position; ++k)
        press(Qt::Key_Right);
    EXPECT_EQ(field.SelStart, position) << "the arrow keys put the caret there";
    const QString band = field.renderer().yOffset.value(field.currentline);
    const int top = band.section(QLatin1Char(':'), 1, 1).toInt();
    const int bottom = band.section(QLatin1Char(':'), 2, 2).toInt();
    return {field.viewport().XPos - field.viewport().XPageOffset + 1, (top + bottom) / 2};
}

void WriterSession::showPage(int page)
{
    PanelTabClass& strip = *window().commandSurface().panelToolbar;
    ASSERT_LT(static_cast<size_t>(page), strip.Tabs.size());
    const pTabClass& tab = *strip.Tabs.at(page);
    ASSERT_TRUE(tab.ImageSelected) << "the tab has no face to click";
    click(strip, QPoint(tab.x + tab.ImageSelected->Width() / 2, tab.y + tab.ImageSelected->Height() / 2));
    settle();
    EXPECT_EQ(window().TabsPanel->currentIndex(), page);
}

void WriterSession::saveAs(const QString& path)
{
    choosers().saveAnswers.push_back(FolderItem(path));
    choose(QStringLiteral("FileSaveAs"));
    settle();
}

void WriterSession::openFile(const QString& path)
{
    choosers().openAnswers.push_back(FolderItem(path));
    choose(QStringLiteral("FileOpen"));
    settle();
}

// --- modal windows ---

void WriterSession::answerSavePrompt(int answer)
{
    mModals.push_back(
        {QStringLiteral("the save prompt answered %1").arg(answer),
         [](QWidget& modal) { return qobject_cast<SavePrompt*>(&modal) != nullptr; },
         [answer](QWidget& modal) {
             auto& prompt = static_cast<SavePrompt&>(modal);
             QPushButton* buttons[] = {prompt.SaveButton, prompt.DontSaveButton, prompt.CancelButton};
             QTest::mouseClick(buttons[answer], Qt::LeftButton);
         }});
}

void WriterSession::answerMessage(const QString& titleHolds)
{
    mModals.push_back(
        {QStringLiteral("a message titled \"%1\"").arg(titleHolds),
         [titleHolds](QWidget& modal) {
             auto* box = qobject_cast<MsgWindow*>(&modal);
             return box && box->TitleText->text().contains(titleHolds);
         },
         [](QWidget& modal) { QTest::mouseClick(static_cast<MsgWindow&>(modal).Button1, Qt::LeftButton); }});
}

void WriterSession::answerTipOfTheDay()
{
    answerModal(
        QStringLiteral("the tip of the day"),
        [](QWidget& modal) { return qobject_cast<TipWindow*>(&modal) != nullptr; },
        [](QWidget& modal) {
            QTest::mouseClick(static_cast<TipWindow&>(modal).closePushButton, Qt::LeftButton);
        });
}

void WriterSession::answerModal(const QString& what, std::function<bool(QWidget&)> matches,
                                std::function<void(QWidget&)> answer)
{
    mModals.push_back({what, std::move(matches), std::move(answer)});
}

void WriterSession::answerOpenModal()
{
    if (mAnswering && !mAnswering->isVisible())
        mAnswering = nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == mAnswering)
        return;
    mAnswering = modal;
    if (!mModals.empty() && mModals.front().matches(*modal)) {
        const ModalAnswer expected = mModals.front();
        mModals.pop_front();
        const int failedBefore = failedChecks();
        const QPointer<QWidget> answered(modal);
        expected.answer(*modal);
        if (failedChecks() > failedBefore && answered && answered->isVisible()) {
            ADD_FAILURE() << "the answer to " << expected.what.toStdString() << " failed and left "
                          << describeModal(*answered).toStdString() << " open: it is closed";
            modalClosedOverTheScenario() = true;
            closeUnexpected(*answered);
        }
        return;
    }
    if (mModals.empty() && mEveryModal) {
        mEveryModal(*modal);
        return;
    }
    ADD_FAILURE() << "a modal window nobody expected opened: " << describeModal(*modal).toStdString()
                  << (mModals.empty() ? std::string() : "; expected " + mModals.front().what.toStdString());
    modalClosedOverTheScenario() = true;
    closeUnexpected(*modal);
}

// Escape first, as a person tries; a window whose Escape is a shortcut of the active window ignores it
// until the desktop has made it active, and a window may keep Escape for a control of its own. Then the
// window is closed, and hidden if it refuses, which ends the modal loop either way: the scenario goes on
// and reports instead of waiting on the window until its process is killed.
void WriterSession::closeUnexpected(QWidget& modal)
{
    const QPointer<QWidget> open(&modal);
    QTest::keyClick(&modal, Qt::Key_Escape);
    if (open && open->isVisible())
        open->close();
    if (open && open->isVisible())
        open->hide();
}
