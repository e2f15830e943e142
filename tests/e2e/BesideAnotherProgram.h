#pragma once

#include "WritersKeyboard.h"

#include "editor/CanvasField.h"
#include "support/AnotherProgram.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

// A writer's session beside another program, started from it as from a terminal: on a desktop with a
// window manager that program holds the keyboard until a window of ours takes it; on a bare X server it
// never had it.
template <class Session> class BesideAnotherProgram : public Session
{
protected:
    virtual bool underAWindowManager() const { return true; }

    void beforeStart() override
    {
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        if (underAWindowManager()) {
            ASSERT_TRUE(mOther.activate()) << "the window manager never activated the other program";
        }
    }

    // The window of ours that the desktop has given the keyboard, once the program has heard of it.
    static bool keysGoTo(const QWidget& window)
    {
        return window.isVisible() && QApplication::activeWindow() == &window;
    }

    // The main window has the keys back: a real letter lands in its focused field, and the other program
    // never had the keyboard meanwhile.
    void expectTheMainWindowHearsTheWriter()
    {
        EXPECT_TRUE(Session::waitUntil([this] { return keysGoTo(this->window()); }))
            << "the main window never had the keys back";
        auto* field = qobject_cast<CanvasField*>(this->focused());
        ASSERT_NE(field, nullptr) << "no field has the keyboard";
        const QString before = field->Text();
        mKeyboard.type(QStringLiteral("Q"));
        EXPECT_TRUE(Session::waitUntil([&] { return field->Text().size() == before.size() + 1; }))
            << "the writer's letter never reached the field";
        if (underAWindowManager()) {
            EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the keys went to the other program";
        }
    }

    WritersKeyboard mKeyboard;
    AnotherProgram mOther;
};
