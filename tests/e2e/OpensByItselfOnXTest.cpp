#include "OutputSession.h"
#include "WriterSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "app/App.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/SplashWindow.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/WindowTimer.h"
#include "project/AutoSaveWindow.h"
#include "support/AnotherProgram.h"
#include "support/ScriptedOutputDesktop.h"
#include "support/ProgramsServer.h"
#include "support/XReplies.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <signal.h>
#include <unistd.h>

// Windows the program opens by itself while the writer types into another program: the keys stay with
// that program, and the window takes them once the writer comes to it. Without a window manager, the
// keyboard comes back to the main window once such a window is answered.

namespace {

xcb_atom_t atom(const char* name)
{
    return internAtom(programsServer(), name);
}

// The window manager's word on the window: it asks for the writer's attention.
bool demandsAttention(const QWidget& window)
{
    xcb_connection_t& server = programsServer();
    const auto state = owned(xcb_get_property_reply(
        &server, xcb_get_property(&server, 0, window.winId(), atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!state || state->format != 32)
        return false;
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
    const auto* last = first + xcb_get_property_value_length(state.get()) / 4;
    return std::find(first, last, atom("_NET_WM_STATE_DEMANDS_ATTENTION")) != last;
}

// The requests for the writer's attention the program sends the window manager, seen as a pager sees them.
// A window manager may grant one or not: some leave the mark off a window that stands in full view.
class AttentionRequests
{
public:
    AttentionRequests() : mServer(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(mServer.get(), root(), XCB_CW_EVENT_MASK, &rootEvents);
        owned(xcb_get_input_focus_reply(mServer.get(), xcb_get_input_focus(mServer.get()), nullptr));
    }

    // Of all the program sent so far.
    bool madeFor(const QWidget& window)
    {
        owned(xcb_get_input_focus_reply(&programsServer(), xcb_get_input_focus(&programsServer()), nullptr));
        owned(xcb_get_input_focus_reply(mServer.get(), xcb_get_input_focus(mServer.get()), nullptr));
        const xcb_atom_t state = internAtom(*mServer, "_NET_WM_STATE");
        const xcb_atom_t attention = internAtom(*mServer, "_NET_WM_STATE_DEMANDS_ATTENTION");
        constexpr uint32_t add = 1;
        while (const auto event = owned(xcb_poll_for_queued_event(mServer.get()))) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto& request = reinterpret_cast<const xcb_client_message_event_t&>(*event);
            mAsked |= request.window == window.winId() && request.type == state &&
                      request.data.data32[0] == add && request.data.data32[1] == attention;
        }
        return mAsked;
    }

private:
    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(mServer.get())).data->root; }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> mServer;
    bool mAsked = false;
};

// The windows of ours the desktop gave the keyboard to, by their class, as the program hears of it.
class KeyboardTakers
{
public:
    KeyboardTakers()
    {
        mWatch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [this](const QWindow* now) {
            for (const QWidget* window : QApplication::topLevelWidgets())
                if (now && window->windowHandle() == now)
                    mTook << QString::fromLatin1(window->metaObject()->className());
        });
    }
    ~KeyboardTakers() { QObject::disconnect(mWatch); }
    KeyboardTakers(const KeyboardTakers&) = delete;
    KeyboardTakers& operator=(const KeyboardTakers&) = delete;

    bool took(const QWidget& window) const { return mTook.contains(window.metaObject()->className()); }
    QString all() const { return mTook.join(QStringLiteral(", ")); }

private:
    QMetaObject::Connection mWatch;
    QStringList mTook;
};

// The window opened by itself while the other program has the keyboard: once it stands and the program's
// housekeeping has run a few turns, the other program still has the keys, and then the writer's choice of
// the window (a click on it or the desktop's switcher) gives them to it.
void heldBackUntilChosen(QWidget& window, const AnotherProgram& other, const KeyboardTakers& takers,
                         AttentionRequests& requests)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy ticks(OutlineWindow::instance().KeyboardTimer, &QTimer::timeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 3; })) << "the housekeeping timer stopped";
    EXPECT_TRUE(other.keepsTheKeyboard(programsServer())) << ", with " << window.windowTitle().toStdString();
    EXPECT_FALSE(takers.took(window)) << "taken by: " << takers.all().toStdString();
    EXPECT_TRUE(requests.madeFor(window)) << "the window never asked for the writer's attention";
    ASSERT_TRUE(other.activate(window.winId()));
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }))
        << "the window the writer chose never had the keys";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !demandsAttention(window); }))
        << "the window still asks for attention once the writer came";
}

// The writer types a scene heading into the untitled project and goes to the other program; Auto-Save's
// tick then asks about the project.
class AutoSaveQuestionSession : public WriterSession
{
protected:
    void play() override
    {
        OutlineWindow& w = window();
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        ASSERT_TRUE(w.AutoSaveTimer->isActive());
        ASSERT_TRUE(mOther.activate());
        const KeyboardTakers takers;
        AttentionRequests requests;
        answerModal(
            QStringLiteral("the auto-save question, chosen and answered with Escape"),
            [](QWidget& modal) { return qobject_cast<AutoSaveWindow*>(&modal) != nullptr; },
            [&](QWidget& question) {
                heldBackUntilChosen(question, mOther, takers, requests);
                QTest::keyClick(&question, Qt::Key_Escape);
            });
        pause(3 * 60);
        QMetaObject::invokeMethod(w.AutoSaveTimer, "timeout");
        EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "the tick asked nothing";
    }

private:
    AnotherProgram mOther;
};

// The writer, with "Open file after Export" off, exports the script and goes to the other program as the
// export starts, before the program has heard of it: the news of the export's end waits for the writer.
class ExportMessageSession : public OutputSession
{
protected:
    void play() override
    {
        openSample(OutlinePages::script);
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        const ScopedOutputDesktop desktop;
        const QString target = QDir(documents()).filePath(QStringLiteral("Pilot.txt"));
        desktop->savePath = [&](const QString&, const QString&) {
            EXPECT_TRUE(mOther.activate());
            return target;
        };
        const KeyboardTakers takers;
        AttentionRequests requests;
        answerModal(
            QStringLiteral("the export wizard, a script export"),
            [](QWidget& modal) { return qobject_cast<ExportWindow*>(&modal) != nullptr; },
            [this](QWidget& modal) {
                auto& wizard = static_cast<ExportWindow&>(modal);
                click(*wizard.ScriptRadioButton);
                while (wizard.NextButton->text() == QLatin1String("&Next"))
                    nextPage(wizard);
                nextPage(wizard);
            });
        answerModal(
            QStringLiteral("\"File Export Successful.\", chosen and answered with Return"),
            [](QWidget& modal) { return qobject_cast<MsgWindow*>(&modal) != nullptr; },
            [&](QWidget& box) {
                heldBackUntilChosen(box, mOther, takers, requests);
                QTest::keyClick(&box, Qt::Key_Return);
            });
        answerModal(
            QStringLiteral("the export wizard, closed"),
            [](QWidget& modal) { return qobject_cast<ExportWindow*>(&modal) != nullptr; },
            [this](QWidget& modal) { click(*static_cast<ExportWindow&>(modal).ClosePushButton); });
        ASSERT_TRUE(choose(QStringLiteral("FileExport")));
        EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !ExportWindow::exists(); }));
        EXPECT_TRUE(bytesOf(target).contains("INT.")) << "the export wrote no script";
    }

private:
    AnotherProgram mOther;
};

// The writer leaves a draft with unsaved words when the terminal hangs up (Auto-Save off); the program's
// next start offers the copy kept then.
class HangUpSession : public WriterSession
{
protected:
    void leaveUnsavedWordsAtAHangUp()
    {
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        saveAs(QDir(documents()).filePath(QStringLiteral("Draft.slp")));
        type(QStringLiteral(" AT DUSK"));
        ASSERT_EQ(::kill(::getpid(), SIGHUP), 0);
        EXPECT_TRUE(waitUntil([this] { return !window().isVisible(); }))
            << "the hang-up left the window open";
        EXPECT_TRUE(playNextStage());
    }

    // The offer of the recovered copy, answered by the writer.
    void answerTheOffer(std::function<void(QWidget&)> answer)
    {
        answerModal(
            QStringLiteral("the offer of the recovered copy"),
            [](QWidget& modal) {
                const auto* box = qobject_cast<QMessageBox*>(&modal);
                return box && box->windowTitle() == QStringLiteral("Recovered Changes");
            },
            std::move(answer));
    }
};

// The writer starts the program again from another program and goes back to it while the splash shows:
// the main window comes up behind the other program, and so does the offer, which takes the keys once the
// writer comes to it.
class StartLeftForAnotherProgramSession : public HangUpSession
{
protected:
    void beforeStart() override
    {
        if (stage() == 1)
            return;
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](const QWindow* now) {
            if (mLeftDuringTheSplash || !now || !SplashWindow::exists() ||
                now != SplashWindow::instance().windowHandle())
                return;
            mLeftDuringTheSplash = true;
            EXPECT_TRUE(mOther.activate());
        });
        answerTheOffer([this](QWidget& offer) {
            heldBackUntilChosen(offer, mOther, mTakers, mRequests);
            EXPECT_FALSE(mTakers.took(OutlineWindow::instance()))
                << "taken by: " << mTakers.all().toStdString();
            QTest::keyClick(&offer, Qt::Key_Escape);
        });
    }

    void play() override
    {
        if (stage() == 1)
            leaveUnsavedWordsAtAHangUp();
        else
            EXPECT_TRUE(mLeftDuringTheSplash) << "the splash never took the keyboard";
    }

private:
    AnotherProgram mOther;
    KeyboardTakers mTakers;
    AttentionRequests mRequests;
    bool mLeftDuringTheSplash = false;
};

// Without a window manager the program alone moves its keyboard: once the writer answers the offer by its
// keys (Not Now), the main window has the keyboard again, and the letters typed next land in it.
class OfferWithoutWindowManagerSession : public HangUpSession
{
protected:
    bool desktopFocusesNewWindows() const override { return stage() == 1; }

    void beforeStart() override
    {
        if (stage() == 1)
            return;
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        answerTheOffer([this](QWidget& offer) {
            ASSERT_TRUE(QTest::qWaitFor([&offer] { return offer.isActiveWindow(); }))
                << "the offer never had the keyboard";
            mKeyboard.chord({KeySymbol::Alt, xcb_keysym_t('n')});
            EXPECT_TRUE(waitUntil([&offer] { return !offer.isVisible(); })) << "Alt+N left the offer open";
        });
    }

    void play() override
    {
        if (stage() == 1) {
            leaveUnsavedWordsAtAHangUp();
            return;
        }
        EXPECT_TRUE(modalsAnswered());
        auto* field = qobject_cast<CanvasField*>(focused());
        ASSERT_NE(field, nullptr) << "no field of the main window has the focus";
        const QString before = field->Text();
        mKeyboard.type(QStringLiteral("Seven"));
        EXPECT_TRUE(waitUntil([&] { return field->Text().size() == before.size() + 5; }))
            << "the field holds \"" << field->Text().toStdString() << '"';
    }

private:
    WritersKeyboard mKeyboard;
};

} // namespace

// Run by the e2e_xserver test, under an X server with a window manager.
TEST(OpensByItselfOnX, theAutoSaveQuestionOfAnUntitledProject)
{
    playUnderAnXServer<AutoSaveQuestionSession>("with a window manager (the e2e_xserver test)");
}

TEST(OpensByItselfOnX, theMessageAtTheEndOfAnExport)
{
    playUnderAnXServer<ExportMessageSession>("with a window manager (the e2e_xserver test)");
}

TEST(OpensByItselfOnX, theStartLeftForAnotherProgramDuringTheSplash)
{
    playUnderAnXServer<StartLeftForAnotherProgramSession>("with a window manager (the e2e_xserver test)");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, reachTheMainWindowOnceTheOfferIsAnswered)
{
    playUnderAnXServer<OfferWithoutWindowManagerSession>(
        "without a window manager (the e2e_xserver_bare test)");
}
