#include "WriterSession.h"

#include "app/App.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/tips/TipWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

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
            ASSERT_TRUE(QTest::qWaitForWindowActive(&tips));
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
