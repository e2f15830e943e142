#include "BesideAnotherProgram.h"
#include "PrintDaySession.h"
#include "XServerRuns.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QDir>

#include <string>

// The writer exports the script through File > Export, or prints it through File > Print, and goes on
// typing without a click: the letters land in the script at the caret the writer left, in the step's own
// script and in the full script, at the first step and a later one, on the offscreen desktop and by real
// keys on an X server with a window manager and without one.

namespace {

struct Place
{
    const char* name;
    // The step's row on the outline page.
    int step;
    bool fullScript;
};

const Place stepOneByStep{"step 1, Step By Step", 0, false};
const Place stepThreeByStep{"step 3, Step By Step", 2, false};
const Place stepOneInFull{"step 1, Full Script", 0, true};
const Place stepThreeInFull{"step 3, Full Script", 2, true};

struct Case
{
    Place place;
    // The export wizard's format, or none for File > Print.
    const char* format;
};

// A script's text as the writer reads it in a failure, its paragraphs apart.
std::string paragraphsOf(QString text)
{
    return testing::PrintToString(text.replace(u'\r', u'|'));
}

const Case cases[] = {
    {stepOneByStep, "pdf"},
    {stepThreeByStep, "pdf"},
    {stepOneInFull, "pdf"},
    {stepThreeInFull, "pdf"},
    // The other formats' wizards and the print wizard close the way the PDF export's does.
    {stepThreeInFull, "rtf"},
    {stepOneInFull, "html"},
    {stepThreeByStep, "fdx"},
    {stepOneByStep, "text"},
    // The scheduling file.
    {stepThreeInFull, "sex"},
    {stepThreeInFull, nullptr},
};

class KeysAfterAnOutputSession : public PrintDaySession
{
protected:
    void play() override
    {
        // An exported file opening in a viewer would take the keyboard from the writer going on with the
        // script.
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        openSample(OutlinePages::outline);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.place.name) + ", then " + (c.format ? c.format : "Print"));
            typeAfterOutput(c);
            if (testing::Test::HasFatalFailure())
                return;
        }
    }

    // The letters as the writer types them once the output's windows have closed.
    virtual void typeOn(const QString& letters) { type(letters); }

private:
    // An action begun at the end of the step's script, the output run, and the action typed on: the
    // script is the one before the output with the letters at its caret.
    void typeAfterOutput(const Case& c)
    {
        toEndOfStep(c.place.step, c.place.fullScript);
        press(Qt::Key_Return);
        chooseElement(ElementTable::Action);
        type(QStringLiteral("The horn sounds"));
        settle();
        CanvasField& field = scriptField();
        QString expected = field.Text();
        const QString letters = QStringLiteral(" twice.");
        // The caret stands before the character at SelStart, counted from 1.
        expected.insert(field.SelStart - 1, letters);
        output(c.format);
        typeOn(letters);
        EXPECT_TRUE(waitUntil([&] { return field.Text() == expected; }))
            << "the keyboard is with " << (focused() ? focused()->metaObject()->className() : "nothing")
            << "; the script holds " << paragraphsOf(field.Text()) << ", not " << paragraphsOf(expected);
    }

    void output(const char* format)
    {
        const QString file = QDir(documents()).filePath(QStringLiteral("Output %1.").arg(++mOutputs));
        if (!format) {
            printTicking(file + QStringLiteral("pdf"), {});
            return;
        }
        const QString extension = QString::fromLatin1(format);
        const Told told = exportTicking(&OutputWizard::ScriptRadioButton, extension, file + extension, {});
        EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
    }

    int mOutputs = 0;
};

// By the writer's real keys, once the desktop shows the main window in front; beside the program the writer
// started it from, which never has the keyboard back meanwhile.
class KeysOnXAfterAnOutputSession : public BesideAnotherProgram<KeysAfterAnOutputSession>
{
protected:
    void typeOn(const QString& letters) override
    {
        EXPECT_TRUE(waitUntil([this] { return keysGoTo(window()); }))
            << "the main window never had the keys back";
        mKeyboard.type(letters);
        if (underAWindowManager()) {
            EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the keys went to the other program";
        }
    }

    void play() override
    {
        if (underAWindowManager())
            mOther.watchTheKeyboard();
        KeysAfterAnOutputSession::play();
    }
};

} // namespace

TEST(KeysAfterAnOutput, landInTheScriptAtTheCaret)
{
    WriterSession::run<KeysAfterAnOutputSession>("KeysAfterAnOutput.landInTheScriptAtTheCaret");
}

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, theLettersTypedAfterAnOutputLandInTheScriptAtTheCaret)
{
    playUnderAnXServer<KeysOnXAfterAnOutputSession>("with a window manager (the e2e_xserver_dialogs test)");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, theLettersTypedAfterAnOutputLandInTheScriptAtTheCaret)
{
    playUnderAnXServer<WithoutWindowManager<KeysOnXAfterAnOutputSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}
