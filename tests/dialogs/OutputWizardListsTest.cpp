/*
 * Checks the list pages of the print and export wizards: which rows they copy from the project,
 * their first checks, fonts, column widths and row colours, and the check box that serves all
 * pages. Projects and preferences are set up first, then a wizard is opened, since it takes its
 * lists and fonts from them. Tests then either click buttons as a user does or write the options
 * dictionary and call setPanel to show a page directly. The later tests follow state over time,
 * from page to page and from one opening of a wizard to the next.
 */
#include "OutputWizardFixture.h"

#include "output/PreviewWindow.h"
#include "platform/FontFamilies.h"
#include "platform/Graphics.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <cmath>

namespace {

class WizardLists : public OutputWizards
{
protected:
    // Clicks a row's check box as the user does.
    static void clickCheck(Listbox& list, int row)
    {
        // The style itself is asked where the indicator lies, so the click hits the box and not
        // merely the row. HasCheckIndicator has to be set, because the style otherwise lays out no
        // indicator and there would be no centre to click.
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualRect(list.model()->index(row, 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {},
            list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center());
    }

    static QList<bool> checks(const Listbox& list) { return OutputWizard::rowChecks(list); }

    // The colour of a row's title cell, right of its text.
    static QColor rowColour(Listbox& list, int row, int column)
    {
        // visualRect gives viewport coordinates, so the viewport is what gets grabbed. The last
        // column may run past the visible part, hence the clamp: with a 300 pixel image and a cell
        // ending at 350, the sample is taken at x 297.
        const QImage shown = list.viewport()->grab().toImage();
        const QRect cell = list.visualRect(list.model()->index(row, column));
        return shown.pixelColor(std::min(cell.right(), shown.width() - 1) - 2, cell.center().y());
    }
};

TEST_F(WizardLists, theListsCopyTheProjectWithTheirFirstChecks)
{
    // Two characters share a name and differ in their second argument, so column 2 shows that both
    // rows are kept, in order, and are not merged by name.
    addCharacter(QStringLiteral("BOB"), QStringLiteral("AAAAAAAAAA"));
    addCharacter(QStringLiteral("BOB"), QStringLiteral("BBBBBBBBBB"));
    // The title is changed before the wizard opens. Column 0 of a wizard list holds the box, so
    // the outline's columns 0 and 1 turn up as 1 and 2.
    window->OutlineList->setCell(1, 1, QStringLiteral("The Heist"));
    PrintWindow& print = openPrint();
    const int steps = window->OutlineList->ListCount();
    ASSERT_EQ(print.StepListbox->ListCount(), steps);
    EXPECT_EQ(print.StepListbox->Cell(1, 1), window->OutlineList->Cell(1, 0));
    EXPECT_EQ(print.StepListbox->Cell(1, 2), QStringLiteral("The Heist"));
    EXPECT_EQ(checks(*print.StepListbox), QList<bool>(steps, true));
    EXPECT_EQ(checks(*print.TaskListbox), QList<bool>{true}) << "a new project has one task";
    EXPECT_EQ(checks(*print.FactorListbox), QList<bool>(13, true));
    // Characters start unchecked, unlike steps, tasks and factors, yet the Check All box below
    // starts on. The box therefore does not sum up this list.
    EXPECT_EQ(checks(*print.CharacterListbox), (QList<bool>{false, false}));
    EXPECT_EQ(print.CharacterListbox->Cell(0, 2), QStringLiteral("AAAAAAAAAA"));
    EXPECT_EQ(print.CharacterListbox->Cell(1, 2), QStringLiteral("BBBBBBBBBB"));
    EXPECT_TRUE(print.checkAllCheckbox->isChecked());
}

// With no steps added the outline holds a single row, which the test below asserts before it opens
// a wizard.
class NewProjectWizards : public WizardLists
{
protected:
    int addedSteps() const override { return 0; }
};

TEST_F(NewProjectWizards, aNewProjectGivesOneStepAndOneTaskBothChecked)
{
    ASSERT_EQ(window->OutlineList->ListCount(), 1);
    // Both elements are cast to the base class because a braced list in a range-based for needs
    // one common type.
    for (OutputWizard* wizard :
         {static_cast<OutputWizard*>(&openPrint()), static_cast<OutputWizard*>(&openExport())}) {
        SCOPED_TRACE(wizard->windowTitle().toStdString());
        EXPECT_EQ(checks(*wizard->StepListbox), QList<bool>{true});
        EXPECT_EQ(checks(*wizard->TaskListbox), QList<bool>{true});
        EXPECT_EQ(checks(*wizard->CharacterListbox), QList<bool>{});
    }
}

TEST_F(WizardLists, theDisplayFontPreferenceChoosesTheListsFont)
{
    // Both preferences are written before the window opens. The step, task and character lists
    // must follow them, while the factor list keeps the system font.
    prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Courier"));
    ExportWindow& exporter = openExport();
    for (const Listbox* list : {exporter.StepListbox, exporter.TaskListbox, exporter.CharacterListbox})
        EXPECT_EQ(list->TextFont(), QStringLiteral("Courier")) << list->Name().toStdString();
    EXPECT_EQ(exporter.FactorListbox->TextFont(), QStringLiteral("System"));

    // The step numbers stay in the system font beside titles in the display font.
    QImage cell(50, 20, QImage::Format_RGB32);
    // The paint handler leaves its chosen font in the painter, so reading the painter straight
    // after a call tells which family that column is drawn with. The image is only something to
    // paint on.
    QPainter g(&cell);
    const auto familyPainted = [&](int column) {
        exporter.StepListbox->CellTextPaintHandler(g, 0, column);
        return g.font().family();
    };
    EXPECT_EQ(familyPainted(1), FontFamilies::installedFamily(QStringLiteral("System")));
    EXPECT_EQ(familyPainted(2), FontFamilies::installedFamily(QStringLiteral("Courier")));
    // Without this the two checks above could pass on a machine where both names resolve to the
    // same installed family, and would then say nothing about the columns.
    EXPECT_NE(familyPainted(1), familyPainted(2));
}

TEST_F(WizardLists, aTitleWithinFiftyPixelsOfTheColumnSetsItsWidth)
{
    struct WidthCase
    {
        int letters;
        // True when the title is wider than 270 pixels, that is 320 less the margin of fifty; the
        // column then takes the title's own width. With the same margin the task column's limit is
        // about 345 less 50, or 295, so a title of 285 fits the step column yet leaves the task
        // column at its default.
        bool fitted;
        // Fitted below the column's 320 pixels, which the task title's 345 or so leave alone.
        bool narrowed;
    };
    // "W" about 12 pixels wide: 10 letters stay within 270 pixels, 24 come to about 285, 40 pass 320.
    for (const WidthCase c :
         {WidthCase{10, false, false}, WidthCase{24, true, true}, WidthCase{40, true, false}}) {
        SCOPED_TRACE(c.letters);
        const QString title(c.letters, u'W');
        window->OutlineList->setCell(0, 1, title);
        window->STList->setCell(0, 1, title);
        ExportWindow& exporter = openExport();
        // The expected width is measured in the list's own font and size and rounded up to a whole
        // pixel, so the test holds for whatever font is installed.
        Picture measure(100, 100);
        measure.graphics().TextFont = exporter.StepListbox->TextFont();
        measure.graphics().TextSize = exporter.StepListbox->TextSize();
        const int wide = int(std::ceil(measure.graphics().StringWidth(title)));
        // These two guard the test's own cases: they stop it if the font puts a title in another
        // band than intended. For 24 letters the width must lie above 270 and below 320; for 40 it
        // must be at least 320.
        ASSERT_EQ(wide > 270, c.fitted);
        ASSERT_EQ(wide < 320, !c.fitted || c.narrowed);
        EXPECT_EQ(exporter.StepListbox->columnWidthFor(2), c.fitted ? wide : 320);
        EXPECT_EQ(exporter.StepListbox->columnWidthFor(1), 30);
        EXPECT_EQ(exporter.StepListbox->horizontalScrollBarPolicy(),
                  c.fitted ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // The task title shares the list's width less the box column: about 345 pixels.
        EXPECT_EQ(exporter.TaskListbox->ColumnWidths(),
                  c.fitted && !c.narrowed ? QStringLiteral("25,%1").arg(wide) : "25,*");
        // Each pass needs a new window that reads the new title, so the old one is ended, pending
        // events are run and the fixture's pointer is cleared.
        exporter.endWindow();
        QCoreApplication::processEvents();
        exportWizard = nullptr;
    }
}

TEST_F(WizardLists, evenRowsAreTintedAndASelectedRowLooksTheSame)
{
    PrintWindow& print = openPrint();
    Listbox& steps = *print.StepListbox;
    ASSERT_TRUE(steps.isVisible());
    // Rows count from zero, so row 0 is the tinted one and row 1 is white.
    const QColor tint(232, 235, 255);
    EXPECT_EQ(rowColour(steps, 0, 2), tint);
    EXPECT_EQ(rowColour(steps, 1, 2), QColor(Qt::white));
    // Each row is selected in turn and sampled in both the title and the box column; a highlight
    // painted in either would change the colour.
    for (int row : {0, 1}) {
        steps.setListIndex(row);
        EXPECT_EQ(rowColour(steps, row, 2), row == 0 ? tint : QColor(Qt::white)) << row;
        EXPECT_EQ(rowColour(steps, row, 0), row == 0 ? tint : QColor(Qt::white))
            << "no highlight under the box";
    }
}

TEST_F(WizardLists, checkAllSetsEveryRowAndARowClearsOnlyTheBox)
{
    PrintWindow& print = openPrint();
    Listbox& steps = *print.StepListbox;
    QCheckBox& box = *print.checkAllCheckbox;
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), QStringLiteral("Check All"));
    EXPECT_TRUE(box.isEnabled());
    EXPECT_TRUE(box.isChecked());
    const int rows = steps.ListCount();

    // The box starts on, so the first click clears all rows and the second sets them again.
    box.click();
    EXPECT_EQ(checks(steps), QList<bool>(rows, false));
    box.click();
    EXPECT_EQ(checks(steps), QList<bool>(rows, true));

    // Unchecking one row also turns the box off by program. If that change were handled like a
    // click on the box, the remaining rows would be cleared too, which the full comparison would
    // show.
    clickCheck(steps, 1);
    EXPECT_FALSE(steps.CellCheck(1, 0));
    EXPECT_FALSE(box.isChecked());
    QList<bool> expected(rows, true);
    expected[1] = false;
    EXPECT_EQ(checks(steps), expected) << "the box's change by the program leaves the rows alone";

    clickCheck(steps, 1);
    EXPECT_TRUE(steps.CellCheck(1, 0));
    EXPECT_FALSE(box.isChecked()) << "checking the last row leaves the box off";
    // Showing the page again is what turns the box back on, not the state of the rows.
    print.setPanel(0);
    EXPECT_TRUE(box.isChecked());
}

TEST_F(WizardLists, theBoxTakesItsRolePerPage)
{
    PrintWindow& print = openPrint();
    // No character was added here, so the profile page has an empty list: the box stays visible
    // and on but is disabled, and Next is disabled with it.
    print.ProfileRadioButton->click();
    ASSERT_EQ(print.pagePanel->currentWidget(), print.CharacterListbox->parentWidget());
    EXPECT_TRUE(print.checkAllCheckbox->isVisible());
    EXPECT_FALSE(print.checkAllCheckbox->isEnabled()) << "an empty list";
    EXPECT_TRUE(print.checkAllCheckbox->isChecked());
    EXPECT_FALSE(print.NextButton->isEnabled());
    print.OutlineRadioButton->click();
    print.NextButton->click();
    EXPECT_FALSE(print.checkAllCheckbox->isVisible()) << "the options page";

    prefs().PutBoolean(QStringLiteral("splitHTML"), false);
    ExportWindow& exporter = openExport();
    EXPECT_FALSE(exporter.checkAllCheckbox->isVisible()) << "the file format page";
    // The key goes straight into the dictionary and setPanel shows the page, so no format item has
    // to be clicked.
    exporter.exportDictionary.setValue(QStringLiteral("html"), true);
    exporter.setPanel(2);
    EXPECT_TRUE(exporter.checkAllCheckbox->isVisible());
    EXPECT_EQ(exporter.checkAllCheckbox->text(), QStringLiteral("Split into multiple HTML pages"));
    EXPECT_FALSE(exporter.checkAllCheckbox->isChecked());
    // In its split role the box changes the split choice and must leave the step rows checked.
    exporter.checkAllCheckbox->click();
    EXPECT_TRUE(exporter.splitChoice());
    EXPECT_EQ(checks(*exporter.StepListbox), QList<bool>(exporter.StepListbox->ListCount(), true));
    exporter.setPanel(2);
    EXPECT_FALSE(exporter.splitChoice()) << "every showing starts from the preference";

    // The spotlight page takes the split role when exported as HTML, and only then.
    exporter.SpotlightRadioButton->click();
    exporter.setPanel(1);
    ASSERT_EQ(exporter.pagePanel->currentWidget(), exporter.spotlightPage);
    EXPECT_FALSE(exporter.checkAllCheckbox->isVisible()) << "a spotlight as text";
    // The html key has to be set again, because choosing another kind gave the dictionary that
    // kind's own options.
    exporter.exportDictionary.setValue(QStringLiteral("html"), true);
    prefs().PutBoolean(QStringLiteral("splitHTML"), true);
    exporter.setPanel(1);
    EXPECT_TRUE(exporter.checkAllCheckbox->isVisible());
    EXPECT_TRUE(exporter.checkAllCheckbox->isEnabled());
    EXPECT_EQ(exporter.checkAllCheckbox->text(), QStringLiteral("Split into multiple HTML pages"));
    EXPECT_TRUE(exporter.checkAllCheckbox->isChecked());
    exporter.checkAllCheckbox->click();
    EXPECT_FALSE(exporter.splitChoice());
    print.SpotlightRadioButton->click();
    EXPECT_FALSE(print.checkAllCheckbox->isVisible()) << "a printed spotlight";
}

TEST_F(WizardLists, theSplitChoiceOutlivesTheTaskPage)
{
    prefs().PutBoolean(QStringLiteral("splitHTML"), true);
    ExportWindow& exporter = openExport();
    exporter.TasksRadioButton->click();
    exporter.exportDictionary.setValue(QStringLiteral("html"), true);
    exporter.exportDictionary.setValue(QStringLiteral("selected"), true);
    exporter.setPanel(1);
    ASSERT_EQ(exporter.NextButton->text(), QStringLiteral("&Next"));
    exporter.checkAllCheckbox->click();
    ASSERT_FALSE(exporter.splitChoice());
    // The same box now reads Check All and is on, while the split choice made a page earlier was
    // off. The choice must therefore be kept apart from the box's present state.
    exporter.setPanel(2);
    EXPECT_EQ(exporter.checkAllCheckbox->text(), QStringLiteral("Check All"));
    EXPECT_TRUE(exporter.checkAllCheckbox->isChecked());
    EXPECT_FALSE(exporter.splitChoice());
}

TEST_F(WizardLists, theTasksFilterAloneSwitchesTheNextCaption)
{
    PrintWindow& print = openPrint();
    print.TasksRadioButton->click();
    struct Click
    {
        const char* key;
        const char* caption;
    };
    // The order matters: "group" follows "selected" and "default" follows "all", so each shows
    // that an item outside the tasks filter leaves the caption as the click before it set it.
    for (const Click c :
         {Click{"selected", "&Next"}, Click{"group", "&Next"}, Click{"all", "&Print"},
          Click{"default", "&Print"}, Click{"selected", "&Next"}, Click{"checked", "&Print"}}) {
        SCOPED_TRACE(c.key);
        print.optionsCanvas->flagSelection(QLatin1String(c.key), true);
        EXPECT_EQ(print.NextButton->text(), QLatin1String(c.caption));
        EXPECT_EQ(print.PreviewButton->isEnabled(), print.NextButton->text() == QLatin1String("&Print"));
    }
    print.OutlineRadioButton->click();
    print.NextButton->click();
    const QString before = print.NextButton->text();
    print.optionsCanvas_itemSelection(QStringLiteral("selected"), true);
    EXPECT_EQ(print.NextButton->text(), before) << "other kinds leave the caption alone";
}

TEST_F(WizardLists, reopeningGivesTheFirstChecksBackAndAnOutputDoesNot)
{
    prefs().PutBoolean(QStringLiteral("launchExport"), false);
    ExportWindow& exporter = openExport();
    exporter.StepListbox->setCellCheck(0, 0, false);
    // The export is of another kind than the list whose check was cleared, so the step list can be
    // compared before and after it.
    exporter.FactorRadioButton->click();
    exporter.NextButton->click();
    exporter.NextButton->click();
    EXPECT_FALSE(exporter.StepListbox->CellCheck(0, 0)) << "an export keeps the checks";
    waitForDeferredAction();
    exporter.endWindow();
    QCoreApplication::processEvents();
    ExportWindow& again = openExport();
    EXPECT_TRUE(again.StepListbox->CellCheck(0, 0));

    PrintWindow& print = openPrint();
    print.StepListbox->setCellCheck(0, 0, false);
    print.NextButton->click();
    print.PreviewButton->click();
    ASSERT_TRUE(PreviewWindow::exists());
    EXPECT_FALSE(print.isVisible());
    PreviewWindow::instance().close();
    waitForDeferredAction();
    // The same window object has to come back. A newly opened one would have row 0 checked again,
    // as the last expectation shows.
    ASSERT_EQ(&PrintWindow::instance(), &print);
    EXPECT_TRUE(print.isVisible()) << "closing the preview brings the wizard back";
    EXPECT_FALSE(print.StepListbox->CellCheck(0, 0)) << "a preview keeps the checks";
    print.endWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(openPrint().StepListbox->CellCheck(0, 0));
}

} // namespace
