/*
 * Gives section tests a real main window with known preferences and resolution. SetUp makes the
 * preferences, sets the resolution and installs the project layer before it asks for the window;
 * TearDown releases the window, so no field values pass from one test to the next through it.
 */
#pragma once

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"
#include "project/ProjectLayer.h"

#include <gtest/gtest.h>

// The real main window over the first-run preferences at 72 pixels to the inch; a fresh one per test.
class SectionsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App::instance().MakePreferences();
        CanvasFieldGlobals::screenDPI = 72;
        ProjectLayer::install();
        window = &OutlineWindow::instance();
        // Opens just the fields that are not open yet, so Event_Open does not run a second time on
        // a field.
        for (CanvasField* field : {window->scriptPage().ScriptField, window->titlePagePanel().TPField,
                                   window->referencePanel().RefSceneField})
            if (!field->isOpen())
                field->Event_Open();
    }

    void TearDown() override { ImplicitInstance<OutlineWindow>::release(); }

    static PrefContainer& prefs() { return App::instance().prefs(); }
    CanvasField& script() const { return *window->scriptPage().ScriptField; }

    OutlineWindow* window = nullptr;
};
