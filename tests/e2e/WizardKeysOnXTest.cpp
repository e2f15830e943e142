#include "BesideAnotherProgram.h"
#include "OutputSession.h"
#include "WritersKeyboard.h"

#include "app/App.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "output/PreviewWindow.h"
#include "support/AnotherProgram.h"
#include "support/ScriptedOutputDesktop.h"
#include "support/ProgramsServer.h"
#include "support/XReplies.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

// The export wizard and the windows over it, driven by the writer's real keys and clicks beside another
// program, on a desktop with a window manager.

namespace {

// The window manager's stacking of the windows it manages, from the bottom up.
std::vector<xcb_window_t> stacking()
{
    xcb_connection_t& server = programsServer();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(&server)).data->root;
    const auto list = owned(xcb_get_property_reply(
        &server,
        xcb_get_property(&server, 0, root, internAtom(server, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW,
                         0, 1024),
        nullptr));
    if (!list || list->format != 32)
        return {};
    const auto* first = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    return {first, first + xcb_get_property_value_length(list.get()) / 4};
}

testing::AssertionResult standsAbove(const QWidget& upper, const QWidget& lower)
{
    const std::vector<xcb_window_t> windows = stacking();
    const auto up = std::find(windows.cbegin(), windows.cend(), upper.winId());
    const auto low = std::find(windows.cbegin(), windows.cend(), lower.winId());
    if (up == windows.cend() || low == windows.cend())
        return testing::AssertionFailure() << "the window manager stacks not both windows";
    if (up < low)
        return testing::AssertionFailure()
               << upper.windowTitle().toStdString() << " is beneath " << lower.windowTitle().toStdString();
    return testing::AssertionSuccess();
}

bool acceptsFocus(const QWidget& window)
{
    return !window.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

// The platform's warnings, while this object lives, that it asked the desktop to activate no window because
// the window refused the focus.
class RefusedActivations
{
public:
    RefusedActivations()
    {
        refused() = 0;
        before() = qInstallMessageHandler(&note);
    }
    ~RefusedActivations() { qInstallMessageHandler(before()); }
    RefusedActivations(const RefusedActivations&) = delete;
    RefusedActivations& operator=(const RefusedActivations&) = delete;

    int count() const { return refused(); }

private:
    static int& refused()
    {
        static int count = 0;
        return count;
    }
    static QtMessageHandler& before()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QLatin1String("Qt::WindowDoesNotAcceptFocus")))
            ++refused();
        if (before())
            before()(type, context, message);
    }
};

bool isPrintWizard(QWidget& modal)
{
    return qobject_cast<PrintWindow*>(&modal) != nullptr;
}

bool isMessage(QWidget& modal)
{
    return qobject_cast<MsgWindow*>(&modal) != nullptr;
}

// The writer works by keys and the mouse beside another program: the window manager routes each key to
// the window it has given the keyboard.
using WizardKeysSession = BesideAnotherProgram<OutputSession>;

// "File Export Successful." comes up while the writer is in the other program, whose window stands over
// the wizard; the writer clicks the main window where the wizard leaves it in sight, as the box comes up,
// before the program has painted it. The box comes above the wizard with the keys, Return answers it, and
// Escape then closes the wizard and leaves the keys with the main window.
class HeldBackBoxClickedSession : public WizardKeysSession
{
protected:
    void play() override;

    // The writer works on in the other program while the box shows, and that program comes over the box.
    bool mWentOnInTheOtherProgram = false;

private:
    // A point of the main window where neither the wizard nor the box over it stands.
    QPoint mainWindowInSight(const QWidget& wizard) const;
    void goOnInTheOtherProgram();
};

// The same click once the box has stood a while and the other program has come over it.
class BoxClickedAfterTheOtherProgramSession : public HeldBackBoxClickedSession
{
public:
    BoxClickedAfterTheOtherProgramSession() { mWentOnInTheOtherProgram = true; }
};

// Ctrl+P, the print wizard's pages by their access keys and Preview, then Alt+F4 on the preview and
// Escape on the wizard it brings back, three times over: each time the main window has the keys again, its
// menus and shortcuts included.
class PrintPreviewRoundsSession : public WizardKeysSession
{
protected:
    void play() override;

private:
    void previewAndClose();
    void mainWindowAnswers(int round);
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, aBoxHeldBackOverTheWizardTakesTheKeysOnAClickOnTheMainWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<HeldBackBoxClickedSession>(
        "DialogsOnX.aBoxHeldBackOverTheWizardTakesTheKeysOnAClickOnTheMainWindow");
}

TEST(DialogsOnX, aBoxHeldBackOutOfSightTakesTheKeysOnAClickOnTheMainWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<BoxClickedAfterTheOtherProgramSession>(
        "DialogsOnX.aBoxHeldBackOutOfSightTakesTheKeysOnAClickOnTheMainWindow");
}

TEST(DialogsOnX, theMainWindowAnswersAfterEachOfThreePrintPreviews)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<PrintPreviewRoundsSession>(
        "DialogsOnX.theMainWindowAnswersAfterEachOfThreePrintPreviews");
}

void HeldBackBoxClickedSession::goOnInTheOtherProgram()
{
    QSignalSpy ticks(OutlineWindow::instance().KeyboardTimer, &QTimer::timeout);
    ASSERT_TRUE(waitUntil([&] { return ticks.size() >= 3; })) << "the housekeeping timer stopped";
    ASSERT_TRUE(mOther.activate());
}

QPoint HeldBackBoxClickedSession::mainWindowInSight(const QWidget& wizard) const
{
    const QRect main = window().geometry();
    const QPoint spot(main.left() + 20, main.center().y());
    EXPECT_FALSE(wizard.frameGeometry().contains(spot)) << "the wizard covers the main window's left edge";
    return spot;
}

void HeldBackBoxClickedSession::play()
{
    openSample(OutlinePages::script);
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    const ScopedOutputDesktop desktop;
    const QString target = QDir(documents()).filePath(QStringLiteral("Pilot.html"));
    QPoint spot;
    desktop->savePath = [&](const QString&, const QString&) {
        const QRect wizard = ExportWindow::instance().frameGeometry();
        spot = mainWindowInSight(ExportWindow::instance());
        mOther.place(int16_t(wizard.x()), int16_t(wizard.y()), uint16_t(wizard.width()),
                     uint16_t(wizard.height()));
        EXPECT_TRUE(mOther.activate());
        return target;
    };
    answerModal(QStringLiteral("the export wizard, an HTML export"), isExportWizard, [this](QWidget& modal) {
        auto& wizard = static_cast<ExportWindow&>(modal);
        // The writer walks the wizard once it has the keys: a click before that asks the desktop again for
        // the wizard's activation, which may then come after the other program's and take its keyboard.
        ASSERT_TRUE(waitUntil([&] { return keysGoTo(wizard); })) << "the wizard came without the keys";
        walkToExport(wizard, QStringLiteral("html"));
        nextPage(wizard);
    });
    answerModal(QStringLiteral("\"File Export Successful.\", then the main window clicked"), isMessage,
                [&](QWidget& box) {
                    ASSERT_TRUE(waitUntil([&] { return box.isVisible(); }));
                    if (mWentOnInTheOtherProgram)
                        goOnInTheOtherProgram();
                    ASSERT_TRUE(mOther.keepsTheKeyboard(programsServer())) << "the box was not held back";
                    // The news that the other program took the keyboard during the export reaches the program
                    // only now, and it asks to activate the box then, which the box rightly refuses. A
                    // writer's click comes once that news is in.
                    ASSERT_TRUE(waitUntil([] { return QGuiApplication::focusWindow() == nullptr; }))
                        << "the program never heard that the other program has the keyboard";
                    const RefusedActivations refused;
                    mKeyboard.clickAt(spot.x(), spot.y());
                    // The click asks the desktop to activate the main window too, which the box answers in
                    // its turn: the keys are the box's once the window manager has done both.
                    const auto boxHasTheKeys = [&] {
                        return mOther.windowManagerCaughtUp(programsServer()) && keysGoTo(box) &&
                               serverSendsKeysTo(box);
                    };
                    EXPECT_TRUE(waitUntil(boxHasTheKeys)) << "the box never had the keys";
                    EXPECT_TRUE(acceptsFocus(box));
                    EXPECT_TRUE(standsAbove(box, ExportWindow::instance()));
                    EXPECT_EQ(refused.count(), 0) << "the box turned away the keyboard the click gave us";
                    mKeyboard.chord({KeySymbol::Return});
                    EXPECT_TRUE(waitUntil([&] { return !box.isVisible(); }))
                        << "Return never reached the box";
                });
    answerModal(
        QStringLiteral("the export wizard, closed by Escape"), isExportWizard, [this](QWidget& wizard) {
            // The program hears its own request for the wizard's activation as the activation itself. The
            // writer's Escape waits for the desktop to have done it, and to have answered the box's going
            // first: a window manager may give the keyboard to the other program then, and late.
            EXPECT_TRUE(waitUntil([&] {
                return mOther.windowManagerCaughtUp(programsServer()) && keysGoTo(wizard) &&
                       serverSendsKeysTo(wizard);
            })) << "the wizard came back without the keys";
            mOther.watchTheKeyboard();
            mKeyboard.chord({KeySymbol::Escape});
            EXPECT_TRUE(waitUntil([&] { return !wizard.isVisible(); })) << "Escape never reached the wizard";
        });
    ASSERT_TRUE(choose(QStringLiteral("FileExport")));
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !ExportWindow::exists(); }));
    EXPECT_TRUE(waitUntil([this] { return keysGoTo(window()); }))
        << "the main window never had the keys back";
    EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the keys went to the other program";
    EXPECT_TRUE(bytesOf(target).contains("INT.")) << "the export wrote no script";
}

void PrintPreviewRoundsSession::play()
{
    CanvasField& title = *window().stepFields().TitleField;
    ASSERT_TRUE(waitUntil([&] { return keysGoTo(window()) && focused() == &title; }));
    mKeyboard.type(QStringLiteral("Hall"));
    ASSERT_TRUE(waitUntil([&] { return title.Text() == QStringLiteral("Hall"); }));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        previewAndClose();
        mainWindowAnswers(round);
    }
}

// The wizard's modal loop runs below the scenario's steps: the writer answers it from inside.
void PrintPreviewRoundsSession::previewAndClose()
{
    answerModal(QStringLiteral("the print wizard, to its preview"), isPrintWizard, [this](QWidget& modal) {
        auto& wizard = static_cast<PrintWindow&>(modal);
        ASSERT_TRUE(waitUntil([&] { return keysGoTo(wizard); })) << "the wizard came without the keys";
        for (int page = 0; page < 10 && wizard.NextButton->text() != QLatin1String("&Print"); ++page) {
            const int before = wizard.index;
            mKeyboard.chord({KeySymbol::Alt, 'n'});
            ASSERT_TRUE(waitUntil([&] { return wizard.index != before; })) << "Alt+N turned no page";
        }
        mKeyboard.chord({KeySymbol::Alt, 'r'});
    });
    mKeyboard.chord({KeySymbol::Control, 'p'});
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && PreviewWindow::exists(); }));
    ASSERT_TRUE(waitUntil([] { return keysGoTo(PreviewWindow::instance()); }));
    answerModal(QStringLiteral("the wizard after the preview"), isPrintWizard, [this](QWidget& wizard) {
        EXPECT_TRUE(waitUntil([&] { return keysGoTo(wizard); })) << "the wizard came back without the keys";
        mKeyboard.chord({KeySymbol::Escape});
        EXPECT_TRUE(waitUntil([&] { return !wizard.isVisible(); })) << "Escape never reached the wizard";
    });
    mKeyboard.chord({KeySymbol::Alt, KeySymbol::F4});
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !PrintWindow::exists(); }));
}

void PrintPreviewRoundsSession::mainWindowAnswers(int round)
{
    EXPECT_TRUE(waitUntil([this] { return keysGoTo(window()); }))
        << "the main window never had the keys back";
    EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the keys went to the other program";
    mKeyboard.chord({KeySymbol::Alt, 'f'});
    EXPECT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
        << "Alt+F opened no menu";
    mKeyboard.chord({KeySymbol::Escape});
    EXPECT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    const QString saved = QDir(documents()).filePath(QStringLiteral("Hall %1.slp").arg(round));
    choosers().saveAnswers.push_back(FolderItem(saved));
    mKeyboard.chord({KeySymbol::Control, KeySymbol::Shift, 's'});
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(saved); })) << "Ctrl+Shift+S saved nothing";
}
