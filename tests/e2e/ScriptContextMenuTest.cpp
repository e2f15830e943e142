#include "SampleProjectSession.h"

#include "dialogs/spelling/ThesWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Mnemonics.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <algorithm>

// The script's context menu, chosen with the mouse as the window system delivers the click, in the
// program as it yields in its long loops. A command run inside the menu's own handler could let the
// menu, deleted on close, be freed beneath that handler; the choosing click checks that it is not.

namespace {

// The sample project's first step: "EXT. HARBOUR - DAWN", then "Fog over grey water. ...".
const QString firstWordOfTheAction = QStringLiteral("Fog");

// The items of the menu, and of its submenus in theirs, that share an access key or have none.
QStringList itemsWithoutAKeyOfTheirOwn(const QMenu& menu)
{
    QStringList faults;
    QString taken;
    for (const QAction* item : menu.actions()) {
        if (!item->isVisible() || item->isSeparator())
            continue;
        const QChar key = Mnemonics::accessKey(item->text());
        if (key.isNull() || taken.contains(key))
            faults << item->text();
        taken += key;
        if (item->menu())
            faults << itemsWithoutAKeyOfTheirOwn(*item->menu());
    }
    return faults;
}

} // namespace

class ScriptMenuSession : public SampleProjectSession
{
protected:
    // Selects the first word of the first step's action and opens the script's context menu over it.
    void openMenuOnAWord()
    {
        CanvasField& script = *window().scriptPage().ScriptField;
        click(script);
        press(Qt::Key_Home, Qt::ControlModifier);
        press(Qt::Key_Down);
        for (int i = 0; i < firstWordOfTheAction.size(); ++i)
            press(Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(script.SelText, firstWordOfTheAction);
        click(script, {}, {}, Qt::RightButton);
    }
};

WRITER_SCENARIO_OF(ScriptMenuSession, ScriptContextMenu, thesaurusOpensTheThesaurusOnTheWord)
{
    openSample(OutlinePages::script);
    openMenuOnAWord();
    ASSERT_TRUE(choosePopUpItem({QStringLiteral("Synonyms"), QStringLiteral("Thesaurus")}));
    EXPECT_FALSE(ThesWindow::isOpen()) << "the thesaurus opened inside the menu's own handler of the click";
    ASSERT_TRUE(waitUntil([] { return ThesWindow::isOpen() && ThesWindow::instance().isVisible(); }))
        << "the thesaurus never opened";
    settle();
    EXPECT_EQ(ThesWindow::instance().findField->Text(), firstWordOfTheAction);
}

WRITER_SCENARIO_OF(ScriptMenuSession, ScriptContextMenu, undoAndRedoOfTheSwitchToTheFullScript)
{
    openSample(OutlinePages::script);
    CanvasField& script = *window().scriptPage().ScriptField;
    choose(QStringLiteral("ScriptViewFullScript"));
    settle();
    ASSERT_TRUE(script.FullContentMode);
    const QString fullScript = script.Text();

    openMenuOnAWord();
    ASSERT_TRUE(choosePopUpItem({QStringLiteral("Undo")}));
    ASSERT_TRUE(waitUntil([&] { return !script.FullContentMode; })) << "Undo left the full script";
    settle();

    openMenuOnAWord();
    ASSERT_TRUE(choosePopUpItem({QStringLiteral("Redo")}));
    ASSERT_TRUE(waitUntil([&] { return script.FullContentMode; }))
        << "Redo never went back to the full script";
    settle();
    EXPECT_EQ(script.Text(), fullScript);
}

// Each item of the script's context menu answers to a letter of its own, and the letter chooses it.
WRITER_SCENARIO_OF(ScriptMenuSession, ScriptContextMenu, everyItemAnswersToALetterOfItsOwn)
{
    openSample(OutlinePages::script);
    openMenuOnAWord();
    ASSERT_TRUE(waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_EQ(itemsWithoutAKeyOfTheirOwn(menu), QStringList());
    const QList<QAction*> items = menu.actions();
    const auto copy = std::find_if(items.begin(), items.end(), [](const QAction* item) {
        return Mnemonics::shownText(item->text()) == QLatin1String("Copy");
    });
    ASSERT_NE(copy, items.end());
    const QChar key = Mnemonics::accessKey((*copy)->text());
    ASSERT_FALSE(key.isNull());
    QApplication::clipboard()->clear();
    QTest::keyClick(&menu, key.toLatin1());
    EXPECT_TRUE(waitUntil([] { return QApplication::clipboard()->text().contains(firstWordOfTheAction); }))
        << "the letter of Copy never copied the word";
}
