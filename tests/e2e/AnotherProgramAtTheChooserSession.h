#pragma once

#include "WriterSession.h"
#include "WritersKeyboard.h"

#include "support/AnotherProgram.h"
#include "support/BareDesktopProgram.h"

#include <optional>

class QAbstractButton;
class QWidget;

// A session in which the desktop gives the keyboard to another program of the writer's as a chooser of
// ours closes: with a window manager, the window manager hands it to that program's window; without one,
// the program takes it itself. The window that follows is answered by the writer's real Return.
class AnotherProgramAtTheChooserSession : public WriterSession
{
protected:
    virtual bool underAWindowManager() const { return true; }

    void giveTheKeyboardAway();
    // Where the Return went elsewhere the test fails, and the window is closed by the button given, so
    // the session can end.
    void answerByReturn(QWidget& window, QAbstractButton& closer);

    WritersKeyboard mKeyboard;

private:
    AnotherProgram mOther;
    std::optional<BareDesktopProgram> mBareOther;
};
