/*
 * Pins down the look and the opening state of the auto-complete dialog: where the controls sit,
 * the limits of the fields, the focus order, the fonts, and what opening and closing do. The
 * geometry test walks the table below side by side with the dialog's own list of controls, so
 * adding, removing or reordering a control there means changing the table at the same place. The
 * other tests open the dialog through the fixture or the menu and read its members.
 */
#include "AutoCompleteFixture.h"

#include "app/FloatingPalettes.h"
#include "app/MenuBar1.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>

namespace {

using AutoCompleteLayout = AutoCompleteFixture;

// One row of the table. The kind is the word kindOf() returns. A page of -1 means the control sits
// beside the tab panel on the same parent and not on one of its pages.
struct Expected
{
    const char* name;
    const char* kind;
    int page;
    QRect rect;
};

// Every control, in creation order, in window coordinates.
const Expected layout[] = {
    {"ACPanel", "tabs", -1, {20, 14, 603, 338}},
    {"CharacterField", "field", 0, {33, 55, 577, 24}},
    {"CharacterList", "list", 0, {33, 91, 577, 245}},
    {"ExtensionField", "field", 1, {33, 55, 577, 24}},
    {"ExtensionList", "list", 1, {33, 91, 577, 245}},
    {"IntroField", "field", 2, {33, 55, 440, 24}},
    {"StaticText1", "label", 2, {486, 57, 66, 20}},
    {"IntroSepField", "field", 2, {560, 55, 50, 24}},
    {"IntroList", "list", 2, {33, 91, 577, 245}},
    {"LocationField", "field", 3, {33, 55, 577, 24}},
    {"LocationList", "list", 3, {33, 91, 577, 245}},
    {"TimeField", "field", 4, {33, 55, 440, 24}},
    {"StaticText2", "label", 4, {486, 57, 66, 20}},
    {"TimeSepField", "field", 4, {560, 55, 50, 24}},
    {"TimeList", "list", 4, {33, 91, 577, 245}},
    {"TransitionField", "field", 5, {33, 55, 577, 24}},
    {"TransitionList", "list", 5, {33, 91, 577, 245}},
    {"CharacterCheckbox", "check", 6, {34, 50, 261, 20}},
    {"SlugCheckbox", "check", 6, {34, 77, 261, 20}},
    {"TransitionCheckbox", "check", 6, {34, 104, 261, 20}},
    {"GuessCharacterCheckbox", "check", 6, {34, 131, 261, 20}},
    {"ExtensionCheckbox", "check", 6, {34, 158, 261, 20}},
    {"SeparatorCheckbox", "check", 6, {34, 185, 447, 25}},
    {"ACWindowCheckbox", "check", 6, {34, 212, 261, 20}},
    {"ColorButton", "colour", 6, {34, 242, 50, 22}},
    {"StaticText16", "label", 6, {101, 242, 143, 20}},
    {"ResetColorButton", "button", 6, {249, 242, 58, 17}},
    {"Separator1", "line", 6, {34, 281, 489, 4}},
    {"TitleACCheckbox", "check", 6, {34, 297, 261, 20}},
    {"TitleACWindowCheckbox", "check", 6, {34, 319, 281, 20}},
    {"AddButton", "button", -1, {20, 363, 90, 20}},
    {"DeleteButton", "button", -1, {122, 363, 90, 20}},
    {"ClearButton", "button", -1, {271, 363, 90, 20}},
    {"ResetButton", "button", -1, {373, 363, 90, 20}},
    {"AlphaButton", "button", -1, {528, 363, 95, 20}},
    {"CancelButton", "button", -1, {475, 413, 68, 20}},
    {"OKButton", "button", -1, {555, 413, 68, 20}},
    {"Separator2", "line", -1, {20, 394, 603, 7}},
};

// The order of the tests matters, since a cast also succeeds for a base class. QLabel and the list
// are QFrames themselves, so the frame test has to come last or they would be reported as lines. A
// widget of none of these classes gives "?", which matches no row of the table.
QString kindOf(QWidget* widget)
{
    if (qobject_cast<QTabWidget*>(widget))
        return QStringLiteral("tabs");
    if (qobject_cast<CanvasField*>(widget))
        return QStringLiteral("field");
    if (qobject_cast<Listbox*>(widget))
        return QStringLiteral("list");
    if (qobject_cast<QLabel*>(widget))
        return QStringLiteral("label");
    if (qobject_cast<QCheckBox*>(widget))
        return QStringLiteral("check");
    if (qobject_cast<SelectColorBevel*>(widget))
        return QStringLiteral("colour");
    if (qobject_cast<QPushButton*>(widget))
        return QStringLiteral("button");
    if (qobject_cast<QFrame*>(widget))
        return QStringLiteral("line");
    return QStringLiteral("?");
}

} // namespace

TEST_F(AutoCompleteLayout, everyControlSitsOnItsPageAtItsRectangle)
{
    ACWindow& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Auto-Complete"));
    EXPECT_EQ(w.size(), QSize(643, 451));
    // Equal limits mean that the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // Stops the test on a difference in number, because the loop indexes both lists with the same
    // i.
    ASSERT_EQ(w.controls().size(), std::size(layout));
    for (std::size_t i = 0; i < std::size(layout); ++i) {
        const Expected& e = layout[i];
        SCOPED_TRACE(e.name);
        QWidget* widget = w.controls()[i].widget;
        EXPECT_EQ(widget->objectName(), QLatin1String(e.name));
        EXPECT_EQ(kindOf(widget), QLatin1String(e.kind));
        // Page controls belong to their tab's page, so they show and hide with it; the rest share
        // the panel's parent.
        QWidget* parent = e.page >= 0 ? w.ACPanel->widget(e.page) : w.ACPanel->parentWidget();
        EXPECT_EQ(widget->parentWidget(), parent);
        // Positions are kept relative to the parent, which differs from page to page. Mapping to
        // the panel's parent brings them into one system, where for example the entry fields of
        // all pages start at (33, 55).
        EXPECT_EQ(QRect(widget->mapTo(w.ACPanel->parentWidget(), QPoint(0, 0)), widget->size()), e.rect);
    }
    const QStringList tabs{"Characters", "Extensions",  "Scene Intros", "Locations",
                           "Times",      "Transitions", "Options"};
    for (int tab = 0; tab < tabs.size(); ++tab)
        EXPECT_EQ(w.ACPanel->tabText(tab), tabs[tab]);
}

TEST_F(AutoCompleteLayout, fieldsCarryTheirLimitsCaseAndTabRules)
{
    ACWindow& w = open();
    struct Rule
    {
        CanvasField* field;
        int limit;
        bool upper;
        bool tabs;
    };
    // The two separators take 25 characters and keep their case; the entry fields take 50 or 70
    // and turn text to upper case. The last column is set for both intro fields and for the time
    // separator but not for the time field, where Tab follows the normal focus order.
    const Rule rules[] = {
        {w.CharacterField, 70, true, false}, {w.ExtensionField, 50, true, false},
        {w.IntroField, 50, true, true},      {w.IntroSepField, 25, false, true},
        {w.LocationField, 50, true, false},  {w.TimeField, 50, true, false},
        {w.TimeSepField, 25, false, true},   {w.TransitionField, 70, true, false},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.field->objectName().toStdString());
        EXPECT_EQ(r.field->options().Limit, r.limit);
        EXPECT_EQ(r.field->options().upperOnly, r.upper);
        EXPECT_EQ(r.field->options().AcceptTabs, r.tabs);
        EXPECT_TRUE(r.field->Undoable);
        EXPECT_FALSE(r.field->Multiline);
        // The fields that edit the completion lists must not complete from them.
        EXPECT_FALSE(r.field->options().AutoCompletable);
    }
}

TEST_F(AutoCompleteLayout, focusOrderRunsThroughThePageThenTheButtons)
{
    ACWindow& w = open();
    showTab(4);
    w.TimeField->setFocus();
    settle();
    // Tab in the time field moves along the focus order to its separator field.
    QTest::keyClick(w.TimeField, Qt::Key_Tab);
    settle();
    EXPECT_EQ(w.focusWidget(), w.TimeSepField);
    // Follows Qt's focus chain and skips widgets that Tab does not stop at, such as labels. The
    // chain is a ring and also holds widgets on hidden pages, so the stops can be checked without
    // changing the tab.
    const auto nextStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next->objectName();
    };
    EXPECT_EQ(nextStop(w.IntroSepField), QStringLiteral("IntroList"));
    // The chain runs on from one page to the next: the last list leads to the first option box,
    // and the last option box to the buttons below the panel.
    EXPECT_EQ(nextStop(w.TransitionList), QStringLiteral("CharacterCheckbox"));
    EXPECT_EQ(nextStop(w.TitleACWindowCheckbox), QStringLiteral("AddButton"));
}

TEST_F(AutoCompleteLayout, opensOnCharactersWithEmptyHistoryAndStopsTheEditorsCompletion)
{
    // Rows on three pages, two of them hidden, so loading them has a chance to disturb the focus
    // or the undo history.
    CanvasFieldGlobals::ACCharacters = {QStringLiteral("JOHN")};
    CanvasFieldGlobals::ACIntros = {QStringLiteral("INT")};
    CanvasFieldGlobals::ACTimes = {QStringLiteral("DAY")};
    ACWindow& w = open();
    EXPECT_EQ(w.ACPanel->currentIndex(), 0);
    // Loading the hidden pages' rows gave none of their fields the focus.
    EXPECT_EQ(w.activeField, 0);
    EXPECT_EQ(w.focusWidget(), w.CharacterField);
    // Filling the fields must not count as an edit, and the menu item has to agree.
    EXPECT_FALSE(w.uMgr->HasUndo());
    EXPECT_EQ(MenuItems::EditUndo()->text(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(w.lastIndex(0), 0);
    // These lists are empty, so they have no row to remember; the characters remember row 0.
    for (int kind : {1, 3, 5})
        EXPECT_EQ(w.lastIndex(kind), -1);
}

TEST_F(AutoCompleteLayout, everyWayOutEndsTheWindowAndASecondOpeningStartsAfresh)
{
    const std::function<void(ACWindow&)> closes[] = {
        [](ACWindow& w) { w.OKButton->click(); },
        [](ACWindow& w) { w.CancelButton->click(); },
        [](ACWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](ACWindow& w) { w.close(); },
    };
    // Stands in for a floating palette: it must hide while the dialog is open and come back once
    // it closes.
    auto palette = std::make_unique<QWidget>(nullptr, Qt::Tool);
    FloatingPalettes::join(palette.get());
    palette->show();
    for (std::size_t i = 0; i < std::size(closes); ++i) {
        SCOPED_TRACE(i);
        ACWindow& w = open();
        EXPECT_FALSE(palette->isVisible());
        // Leaves the first page and uses a separator field, so that the window closes in a state
        // clearly different from a fresh one.
        showTab(2);
        w.IntroSepField->setFocus();
        settle();
        EXPECT_EQ(w.activeField, 2);
        closes[i](w);
        settle();
        // Asked through the class and not through w, which may no longer exist at this point.
        EXPECT_TRUE(gone());
        EXPECT_TRUE(palette->isVisible());
        ACWindow& again = open();
        // Neither the page nor the active field of the closed window may carry over.
        EXPECT_EQ(again.activeField, 0);
        EXPECT_EQ(again.ACPanel->currentIndex(), 0);
        again.CancelButton->click();
        settle();
    }
}

TEST_F(AutoCompleteLayout, theFormatMenuOpensIt)
{
    // Goes through the menu item itself and not the fixture's open(), so this covers the link from
    // menu to dialog. The fixture's TearDown() closes the window.
    App::instance().menuBar().findItem(QStringLiteral("FormatAutoComplete"))->trigger();
    settle();
    ASSERT_TRUE(ACWindow::isOpen());
    EXPECT_TRUE(ACWindow::instance().isVisible());
}

TEST_F(AutoCompleteLayout, userTextTakesTheDisplayFontWhenTheSystemFontIsOff)
{
    for (const bool system : {true, false}) {
        SCOPED_TRACE(system);
        // Set before each opening, and the dialog is closed at the end of the pass, so both values
        // are seen by a new window.
        prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), system);
        ACWindow& w = open();
        // "Arial" is the display font that the fixture stored in SetUp(). The size stays 12 with
        // either setting.
        const QString expected = system ? QStringLiteral("System") : QStringLiteral("Arial");
        for (CanvasField* field : w.textFields()) {
            EXPECT_EQ(field->TextFont, expected);
            EXPECT_EQ(field->TextSize, 12);
        }
        // The lists have to follow the same font as the fields that edit their rows.
        for (int kind = 0; kind < ACWindow::listCount; ++kind)
            EXPECT_EQ(w.list(kind)->TextFont(), expected);
        w.CancelButton->click();
        settle();
    }
}
