#include "WriterSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "app/SavePrompt.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/ScriptPage.h"
#include "mainwindow/steps/StepFields.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>

namespace {

enum class View
{
    stepByStep,
    fullScript,
};

// The writer's window changes size (the window manager's resize) and the writer types on at once, by real
// keys: "Sev", Save by its keys, "en". The window holds the keys while its size settles; the save takes
// the letters typed before it and the letters after it land behind them. The draft reopened holds what
// was saved.
template <View view> class KeysDuringAResizeSession : public WriterSession
{
protected:
    void play() override
    {
        if (stage() == 2) {
            const QString saved = typedInto().Text();
            EXPECT_TRUE(saved.contains(QStringLiteral("Sev")) && !saved.contains(QStringLiteral("Seven")))
                << "the draft reopened holds \"" << typedInto().Text().toStdString() << '"';
            return;
        }
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        openTheField();
        saveAs(QDir(documents()).filePath(QStringLiteral("Draft.slp")));
        CanvasField& field = typedInto();
        clickToEnd(field);
        typeDuringAResize();
        EXPECT_TRUE(waitUntil([&] { return field.Text().contains(QStringLiteral("Seven")); }))
            << "the field holds \"" << field.Text().toStdString() << '"';
        EXPECT_TRUE(modifiedMark()) << "the letters after the save left the draft unchanged";
        answerSavePrompt(SavePrompt::DontSave);
        ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
        ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
        EXPECT_TRUE(playNextStage());
    }

private:
    void openTheField()
    {
        if (view == View::stepByStep)
            return;
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
        settle();
    }

    CanvasField& typedInto() const
    {
        return view == View::stepByStep ? *window().stepFields().TitleField
                                        : *window().scriptPage().ScriptField;
    }

    // The window takes the keyboard itself as its new size comes; the keys follow before it settles.
    void typeDuringAResize()
    {
        OutlineWindow& w = window();
        w.resize(w.width() + 40, w.height() + 30);
        ASSERT_TRUE(waitUntil([&w] { return QApplication::focusWidget() == &w; }))
            << "the window never changed its size";
        mKeyboard.type(QStringLiteral("Sev"));
        mKeyboard.chord({KeySymbol::Control, xcb_keysym_t('s')});
        mKeyboard.type(QStringLiteral("en"));
        mKeyboard.flush();
    }

    WritersKeyboard mKeyboard;
};

} // namespace

// Run by the e2e_xserver test, under an X server with a window manager.
TEST(FirstKeysOnX, aShortcutTypedDuringAResizeActsInOrder)
{
    playUnderAnXServer<KeysDuringAResizeSession<View::stepByStep>>(
        "with a window manager (the e2e_xserver test)");
}

TEST(FirstKeysOnX, aShortcutTypedDuringAResizeActsInOrderInTheFullScript)
{
    playUnderAnXServer<KeysDuringAResizeSession<View::fullScript>>(
        "with a window manager (the e2e_xserver test)");
}
