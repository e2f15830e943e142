#pragma once

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/HelpTags.h"
#include "app/Methods.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/ShellServices.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "platform/SpecialFolder.h"
#include "support/TestEnvironment.h"
#include "support/UpperLayerStandIns.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

// A fresh main window per test, the layers above it stood in for (their calls recorded by the operations'
// names), its preferences in a folder of the test's own.
class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        root = TestEnvironment::makeFolder(QStringLiteral("shell"));
        QDir().mkpath(root + QStringLiteral("/config"));
        SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, root + QStringLiteral("/config"));
        SpecialFolder::setOverride(SpecialFolder::Kind::Documents, root + QStringLiteral("/Documents"));
        App::instance().MakePreferences();
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        ShellServices::endProgram = [this](int code) { calls << QStringLiteral("endProgram %1").arg(code); };
        Methods::Controls = true;
        Methods::startingUp = false;
        Methods::ProjectModified = false;
        Methods::setViews.clear();
        KeyboardState::instance().clear();
        UpperLayerStandIns::provideMissing();
        UpperLayerStandIns::calls().clear();
        window = &OutlineWindow::instance();
        window->KeyboardTimer->stop();
        realTickCount = OutlineWindow::tickCount;
    }

    void TearDown() override
    {
        KeyboardState::instance().clear();
        Methods::ProjectModified = false;
        Methods::setModalShow({});
        ImplicitInstance<OutlineWindow>::release();
        // Nothing may reach this fixture once it is gone: a fake clock left behind would also hold
        // every later test's clicks "soon after a mode change".
        OutlineWindow::tickCount = realTickCount;
        ShellServices::endProgram = [](int) {};
    }

    // Waits, bounded, until the action the main window deferred to its timer has run, then lets the
    // events it posted through.
    void waitForDeferredAction() const
    {
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !window->deferredActions().GlitchTimer->isActive(); }, 5000));
        QCoreApplication::processEvents();
    }

    QStringList takeCalls() { return std::exchange(calls, {}); }

    // Gives the shown outline page's title field an edit that only a save of the page (SaveData) puts
    // into the selected step's row, read back with savedTitle().
    void editTitleUnsaved(const QString& title) const
    {
        const int row = window->OutlineList->ListIndex();
        ASSERT_TRUE(row >= 0 && window->TabsPanel->currentIndex() == 0) << "a step shown on the outline page";
        window->OutlineList->setCell(row, 1, QStringLiteral("before the edit"));
        window->stepFields().TitleField->setText(title, false);
    }
    QString savedTitle() const { return window->OutlineList->Cell(window->OutlineList->ListIndex(), 1); }

    // The text of the help tag on screen, or "(hidden)".
    static QString helpTag()
    {
        const auto* tag = qobject_cast<const QLabel*>(HelpTags::shownTag());
        return tag ? tag->text() : QStringLiteral("(hidden)");
    }

    std::function<qint64()> realTickCount;

    PrefContainer& prefs() { return App::instance().prefs(); }

    QString root;
    OutlineWindow* window = nullptr;
    // The window's own neighbours and the upper layers' stand-ins record into one list, in call order.
    QStringList& calls = UpperLayerStandIns::calls();
};
