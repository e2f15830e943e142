#include "WriterSession.h"

#include "app/MethodsShellState.h"
#include "editor/CanvasField.h"
#include "editor/typingTimer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// A writer in the program with the dictionary the build made, live spelling on as it comes.
class LiveSpellingSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }

    // Whether the word's first character carries the mark of a word the dictionary rejects.
    static bool marked(const CanvasField& field, const QString& word)
    {
        const int at = static_cast<int>(field.Text().indexOf(word)) + 1;
        return at > 0 && field.characterFields(at).misSpelled;
    }
};

} // namespace

// The word being typed takes its mark in the pause after the keys (the caret stays in it, so only the
// typing timer's tick marks it), and so does one typed after the window was left alone long enough for
// that timer to have nothing left to do.
WRITER_SCENARIO_OF(LiveSpellingSession, LiveSpelling, marksTheWordTypedAfterTheFieldWasLeftAlone)
{
    ASSERT_TRUE(waitUntil([] { return Methods::gotDictionary; }));
    showPage(OutlinePages::script);
    CanvasField& script = *window().scriptPage().ScriptField;
    type(QStringLiteral("Rain on teh"));
    EXPECT_TRUE(waitUntil([&] { return marked(script, QStringLiteral("teh")); }));
    ASSERT_TRUE(waitUntil([&] { return script.myTypingTimer->resting(); }));
    type(QStringLiteral(" wether"));
    EXPECT_TRUE(waitUntil([&] { return marked(script, QStringLiteral("wether")); }));
    EXPECT_FALSE(marked(script, QStringLiteral("Rain")));
}
