#pragma once

#include "PrefsDialogFixture.h"

#include "app/FloatingPalettes.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "platform/GuardedApplication.h"
#include "prefs/PrefsLayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The dialog as the main window opens it: through its deferred actions, shown without blocking, its
// choosers and message boxes answered at once.
class PrefsOpening : public PrefsDialog
{
protected:
    void SetUp() override
    {
        PrefsDialog::SetUp();
        PrefsLayer::install();
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            boxes << box.windowTitle() + QLatin1Char('/') + box.TitleText->text() + QLatin1Char('/') +
                         box.ExplanationText->text();
            box.ButtonPressed = 0;
            box.hide();
        });
        PrefsWindow::setChooserFactory(
            [this] { return std::make_unique<FakeChoosers>(chosenFolder, chosenTemplate); });
    }

    void TearDown() override
    {
        if (ImplicitInstance<PrefsWindow>::exists())
            ImplicitInstance<PrefsWindow>::release();
        PrefsWindow::setChooserFactory({});
        MsgWindow::setModalRunner({});
        Methods::setModalShow({});
        settle();
        PrefsDialog::TearDown();
    }

    // Posts the action and runs the dispatcher, as a menu item does.
    PrefsWindow& open(const char* action = "Preferences")
    {
        window().deferredActions().GlitchAction = QString::fromUtf8(action);
        window().GlitchTimer_Action();
        dialog = &PrefsWindow::instance();
        settle();
        return *dialog;
    }

    // Shown and in front, so that focus moves as it does for the user.
    PrefsWindow& openActive(const char* action = "Preferences")
    {
        open(action);
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        settle();
        return *dialog;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void click(QPushButton* button)
    {
        button->click();
        settle();
    }

    // A key as the field's own key handling takes it.
    static void key(CanvasField* field, const QString& key) { field->input().Event_KeyDown(key); }

    PrefsWindow* dialog = nullptr;
    QStringList boxes;
    FolderItem chosenFolder;
    FolderItem chosenTemplate;
};
