#include "WriterSession.h"

#include "app/App.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "dialogs/tips/TipWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

// A window that opens over the writer's typing starts with the keyboard where a stray key does no harm,
// and a message gives the keyboard back to the window it was shown over.

// The tip of the day that the first added step brings up takes the keyboard on Next: the space of a
// writer still typing shows the next tip and leaves the tips on.
WRITER_SCENARIO(KeyboardAfterDialogs, theTipOfTheDayOpensOnNext)
{
    showPage(OutlinePages::outline);
    answerModal(
        QStringLiteral("the tip of the day"), [](QWidget& modal) { return qobject_cast<TipWindow*>(&modal); },
        [](QWidget& modal) {
            auto& tips = static_cast<TipWindow&>(modal);
            tips.activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&tips] { return tips.isActiveWindow(); }));
            EXPECT_EQ(QApplication::focusWidget(), tips.nextButton);
            const QString shown = tips.tipInfo->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            EXPECT_TRUE(tips.startupCheckbox->isChecked());
            EXPECT_NE(tips.tipInfo->text(), shown);
            QTest::mouseClick(tips.closePushButton, Qt::LeftButton);
        });
    hold(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
    EXPECT_TRUE(App::instance().prefs().GetBoolean(QStringLiteral("Tips")));
}

// Replace All's message sits over Find & Replace and hands the keyboard back to it, whether the steps'
// texts or the full script's one field were searched.
WRITER_SCENARIO(KeyboardAfterDialogs, replaceAllsMessageReturnsTheKeyboardToFindAndReplace)
{
    OutlineWindow& w = window();
    const struct
    {
        const char* searched;
        int page;
        CanvasField* field;
        QStringList lines;
    } cases[] = {
        {"the step titles", OutlinePages::outline, w.stepFields().TitleField, {"Rain at the harbour."}},
        {"the full script",
         OutlinePages::script,
         w.scriptPage().ScriptField,
         {"INT. HALL - DAY", "Rain at the harbour."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searched);
        showPage(c.page);
        if (c.page == OutlinePages::script) {
            ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
            settle();
        }
        clickToEnd(*c.field);
        for (const QString& line : c.lines) {
            if (line != c.lines.first())
                press(Qt::Key_Return);
            type(line);
        }

        ASSERT_TRUE(choose(QStringLiteral("EditFind")));
        FindWindow& find = FindWindow::instance();
        ASSERT_TRUE(waitUntil([&find] { return find.isActiveWindow(); }));
        // The window keeps its texts from the last search.
        if (find.FindField->Text().isEmpty()) {
            type(QStringLiteral("rain"));
            click(*find.ReplaceField);
            type(QStringLiteral("snow"));
        }
        QPoint messageCentre;
        answerModal(
            QStringLiteral("Replace All's message"),
            [](QWidget& modal) {
                auto* box = qobject_cast<MsgWindow*>(&modal);
                return box && box->TitleText->text() == QLatin1String("Replace All Complete.");
            },
            [&messageCentre](QWidget& modal) {
                messageCentre = modal.frameGeometry().center();
                QTest::mouseClick(static_cast<MsgWindow&>(modal).Button1, Qt::LeftButton);
            });
        click(*find.ReplaceAllButton);
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        // Centred over the window, give or take the rounding of odd sizes.
        EXPECT_LE((messageCentre - find.frameGeometry().center()).manhattanLength(), 4);
        EXPECT_TRUE(waitUntil([&find] { return find.isActiveWindow(); })) << "the keyboard stayed elsewhere";
        EXPECT_TRUE(find.isAncestorOf(focused()));
        EXPECT_TRUE(c.field->Text().contains(QStringLiteral("Snow at the harbour.")));
    }
}

namespace {

// Escape as the writer gives it: to the control of the window that has the keyboard.
void pressEscapeIn(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }))
        << "the window never had the keyboard";
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, Qt::Key_Escape);
}

} // namespace

// Whatever opens over the script, a chooser, a question, a message or a dialog, the script has the
// keyboard again once it closes: the main window is active and the writer's next keys reach the script.
WRITER_SCENARIO(KeyboardAfterDialogs, theScriptHasTheKeyboardAgainAfterEveryWindowOverIt)
{
    OutlineWindow& w = window();
    CanvasField& script = *w.scriptPage().ScriptField;
    const QString draft = QDir(documents()).filePath(QStringLiteral("Draft"));
    const QString other = QDir(documents()).filePath(QStringLiteral("Other.slp"));
    showPage(OutlinePages::script);
    clickToEnd(script);
    type(QStringLiteral("INT. HALL - DAY"));
    saveAs(other);
    saveAs(draft + QStringLiteral(".slp"));

    const auto escapes = [this](const QString& what, const char* className) {
        answerModal(
            what, [className](QWidget& modal) { return modal.inherits(className); },
            [](QWidget& modal) { pressEscapeIn(modal); });
    };
    const struct
    {
        const char* what;
        std::function<void()> openAndClose;
    } cases[] = {
        {"Save As to a new file through the chooser", [&] { saveAs(draft + QStringLiteral(" 2.slp")); }},
        {"Save As, the question to replace the file answered Yes",
         [&] {
             choosers().replaceAnswers.push_back(true);
             saveAs(draft);
         }},
        {"File > Open through the chooser, the typing not saved",
         [&] {
             answerSavePrompt(1);
             openFile(other);
         }},
        {"Page Setup closed with Escape",
         [&] {
             escapes(QStringLiteral("Page Setup"), "LayoutWindow");
             choose(QStringLiteral("FilePageSetup"));
         }},
        {"Preferences closed with Escape",
         [&] {
             escapes(QStringLiteral("Preferences"), "PrefsWindow");
             choose(QStringLiteral("OptionsPreferences"));
         }},
        {"the export wizard closed with Escape",
         [&] {
             escapes(QStringLiteral("the export wizard"), "ExportWindow");
             choose(QStringLiteral("FileExport"));
         }},
        {"Find & Replace closed with Escape",
         [&] {
             choose(QStringLiteral("EditFind"));
             FindWindow& find = FindWindow::instance();
             ASSERT_TRUE(waitUntil([&find] { return find.isActiveWindow(); }));
             pressEscapeIn(find);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showPage(OutlinePages::script);
        clickToEnd(script);
        c.openAndClose();
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        settle();
        // What the desktop queued about the closed window (its activation as it opened, landing once the
        // window has gone) reaches the program before the writer's next key does.
        QCoreApplication::processEvents();
        EXPECT_TRUE(waitUntil([&w] { return QApplication::activeWindow() == &w; }))
            << "no window has the keyboard";
        EXPECT_EQ(focused(), &script);
        const QString before = script.Text();
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : &w, QStringLiteral("x"));
        EXPECT_EQ(script.Text().size(), before.size() + 1) << "the key went elsewhere";
    }
}

// The writer has gone to another program while Page Setup is open over the script. A window of ours that
// closes by itself then leaves the keyboard with the other program, also when it closes before the program
// has taken in the desktop's news of the other program (a long job held the event loop after the writer's
// last key in the window); one the writer closes with a click gives the keyboard back to the script. The
// offscreen desktop has no second program: its window is a top-level window the program did not make,
// given the keyboard as the desktop gives it.
WRITER_SCENARIO(KeyboardAfterDialogs, aWindowClosingByItselfLeavesTheKeyboardWithAnotherProgram)
{
    OutlineWindow& w = window();
    CanvasField& script = *w.scriptPage().ScriptField;
    QWindow otherProgram;
    otherProgram.resize(200, 100);
    const struct
    {
        const char* how;
        bool newsHeldBack;
        std::function<void(LayoutWindow&)> close;
        bool handedBack;
    } cases[] = {
        {"closed by itself", false, [](LayoutWindow& dialog) { dialog.close(); }, false},
        {"closed by itself before the news came in", true, [](LayoutWindow& dialog) { dialog.close(); },
         false},
        {"closed by the writer's click on Cancel", false,
         [](LayoutWindow& dialog) { QTest::mouseClick(dialog.CancelButton, Qt::LeftButton); }, true},
    };
    showPage(OutlinePages::script);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        clickToEnd(script);
        answerModal(
            QStringLiteral("Page Setup"), [](QWidget& modal) { return qobject_cast<LayoutWindow*>(&modal); },
            [&](QWidget& modal) {
                modal.activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([&modal] { return modal.isActiveWindow(); }));
                if (c.newsHeldBack)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                otherProgram.show();
                otherProgram.requestActivate();
                if (!c.newsHeldBack)
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherProgram));
                c.close(static_cast<LayoutWindow&>(modal));
            });
        ASSERT_TRUE(choose(QStringLiteral("FilePageSetup")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        settle();
        QCoreApplication::processEvents();
        if (c.handedBack) {
            EXPECT_TRUE(waitUntil([&w] { return QApplication::activeWindow() == &w; }))
                << "the keyboard stayed with the other program";
            EXPECT_EQ(focused(), &script);
        } else {
            EXPECT_EQ(QGuiApplication::focusWindow(), &otherProgram) << "the main window took the keyboard";
        }
        otherProgram.hide();
    }
}
