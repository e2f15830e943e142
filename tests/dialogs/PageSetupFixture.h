/*
 * Gives the page set-up dialog tests a main window, a way to open a dialog through DialogsHost and
 * helpers for typing and for letting events run. SetUp() replaces the blocking parts with hooks,
 * so a test goes straight on after open() and reads the outcome from boxes and the fields.
 */
#pragma once

#include "../mainwindow/ShellFixture.h"

#include "app/MenuBar1.h"
#include "app/MsgWindow.h"
#include "dialogs/DialogsLayer.h"
#include "editor/CanvasField.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"

#include <QAction>
#include <QLabel>

// The page set-up dialogs over a real main window, shown without blocking; every message box answers at
// once and is recorded as "title/explanation".
class PageSetupFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            boxes << box.windowTitle() + QLatin1Char('/') + box.ExplanationText->text();
            box.ButtonPressed = 0;
            box.hide();
        });
        // Comes before the flag is cleared, so a test starts with an unmodified project whatever
        // the set-up did to it.
        window->scriptPage().ScriptField->viewport().setPageSize(QStringLiteral("US"));
        settle();
        Methods::ProjectModified = false;
    }

    void TearDown() override
    {
        // The runner captures this fixture, so it is taken out before the fixture goes away.
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    static PrefContainer& prefs() { return App::instance().prefs(); }

    static void settle()
    {
        // Handling an event can post another, so a single round may not be enough.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    void open(void (DialogsHost::*dialog)())
    {
        (window->upperLayers().dialogs().*dialog)();
        settle();
    }

    // Types over the field's whole text.
    static void typeOver(CanvasField* field, const QString& text)
    {
        field->setFocus();
        // Positions count from 1. An empty field has nothing to select and is typed into directly.
        if (!field->Text().isEmpty())
            field->setSelection(1, int(field->Text().size()), true);
        QTest::keyClicks(field, text);
        settle();
    }

    static QString undoText() { return MenuItems::EditUndo()->text(); }
    static QString redoText() { return MenuItems::EditRedo()->text(); }

    // Grows over the whole test, in the order the boxes came up.
    QStringList boxes;
};
