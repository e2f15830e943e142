#include "WriterSession.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "dialogs/find/FindWindow.h"
#include "editor/CanvasField.h"
#include "editor/CellClickListbox.h"
#include "editor/SymbolWindow.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/ImplicitInstance.h"
#include "platform/Listbox.h"
#include "platform/SystemClipboard.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// Commands that did their job in their own tests but nothing in the running program, for want of a
// service or hook the program never registered.

namespace {

bool isMessage(QWidget& modal)
{
    return qobject_cast<MsgWindow*>(&modal) != nullptr;
}

// Closes a message box with its one button, keeping its title and explanation.
std::function<void(QWidget&)> keepingWhatItSays(QStringList& said)
{
    return [&said](QWidget& modal) {
        auto& box = static_cast<MsgWindow&>(modal);
        said << box.TitleText->text() + QStringLiteral(" / ") + box.ExplanationText->text();
        QTest::mouseClick(box.Button1, Qt::LeftButton);
    };
}

} // namespace

// A SmartSearch that finds nothing says so, then leaves the word selected in the find window's SmartSearch
// field: opened on its SmartSearch tab when the search came from elsewhere, with the focus back in the
// field when it came from the find window.
WRITER_SCENARIO(QuietCommands, aFruitlessSmartSearchLeavesTheWordInTheFindWindow)
{
    const auto search = [this](const QString& caller) {
        SmartSearch::smartSearch(window(), QStringLiteral("zebra"), false, false, QStringLiteral("Outline"),
                                 true, caller);
        settle();
    };
    QStringList said;
    answerModal(QStringLiteral("the SmartSearch message"), isMessage, keepingWhatItSays(said));
    search(QStringLiteral("Menu"));
    ASSERT_TRUE(modalsAnswered());
    EXPECT_EQ(said, QStringList{QStringLiteral(
                        "SmartSearch Complete. / No instances of \"zebra\" found in Outline.")});
    ASSERT_TRUE(Methods::FindOpen) << "the find window never opened";
    FindWindow& find = FindWindow::instance();
    EXPECT_TRUE(find.isVisible());
    EXPECT_EQ(find.FindPanel->currentIndex(), 2);
    EXPECT_EQ(find.smartField->Text(), QStringLiteral("zebra"));
    EXPECT_EQ(find.smartField->SelText, QStringLiteral("zebra"));

    find.smartField->DeselectText();
    window().activateWindow();
    answerModal(QStringLiteral("the SmartSearch message"), isMessage, keepingWhatItSays(said));
    search(QStringLiteral("FindWindow"));
    ASSERT_TRUE(modalsAnswered());
    EXPECT_EQ(find.smartField->SelText, QStringLiteral("zebra"));
    EXPECT_TRUE(waitUntil([&find] { return find.smartField->hasFocus(); }))
        << "the focus went back to the field";
}

// A Ctrl-drag of a selection copies it to the drop point in the main window's fields.
WRITER_SCENARIO(QuietCommands, aCopyingDragCopiesTheSelectionInTheMainWindow)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::notes);
    CanvasField& notes = *w.stepFields().NotesField;
    clickToEnd(notes);
    type(QStringLiteral("one two three"));
    notes.setSelection(5, 3, false);
    notes.input().JustDragged = true;
    notes.currentline = notes.getLine(14);
    notes.charPos = 14 - notes.nLines.value(notes.currentline, 1) + 1;
    notes.input().insertSelection();
    EXPECT_EQ(SystemClipboard::text(), QStringLiteral("two"));
    EXPECT_EQ(notes.Text().count(QStringLiteral("two")), 2) << notes.Text().toStdString();
    EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo Copy"));
}

// Edit > Insert Symbol opens the palette on every page with a text field, and it follows the page.
WRITER_SCENARIO(QuietCommands, insertSymbolOpensThePaletteOnTheTextPages)
{
    OutlineWindow& w = window();
    for (const int page : {OutlinePages::outline, OutlinePages::notes, OutlinePages::script}) {
        SCOPED_TRACE(page);
        showPage(page);
        ASSERT_TRUE(choose(QStringLiteral("EditInsertSymbol")));
        settle();
        ASSERT_TRUE(Methods::symbolOpen) << "Edit > Insert Symbol opened nothing";
        EXPECT_TRUE(ImplicitInstance<SymbolWindow>::get().isVisible());
    }
    SymbolWindow& palette = ImplicitInstance<SymbolWindow>::get();
    palette.SymbolListbox->SelectedRow = 2;
    palette.SymbolListbox->SelectedColumn = 1;
    const QString symbol = palette.SymbolListbox->Cell(2, 1);
    clickToEnd(*w.scriptPage().ScriptField);
    palette.InsertButton_Action();
    EXPECT_TRUE(w.scriptPage().ScriptField->Text().contains(symbol)) << "the symbol went into the field";
    showPage(OutlinePages::characters);
    EXPECT_FALSE(palette.isVisible()) << "a page without a text field hides the palette";
}

// Commands that lack an address nobody set say so and name what is missing.
WRITER_SCENARIO(QuietCommands, commandsThatCannotWorkSayWhy)
{
    QStringList said;
    const auto chooseAndKeep = [&](const char* item) {
        answerModal(QString::fromLatin1(item), isMessage, keepingWhatItSays(said));
        EXPECT_TRUE(choose(QString::fromLatin1(item)));
        settle();
        EXPECT_TRUE(modalsAnswered()) << item << " said nothing";
    };
    PrefContainer& prefs = App::instance().prefs();
    for (const char* setting : {"ScriptServiceSite", "MakerWebSite", "updateServer"})
        prefs.PutString(QLatin1String(setting), QString());
    // Unsaved work must not be asked about before the command finds it cannot go on.
    clickToEnd(*window().stepFields().TitleField);
    type(QStringLiteral("Changed"));
    const std::pair<const char*, const char*> needsAddress[] = {{"FileRegisterScript", "ScriptServiceSite"},
                                                                {"FileSubmitScript", "ScriptServiceSite"},
                                                                {"HelpOnlineKnowledgeBase", "MakerWebSite"},
                                                                {"HelpCheckForUpdate", "updateServer"}};
    for (const auto& [item, setting] : needsAddress) {
        SCOPED_TRACE(item);
        chooseAndKeep(item);
        EXPECT_TRUE(said.last().startsWith(QStringLiteral("No Address Set. / ")))
            << said.last().toStdString();
        EXPECT_TRUE(said.last().contains(QLatin1Char('"') + QLatin1String(setting) + QLatin1Char('"')))
            << said.last().toStdString();
    }
}
