#include "../app/ExpectTrail.h"
#include "../mainwindow/ShellFixture.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MsgWindow.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/elements/ElementWindow.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/structure/UpDownArrows.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"
#include "platform/FlagGuard.h"
#include "platform/GuardedApplication.h"
#include "platform/SystemClipboard.h"
#include "platform/WindowTimer.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

// A real dialog over a real main window; notes answer at once and are recorded.
class ElementFormatDialog : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            boxes << box.windowTitle() + QLatin1Char('/') + box.ExplanationText->text();
            box.ButtonPressed = 0;
            box.hide();
        });
        window->scriptPage().ScriptField->viewport().setPageSize(QStringLiteral("US"));
    }

    void TearDown() override
    {
        if (ImplicitInstance<ElementWindow>::exists())
            ImplicitInstance<ElementWindow>::release();
        MsgWindow::setModalRunner({});
        Methods::setConfirmRunner({});
        ShellFixture::TearDown();
    }

    ElementWindow& open()
    {
        window->upperLayers().dialogs().showElementWindow();
        dialog = &ElementWindow::instance();
        settle();
        return *dialog;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void select(int row)
    {
        dialog->ElementList->selectRow(row);
        settle();
    }

    void click(QPushButton* button)
    {
        button->click();
        settle();
    }

    // Types over the field's whole text.
    void typeOver(CanvasField* field, const QString& text)
    {
        field->setFocus();
        field->setSelection(1, int(field->Text().size()), true);
        QTest::keyClicks(field, text);
        settle();
    }

    QString cell(int row, int column) const { return dialog->ElementList->Cell(row, column); }

    ElementWindow* dialog = nullptr;
    QStringList boxes;
};

TEST_F(ElementFormatDialog, opensOnGeneralWithTheStoredFormats)
{
    prefs().PutInteger(QStringLiteral("SlugSK"), 12);
    prefs().PutInteger(QStringLiteral("DialogueAlignment"), 7);
    prefs().PutString(QStringLiteral("GeneralLM"), QStringLiteral("1.5"));
    prefs().Delete(QStringLiteral("ShotLM"));
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Elements"));
    EXPECT_EQ(dialog->size(), QSize(404, 286));
    EXPECT_EQ(dialog->ElementList->geometry(), QRect(9, 9, 137, 220));
    EXPECT_EQ(dialog->LMField->geometry(), QRect(264, 105, 113, 22));
    EXPECT_EQ(dialog->ElementList->ListIndex(), 0);
    EXPECT_EQ(dialog->MarginArray.size(), 31);
    ASSERT_EQ(dialog->SKMenu->count(), 22);
    EXPECT_EQ(dialog->SKMenu->itemText(0), QStringLiteral("Ctrl+0"));
    EXPECT_EQ(dialog->SKMenu->itemText(21), QStringLiteral("F12"));
    EXPECT_EQ(dialog->LMField->Text(), QStringLiteral("1.5\""));
    EXPECT_EQ(cell(1, ElementWindow::ShortcutColumn), QStringLiteral("12"));
    EXPECT_EQ(cell(5, ElementWindow::AlignmentColumn), QStringLiteral("7"));
    EXPECT_EQ(cell(7, ElementWindow::LeftMarginColumn), QString());
    select(1);
    EXPECT_EQ(dialog->SKMenu->currentText(), QStringLiteral("F3"));
    select(5);
    EXPECT_EQ(cell(5, ElementWindow::AlignmentColumn), QStringLiteral("7")) << "showing a row writes nothing";
    dialog->LineSpacingMenu->setCurrentIndex(1);
    // The menu kept General's item for the out-of-range cell; the change writes what it shows.
    EXPECT_EQ(cell(5, ElementWindow::AlignmentColumn), QStringLiteral("0"));
    EXPECT_EQ(cell(5, ElementWindow::LineSpacingColumn), QStringLiteral("1"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ElementFormatDialog, aTakenShortcutIsRefusedNamingItsHolder)
{
    open();
    dialog->SKMenu->setCurrentIndex(3);
    settle();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Element shortcut conflict./The Character Element uses this "
                                                "shortcut.  Please select another key combination.")});
    EXPECT_EQ(dialog->SKMenu->currentIndex(), 0);
    EXPECT_EQ(cell(0, ElementWindow::ShortcutColumn), QStringLiteral("0"));
    dialog->SKMenu->setCurrentIndex(15);
    settle();
    EXPECT_EQ(cell(0, ElementWindow::ShortcutColumn), QStringLiteral("15"));
}

TEST_F(ElementFormatDialog, okAppliesTheRowsToTheScriptAndThePreferences)
{
    open();
    select(5);
    dialog->LMArrows->upButton()->click();
    dialog->LMArrows->upButton()->click();
    EXPECT_EQ(dialog->LMField->Text(), QStringLiteral("2.75\""));
    dialog->ElementMenu->setCurrentIndex(3);
    EXPECT_EQ(cell(5, ElementWindow::LeftMarginColumn), QStringLiteral("2.75"));
    click(dialog->OKButton);
    EXPECT_FALSE(ElementWindow::isOpen());
    EXPECT_EQ(window->scriptPage().ScriptField->elementDict.Value(QStringLiteral("DialogueLM")).toString(),
              QStringLiteral("2.75"));
    EXPECT_EQ(
        window->scriptPage().ScriptField->elementDict.Value(QStringLiteral("DialogueReturn")).toString(),
        QStringLiteral("3"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLM")), QStringLiteral("2.75"));
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("DialogueReturn")), 3);
}

// The stored scripts' paragraphs that carry an element's old format take the new one: the old formats are
// read from the preferences before OK stores the new ones there.
TEST_F(ElementFormatDialog, okReformatsTheStoredScriptsFromTheFormatsItReplaces)
{
    const QString oldLM = prefs().GetString(QStringLiteral("DialogueLM"));
    ASSERT_EQ(oldLM, QStringLiteral("2.50"));
    // One Dialogue paragraph record: places 1 to 13, the element at 14, 15 to 19, then the two margins.
    const QString style =
        QStringLiteral("1|0000000000000510000") + oldLM + QStringLiteral("0.00") + QChar(0xAC);
    {
        const FlagGuard building(Methods::ProcessingData, true);
        window->OutlineList->DeleteAllRows();
        QStringList cells(12);
        cells[0] = QStringLiteral("1.");
        cells[6] = QStringLiteral("Hello");
        cells[7] = style;
        window->OutlineList->AddRow(cells);
        window->OutlineList->setListIndex(0);
    }
    open();
    select(5);
    dialog->LMArrows->upButton()->click();
    dialog->LMArrows->upButton()->click();
    click(dialog->OKButton);
    const QString stored = window->OutlineList->Cell(0, 7);
    EXPECT_EQ(stored.mid(stored.indexOf(QLatin1Char('|')) + 20, 4), QStringLiteral("2.75"))
        << stored.toStdString();
    EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLM")), QStringLiteral("2.75"));
}

TEST_F(ElementFormatDialog, aFailedCopyIntoTheScriptCarriesTheCopysTrail)
{
    open();
    CanvasField* script = std::exchange(window->scriptPage().ScriptField, nullptr);
    expectFailureTrail([this] { dialog->saveElements(); }, QStringLiteral("ElementWindow.saveValues"));
    window->scriptPage().ScriptField = script;
}

TEST_F(ElementFormatDialog, cancelKeepsTheScriptAndThePreferences)
{
    const QVariant before =
        window->scriptPage().ScriptField->elementDict.Lookup(QStringLiteral("DialogueReturn"), {});
    open();
    select(5);
    dialog->ElementMenu->setCurrentIndex(3);
    click(dialog->CancelButton);
    EXPECT_FALSE(ElementWindow::isOpen());
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("DialogueReturn")), 2);
    EXPECT_EQ(window->scriptPage().ScriptField->elementDict.Lookup(QStringLiteral("DialogueReturn"), {}),
              before);
}

TEST_F(ElementFormatDialog, aMarginThatLeavesLessThanAnInchIsPulledBack)
{
    open();
    typeOver(dialog->RMField, QStringLiteral("4"));
    EXPECT_TRUE(boxes.isEmpty());
    typeOver(dialog->LMField, QStringLiteral("4"));
    EXPECT_EQ(dialog->LMField->Text(), QStringLiteral("3.50\""));
    EXPECT_EQ(dialog->RMField->Text(), QStringLiteral("4.00\""));
    EXPECT_EQ(cell(0, ElementWindow::LeftMarginColumn), QStringLiteral("3.50"));
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral(
                  "Margin Value Invalid/You must allow at least 1 inch of space for text between margins.")});
}

TEST_F(ElementFormatDialog, resetsWriteTheDefaults)
{
    open();
    select(5);
    dialog->ElementMenu->setCurrentIndex(0);
    dialog->LineSpacingMenu->setCurrentIndex(2);
    QString answer;
    Methods::setConfirmRunner([&answer](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == answer)
                button->click();
    });
    answer = QStringLiteral("Current Element");
    click(dialog->ResetButton);
    EXPECT_EQ(cell(5, ElementWindow::ReturnColumn), QStringLiteral("2"));
    EXPECT_EQ(cell(5, ElementWindow::LineSpacingColumn), QStringLiteral("0"));
    EXPECT_EQ(dialog->ElementMenu->currentIndex(), 2);
    answer = QStringLiteral("All Elements");
    click(dialog->ResetButton);
    EXPECT_EQ(cell(5, ElementWindow::ReturnColumn), QStringLiteral("3"));
    EXPECT_EQ(cell(3, ElementWindow::LeftMarginColumn), QStringLiteral("3.50"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ElementFormatDialog, onlyMarginLikeTextIsPasted)
{
    open();
    CanvasField* field = dialog->LMField;
    field->setFocus();
    for (const char* refused : {"-3", "1e3"}) {
        SystemClipboard::setText(QString::fromUtf8(refused));
        field->setSelection(1, int(field->Text().size()), true);
        field->Paste();
        EXPECT_EQ(field->Text(), QStringLiteral("1.25\"")) << refused;
    }
    SystemClipboard::setText(QStringLiteral("2.5"));
    field->setSelection(1, int(field->Text().size()), true);
    field->Paste();
    EXPECT_EQ(field->Text(), QStringLiteral("2.5"));
    EXPECT_EQ(cell(0, ElementWindow::LeftMarginColumn), QStringLiteral("2.50"));
}

TEST_F(ElementFormatDialog, tabbingIntoAMarginSelectsItsWholeText)
{
    open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->SpaceBeforeMenu->setFocus();
    QTest::keyClick(dialog->SpaceBeforeMenu, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->selectionTimer->isActive(); }, 5000));
    ASSERT_EQ(QApplication::focusWidget(), dialog->LMField);
    EXPECT_EQ(dialog->LMField->SelLength, 5);
}

TEST_F(ElementFormatDialog, theSelectedRowIsPaintedAsABlueGradient)
{
    window->OutlineList->rowheight = 10;
    open();
    WizardListbox* list = dialog->ElementList;
    const QImage shot = list->viewport()->grab().toImage();
    const QRect selected = list->visualItemRect(list->topLevelItem(0));
    const QRect other = list->visualItemRect(list->topLevelItem(1));
    EXPECT_EQ(QColor(shot.pixel(selected.left() + 100, selected.top())), QColor(15, 145, 224));
    // Line 5 of 10: half of each colour, each channel truncated.
    EXPECT_EQ(QColor(shot.pixel(selected.left() + 100, selected.top() + 5)), QColor(40, 144, 224));
    EXPECT_EQ(QColor(shot.pixel(other.left() + 100, other.top() + 1)), list->palette().color(QPalette::Base));
}

TEST_F(ElementFormatDialog, aFailedPreferencesWriteKeepsTheDialogOpen)
{
    open();
    prefs().Write();
    const QString path = Methods::PreferenceFile.AbsolutePath();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/blocked")));
    int failures = 0;
    GuardedApplication::setFailureHandler([&failures](const std::exception_ptr&) {
        ++failures;
        return true;
    });
    select(5);
    dialog->ElementMenu->setCurrentIndex(3);
    click(dialog->OKButton);
    GuardedApplication::setFailureHandler({});
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(ElementWindow::isOpen());
    EXPECT_EQ(
        window->scriptPage().ScriptField->elementDict.Value(QStringLiteral("DialogueReturn")).toString(),
        QStringLiteral("3"));
    QDir(path).removeRecursively();
}

TEST_F(ElementFormatDialog, escapeAndTheCloseBoxDiscardTheEdits)
{
    for (const bool escape : {true, false}) {
        open();
        select(5);
        dialog->ElementMenu->setCurrentIndex(3);
        if (escape)
            QTest::keyClick(dialog->ElementList, Qt::Key_Escape);
        else
            dialog->close();
        settle();
        EXPECT_FALSE(ElementWindow::isOpen()) << escape;
        EXPECT_EQ(prefs().GetInteger(QStringLiteral("DialogueReturn")), 2) << escape;
    }
}

TEST_F(ElementFormatDialog, returnInAMarginFieldReachesOk)
{
    open();
    typeOver(dialog->LMField, QStringLiteral("2"));
    QTest::keyClick(dialog->LMField, Qt::Key_Return);
    settle();
    EXPECT_FALSE(ElementWindow::isOpen());
    EXPECT_EQ(prefs().GetString(QStringLiteral("GeneralLM")), QStringLiteral("2.00"));
}
