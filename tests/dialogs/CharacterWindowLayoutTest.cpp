/*
 * Checks the character wizard right after opening: the order, place and parent of its controls,
 * the limits of its fields, its first button states and its fonts. Positions are compared both as
 * recorded in controls() and as the widgets really lie in the window. Apart from one typing check
 * on the age field, nothing is edited, and font preferences are set before open().
 */
#include "WizardFixture.h"

#include "controls/PanelTabClass.h"
#include "editor/VerticalScrollbar.h"

namespace {

using CharacterWindowLayout = WizardFixture;

} // namespace

TEST_F(CharacterWindowLayout, fiftyFiveControlsInCreationOrderWithTheirPlaces)
{
    CharacterWindow& w = open(-1);
    struct Row
    {
        const char* name;
        // -1 marks a control that lies on the window itself and not on a page of WizardPanel.
        int page;
        // Measured from the window's content area, for controls on a page as well.
        QRect rect;
        int tabIndex;
    };
    // A sample of the controls; the full number is checked separately below. Controls on the
    // window and controls on pages are numbered apart, so TabCanvas and NameField both have tab
    // index 0, while the numbers run on from page to page.
    const Row rows[] = {
        {"TabCanvas", -1, {0, 0, 624, 31}, 0},
        {"InfoCanvas", -1, {0, 30, 624, 58}, 1},
        {"WizardPanel", -1, {0, 88, 624, 333}, 2},
        {"NameField", 0, {102, 100, 114, 22}, 0},
        {"GenderMenu", 0, {103, 210, 113, 22}, 3},
        {"ChildrenField", 0, {103, 290, 58, 22}, 5},
        {"DescriptionField", 0, {379, 366, 230, 22}, 15},
        {"BioField", 1, {0, 88, 605, 318}, 16},
        {"NotesScrollbar", 3, {605, 88, 19, 318}, 21},
        {"QuestionsListbox", 4, {7, 95, 197, 263}, 22},
        {"AnswerScrollbar", 4, {602, 95, 16, 263}, 24},
        {"StaticText17", 4, {20, 374, 409, 20}, 27},
        {"RelNextButton", 5, {551, 370, 58, 17}, 32},
        {"StaticText18", 5, {18, 374, 409, 20}, 33},
        {"StaticText1", 0, {12, 100, 76, 20}, 34},
        {"StaticText16", 0, {12, 328, 87, 20}, 49},
        {"OKButton", -1, {541, 428, 68, 20}, 3},
        {"CancelButton", -1, {461, 428, 68, 20}, 4},
    };
    ASSERT_EQ(w.controls().size(), 55u);
    EXPECT_EQ(w.controls().front().widget->objectName(), QStringLiteral("TabCanvas"));
    EXPECT_EQ(w.controls().back().widget->objectName(), QStringLiteral("CancelButton"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto found = std::find_if(w.controls().begin(), w.controls().end(), [&](const auto& entry) {
            return entry.widget->objectName() == QLatin1String(row.name);
        });
        // The entry is read through this iterator next, so the test must stop if the name was not
        // found.
        ASSERT_NE(found, w.controls().end());
        EXPECT_EQ(found->page, row.page);
        EXPECT_EQ(found->rect, row.rect);
        EXPECT_EQ(found->tabIndex, row.tabIndex);
        // A page control's own position counts from its page, and the panel starts at y 88.
        // Mapping to the central widget gives coordinates that can be compared with the table,
        // such as y 100 for NameField.
        const QPoint onContent = found->widget->mapTo(w.centralWidget(), QPoint(0, 0));
        EXPECT_EQ(QRect(onContent, found->widget->size()), row.rect);
        if (row.page >= 0) {
            EXPECT_EQ(found->widget->parentWidget(), w.WizardPanel->widget(row.page));
        }
    }
    EXPECT_TRUE(qobject_cast<PanelTabClass*>(w.control(QStringLiteral("TabCanvas"))));
    EXPECT_TRUE(qobject_cast<QComboBox*>(w.GenderMenu));
    EXPECT_TRUE(qobject_cast<VerticalScrollbar*>(w.control(QStringLiteral("BioScrollbar"))));
    EXPECT_EQ(w.size(), QSize(624, 461));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Character Profile Wizard"));
}

TEST_F(CharacterWindowLayout, fieldLimitsDigitsAndDisabledButtons)
{
    CharacterWindow& w = open(-1);
    const std::pair<CanvasField*, int> limits[] = {
        {w.NameField, 100},  {w.AgeField, 3},       {w.ChildrenField, 2},        {w.SiblingField, 2},
        {w.BioField, 10000}, {w.AnswerField, 5000}, {w.RelationshipField, 6000}, {w.DescriptionField, 100},
    };
    for (const auto& [field, limit] : limits) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->options().Limit, limit);
    }
    EXPECT_TRUE(w.AgeField->input().DigitOnly && w.ChildrenField->input().DigitOnly &&
                w.SiblingField->input().DigitOnly);
    EXPECT_FALSE(w.NameField->input().DigitOnly);
    // The letter is refused, then 1, 2 and 3 fill the limit of three, so 4 and 5 are dropped as
    // well.
    type(w.AgeField, QStringLiteral("1a2345"));
    EXPECT_EQ(w.AgeField->Text(), QStringLiteral("123"));
    EXPECT_FALSE(w.BackButton->isEnabled());
    // The project has no other character here, so there is no relationship row to move to in
    // either direction.
    EXPECT_FALSE(w.RelBackButton->isEnabled() || w.RelNextButton->isEnabled());
    EXPECT_EQ(w.WizardPanel->currentIndex(), 0);
    EXPECT_EQ(w.GenderMenu->currentText(), QStringLiteral("Male"));
    // section() from index 1 skips the first width. The two columns after it are zero wide, so
    // they hold data, such as the answer in column 1, without showing it.
    EXPECT_EQ(w.QuestionsListbox->ColumnWidths().section(QLatin1Char(','), 1), QStringLiteral("0,0"));
}

TEST_F(CharacterWindowLayout, withoutTheDefaultFontTheTwentyFieldsAndTheRelationshipListTakeTheDialogFont)
{
    // Both preferences must be in place before open(), since the fonts are expected to be set as
    // soon as the wizard is up.
    prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Courier"));
    CharacterWindow& w = open(-1);
    for (CanvasField* field : w.fontFields())
        EXPECT_EQ(field->TextFont, QStringLiteral("Courier")) << field->objectName().toStdString();
    EXPECT_EQ(w.RelationshipListbox->TextFont(), QStringLiteral("Courier"));
    // The question list and the info area do not follow the dialog font and keep Arial.
    EXPECT_EQ(w.QuestionsListbox->TextFont(), QStringLiteral("Arial"));
    EXPECT_EQ(w.InfoCanvas->TextFont, QStringLiteral("Arial"));
}
