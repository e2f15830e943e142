/*
 * Drives the header and footer dialog as a user would and checks the fields, the stored
 * preferences and the message boxes. A test usually sets preferences first, because the dialog
 * reads them while opening, then calls open, acts on the window and ends with OK or Cancel. Ruler
 * margins are stored at the moment of release, while texts, styles and sizes wait for OK. The last
 * two tests use random but seeded input to check that a second OK changes nothing and that undo
 * leads back to the start.
 */
#include "PageSetupFixture.h"

#include "dialogs/headerfooter/FirstPageField.h"
#include "dialogs/headerfooter/HFWindow.h"
#include "editor/Ruler.h"
#include "support/StoredFormat.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>

class HeaderFooterDialog : public PageSetupFixture
{
protected:
    void TearDown() override
    {
        if (ImplicitInstance<HFWindow>::exists())
            ImplicitInstance<HFWindow>::release();
        PageSetupFixture::TearDown();
    }

    HFWindow& open()
    {
        PageSetupFixture::open(&DialogsHost::showHFWindow);
        // The helpers activate and ok work on this pointer, so open has to come first, and again
        // after the dialog was closed.
        dialog = &HFWindow::instance();
        return *dialog;
    }

    void activate()
    {
        // Keys and focus checks need the active window; tests that only emit signals or set values
        // do without it.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    }

    void ok()
    {
        dialog->OKButton->click();
        settle();
    }

    // The field's text width from its own width tables.
    static int widthOf(CanvasField* field)
    {
        int sum = 0;
        for (int k = 1; k <= field->textLength(); ++k)
            sum += field->getStringWidth(k, false);
        return sum;
    }

    // The longest run of the character that still fits the field at its size.
    static QString fillingText(CanvasField* field, QChar c)
    {
        QString text;
        for (;;) {
            field->setTextAndStyle(text + c, QString());
            // A text that leaves no room at all counts as too wide, the same limit the dialog
            // applies to a ruler move.
            if (widthOf(field) >= field->PageWidth - field->LeftMargin - field->RightMargin)
                break;
            text += c;
        }
        // The last try was one letter too long, so the field is set back and ends up holding
        // exactly the text returned.
        field->setTextAndStyle(text, QString());
        return text;
    }

    static const QStringList& storedKeys()
    {
        // Built once: three kinds with two texts and eight part settings each make 30 keys, and
        // the seven switches and numbers below bring them to 37. ScriptHFontSize is one of those
        // put together here.
        static const QStringList keys = [] {
            QStringList all;
            for (const char* kind : {"Outline", "Script", "Notes"}) {
                for (const char* band : {"Header", "Footer"})
                    all << QLatin1String(kind) + QLatin1String(band);
                for (const char* part : {"H", "F"})
                    for (const char* suffix : {"Props", "FontSize", "LM", "RM"})
                        all << QLatin1String(kind) + QLatin1String(part) + QLatin1String(suffix);
            }
            all << QStringLiteral("ScriptShowHeader") << QStringLiteral("ScriptShowFooter")
                << QStringLiteral("ScriptHOnFirstPage") << QStringLiteral("ScriptFOnFirstPage")
                << QStringLiteral("ScriptHFirstPage") << QStringLiteral("OutlineHFDefaultMargins")
                << QStringLiteral("NotesHFDefaultMargins");
            return all;
        }();
        return keys;
    }

    static QStringList snapshot()
    {
        QStringList values;
        for (const QString& key : storedKeys())
            values << key + QLatin1Char('=') + prefs().GetString(key);
        return values;
    }

    HFWindow* dialog = nullptr;
};

TEST_F(HeaderFooterDialog, opensOnTheFirstRunSettings)
{
    HFWindow& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Headers & Footers"));
    EXPECT_EQ(w.HFTabPanel->currentIndex(), HFWindow::scriptTab);
    EXPECT_EQ(w.ScriptHField->Text(), QStringLiteral("<Page>."));
    // The format is read from the record of the first character, where the alignment of this
    // one-line text can be seen.
    EXPECT_EQ(storedFormat(w.ScriptHField->wholeRecord(1)).alignment, 2);
    EXPECT_FALSE(w.ScriptHField->characterFields(1).bold);
    EXPECT_EQ(w.ScriptHField->TextFont, window->scriptPage().ScriptField->TextFont);
    EXPECT_EQ(w.OutlineHField->Text(), QStringLiteral("<Title> by <Author> ") + QChar(0xA9) +
                                           QStringLiteral(" <Current Date> <Copyright>"));
    EXPECT_TRUE(w.OutlineHField->characterFields(1).bold);
    EXPECT_TRUE(w.OutlineHField->characterFields(1).underline);
    EXPECT_EQ(w.OutlineHField->TextFont, window->stepFields().TitleField->TextFont);
    EXPECT_EQ(w.NotesHField->TextFont, window->stepFields().NotesField->TextFont);
    for (const HFWindow::Group& group : w.groups()) {
        EXPECT_EQ(group.field->TextSize, 12) << group.prefix.toStdString();
        // The outline and notes tabs start with their default margins in force, which locks their
        // rulers.
        EXPECT_EQ(group.ruler->isEnabled(), group.tab == HFWindow::scriptTab) << group.prefix.toStdString();
        EXPECT_EQ(group.ruler->rulerWidth, 612) << group.prefix.toStdString();
        // Of the six fields just the three headers have a first-run text; the prefixes end in H
        // for a header and F for a footer.
        if (!group.prefix.endsWith(QLatin1Char('H'))) {
            EXPECT_TRUE(group.field->Text().isEmpty()) << group.prefix.toStdString();
        }
    }
    EXPECT_TRUE(w.ScriptShowHCheckbox->isChecked());
    EXPECT_FALSE(w.ScriptShowFCheckbox->isChecked());
    EXPECT_FALSE(w.ScriptHFirstPageCheckbox->isChecked());
    EXPECT_FALSE(w.ScriptFFirstPageCheckbox->isChecked());
    EXPECT_TRUE(w.ScriptHFirstPageCheckbox->isEnabled());
    // With the footer not shown, its first-page box has nothing to act on and is disabled.
    EXPECT_FALSE(w.ScriptFFirstPageCheckbox->isEnabled());
    EXPECT_EQ(w.ScriptFirstPageField->text(), QStringLiteral("1"));
    EXPECT_EQ(w.focusWidget(), w.ScriptHField);
    // Filling the fields at opening must leave nothing behind that the user could undo.
    EXPECT_FALSE(w.uMgr->HasUndo());
    EXPECT_EQ(undoText(), QStringLiteral("Can't Undo"));
}

TEST_F(HeaderFooterDialog, unusableStoredValuesAreRepairedAtOpening)
{
    prefs().Delete(QStringLiteral("OutlineHLM"));
    prefs().PutInteger(QStringLiteral("NotesFRM"), -5);
    prefs().PutInteger(QStringLiteral("ScriptHFontSize"), 0);
    // A size other than the usual 12 shows that the repaired value comes from the script field.
    window->scriptPage().ScriptField->setSize(14);
    HFWindow& w = open();
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("OutlineHLM")), 54);
    EXPECT_EQ(w.OutlineHField->LeftMargin, 54);
    // A negative margin is not repaired: it stays in the store and reaches the field as it is.
    // Just the missing margin and the size of 0 are replaced.
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("NotesFRM")), -5);
    EXPECT_EQ(w.NotesFField->RightMargin, -5);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHFontSize")), 14);
    EXPECT_EQ(w.ScriptHField->TextSize, 14);
}

TEST_F(HeaderFooterDialog, aTextWithoutStylesIsForgottenByCancelAndStoredAgainByOk)
{
    for (const bool confirm : {false, true}) {
        prefs().PutString(QStringLiteral("NotesFooter"), QStringLiteral("Draft"));
        prefs().PutString(QStringLiteral("NotesFProps"), QString());
        HFWindow& w = open();
        // Opening empties the key while the text lives on in the field. Cancel therefore loses the
        // text, and OK writes it back, this time with styles.
        EXPECT_TRUE(prefs().GetString(QStringLiteral("NotesFooter")).isEmpty());
        EXPECT_EQ(w.NotesFField->Text(), QStringLiteral("Draft"));
        if (confirm)
            ok();
        else
            w.CancelButton->click();
        settle();
        EXPECT_FALSE(HFWindow::isOpen());
        EXPECT_EQ(prefs().GetString(QStringLiteral("NotesFooter")),
                  confirm ? QStringLiteral("Draft") : QString());
        EXPECT_EQ(prefs().GetString(QStringLiteral("NotesFProps")).isEmpty(), !confirm);
    }
}

TEST_F(HeaderFooterDialog, pageWidthsFollowThePaperAndTheScriptField)
{
    // Off US Letter the page is A4, 595 points wide instead of 612. The script field's 600 matches
    // neither, so the script tab's source is plain.
    prefs().PutBoolean(QStringLiteral("USLetter"), false);
    window->scriptPage().ScriptField->PageWidth = 600;
    HFWindow& w = open();
    for (const HFWindow::Group& group : w.groups())
        EXPECT_EQ(group.field->PageWidth, group.tab == HFWindow::scriptTab ? 600 : 595)
            << group.prefix.toStdString();
}

TEST_F(HeaderFooterDialog, anOverWideHeaderOpensSmallerWithItsSizeKeyUntouched)
{
    // At size 12 a row of 120 wide letters cannot fit the page, so the field opens at a lower
    // size, while the stored size stays as it was.
    prefs().PutString(QStringLiteral("OutlineHeader"), QString(120, QLatin1Char('W')));
    HFWindow& w = open();
    EXPECT_LT(w.OutlineHField->TextSize, 12);
    EXPECT_TRUE(w.checkWidth(w.OutlineHField, QString(), false));
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("OutlineHFontSize")), 12);
}

TEST_F(HeaderFooterDialog, okRefusesAFirstPageBelowOneFromAnyTab)
{
    // An empty text, a plain zero and a zero with two digits, so neither a test for emptiness nor
    // one for the text 0 would be enough.
    for (const char* refused : {"", "0", "00"}) {
        HFWindow& w = open();
        w.ScriptFirstPageField->setText(QString::fromLatin1(refused));
        // Leaving the script tab first shows that the refusal brings it back, with the faulty
        // number selected for retyping.
        w.HFTabPanel->setCurrentIndex(HFWindow::notesTab);
        ok();
        EXPECT_TRUE(HFWindow::isOpen()) << refused;
        EXPECT_EQ(w.HFTabPanel->currentIndex(), HFWindow::scriptTab);
        EXPECT_EQ(w.focusWidget(), w.ScriptFirstPageField);
        EXPECT_EQ(w.ScriptFirstPageField->selectedText(), QString::fromLatin1(refused));
        EXPECT_EQ(boxes, QStringList{QStringLiteral(
                             "First Page Number Error./Please enter a valid First Page Number.")});
        EXPECT_FALSE(Methods::ProjectModified);
        // The list is compared as a whole on each pass, so the box of this one must go.
        boxes.clear();
        w.CancelButton->click();
        settle();
    }
    // The two ends of the accepted range, as the field takes three digits at most.
    for (const char* accepted : {"1", "999"}) {
        HFWindow& w = open();
        w.ScriptFirstPageField->setText(QString::fromLatin1(accepted));
        ok();
        EXPECT_FALSE(HFWindow::isOpen()) << accepted;
        EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHFirstPage")), QString::fromLatin1(accepted));
        EXPECT_EQ(window->scriptPage().ScriptField->pageSettings().HFirstPage,
                  QString::fromLatin1(accepted).toInt());
    }
}

TEST_F(HeaderFooterDialog, okUnchangedMarksModifiedAndGivesTheScriptItsHeader)
{
    // Both margins are set before the opening and have to travel through the dialog into the
    // script's page settings.
    prefs().PutInteger(QStringLiteral("ScriptHLM"), 100);
    prefs().PutInteger(QStringLiteral("ScriptFRM"), 40);
    open();
    ok();
    EXPECT_TRUE(Methods::ProjectModified);
    const CanvasField& script = *window->scriptPage().ScriptField;
    const FieldPageSettings& page = script.pageSettings();
    EXPECT_EQ(page.HLM, 100);
    EXPECT_EQ(page.FRM, 40);
    EXPECT_EQ(page.Header, QStringLiteral("<Page>."));
    EXPECT_EQ(page.HAlignment, 2);
    // One record for each of the seven characters of the header text.
    EXPECT_EQ(page.HeaderProps.size(), 7);
    EXPECT_TRUE(page.ShowHeader);
    EXPECT_FALSE(page.ShowFooter);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")), QStringLiteral("<Page>."));
}

TEST_F(HeaderFooterDialog, aTabSwitchFocusesTheHeaderOrTheFooterByTheRule)
{
    struct Case
    {
        const char* header;
        bool headerSelected;
        bool footerSelected;
        bool headerCurrent;
        bool toHeader;
    };
    // The footer holds text in each row. An empty header gets the focus unless the footer has a
    // selection; a filled header gets it when it has a selection or is the current field, and
    // otherwise the footer does.
    const Case cases[] = {
        {"", false, false, false, true},     {"", false, true, false, false},
        {"Top", false, false, false, false}, {"Top", true, false, false, true},
        {"Top", false, false, true, true},
    };
    for (const Case& c : cases) {
        HFWindow& w = open();
        activate();
        w.OutlineHField->setTextAndStyle(QString::fromLatin1(c.header), QString());
        w.OutlineFField->setTextAndStyle(QStringLiteral("Bottom"), QString());
        if (c.headerSelected)
            w.OutlineHField->setSelection(1, 2, false);
        if (c.footerSelected)
            w.OutlineFField->setSelection(1, 2, false);
        if (c.headerCurrent)
            w.CurrentField = w.OutlineHField;
        // The dialog opens on the script tab, so this is a real switch, and the selections and the
        // current field must be in place before it.
        w.HFTabPanel->setCurrentIndex(HFWindow::outlineTab);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), c.toHeader ? w.OutlineHField : w.OutlineFField)
            << c.header << c.headerSelected << c.footerSelected << c.headerCurrent;
        w.CancelButton->click();
        settle();
    }
}

TEST_F(HeaderFooterDialog, aRulerReleaseSetsTheIndentAndStoresTheMarginAtOnce)
{
    HFWindow& w = open();
    Ruler* ruler = w.ScriptHRuler;
    EXPECT_EQ(ruler->myCanvas, w.ScriptHField);
    EXPECT_EQ(w.ScriptHField->myRuler(), ruler);
    // The signal carries the new position and then the old one. On a ruler 612 wide, 540 leaves a
    // right margin of 72 points, which the record holds as 1.00 inch.
    Q_EMIT ruler->MovedRightTab(540, 594);
    EXPECT_EQ(storedFormat(w.ScriptHField->wholeRecord(1)).RM, QStringLiteral("1.00"));
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHRM")), 72);
    // A left margin is the position itself: 108 points are 1.50 inches.
    Q_EMIT ruler->MovedLeftTab(108, 90);
    EXPECT_EQ(storedFormat(w.ScriptHField->wholeRecord(1)).LM, QStringLiteral("1.50"));
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHLM")), 108);
    Q_EMIT w.ScriptFRuler->MovedRightTab(594, 540);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptFRM")), 18);

    // The two undos take back the footer's move and the header's left move, and the right move
    // before them stays.
    w.EditUndo();
    w.EditUndo();
    EXPECT_EQ(storedFormat(w.ScriptHField->wholeRecord(1)).RM, QStringLiteral("1.00"));
    EXPECT_NE(storedFormat(w.ScriptHField->wholeRecord(1)).LM, QStringLiteral("1.50"));
    // Undo changes the field's indent but not the stored margin, and Cancel below does not bring
    // the old margin back either.
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHLM")), 108);
    w.CancelButton->click();
    settle();
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHLM")), 108);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(HeaderFooterDialog, aReleaseThatLeavesNoRoomIsRefusedAndTheMarkerGoesBack)
{
    HFWindow& w = open();
    CanvasField* field = w.ScriptHField;
    field->setTextAndStyle(QString(30, QLatin1Char('M')), QString());
    const int width = widthOf(field);
    // The left margin that would leave exactly the text's width, which is already too little.
    const int equal = field->PageWidth - field->RightMargin - width;
    Ruler* ruler = w.ScriptHRuler;
    // A drag has moved the marker by the time the signal comes, so the test moves it by hand;
    // otherwise its return to 90 would not show.
    ruler->LeftPos = equal;
    Q_EMIT ruler->MovedLeftTab(float(equal), 90);
    settle();
    EXPECT_EQ(ruler->LeftPos, 90);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHLM")), 90);
    EXPECT_EQ(
        boxes,
        QStringList{QStringLiteral(
            "Text Size Too Large./Either reduce the current text or Font Size or choose a new position.")});
    // One point less leaves a single point to spare and is accepted and stored.
    Q_EMIT ruler->MovedLeftTab(float(equal - 1), 90);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHLM")), equal - 1);
}

TEST_F(HeaderFooterDialog, theMarginsBoxesSwitchBothRulersOfTheirTab)
{
    HFWindow& w = open();
    // The box stands for the default margins, so taking the tick away frees the rulers. The notes
    // rulers stay locked until their own box is cleared.
    w.outlineMarginsCheckbox->setChecked(false);
    EXPECT_TRUE(w.OutlineHRuler->isEnabled());
    EXPECT_TRUE(w.OutlineFRuler->isEnabled());
    EXPECT_FALSE(w.NotesHRuler->isEnabled());
    w.notesMarginsCheckbox->setChecked(false);
    w.outlineMarginsCheckbox->setChecked(true);
    EXPECT_FALSE(w.OutlineFRuler->isEnabled());
    EXPECT_TRUE(w.NotesFRuler->isEnabled());
}

TEST_F(HeaderFooterDialog, insertItemsPutInTheirPlaceholders)
{
    const std::pair<QString, QString> items[] = {
        {QStringLiteral("Title"), QStringLiteral("<Title>")},
        {QStringLiteral("Author"), QStringLiteral("<Author>")},
        {QStringLiteral("Creation Date"), QStringLiteral("<Creation Date>")},
        {QStringLiteral("Current Date"), QStringLiteral("<Current Date>")},
        {QStringLiteral("Copyright Info"), QStringLiteral("<Copyright>")},
        {QChar(0xA9) + QStringLiteral(" Symbol"), QString(QChar(0xA9))},
        {QStringLiteral("Page Number"), QStringLiteral("<Page>")},
        {QStringLiteral("Page X of Y"), QStringLiteral("<Page X of Y>")},
    };
    HFWindow& w = open();
    EXPECT_EQ(w.ScriptFField->contextMenu().CustomMenu, QStringList{HFWindow::insertMenuEntry()});
    for (const auto& item : items) {
        // The field is emptied before each item, so the text afterwards is the placeholder alone.
        w.ScriptFField->setTextAndStyle(QString(), QString());
        Q_EMIT w.ScriptFField->MenuAction(item.first);
        EXPECT_EQ(w.ScriptFField->Text(), item.second) << item.first.toStdString();
    }
    // A single undo removes the last placeholder as a whole, not letter by letter.
    w.EditUndo();
    EXPECT_TRUE(w.ScriptFField->Text().isEmpty());
}

TEST_F(HeaderFooterDialog, aPlaceholderGoesInOnlyWholeAndOnlyWhereItFits)
{
    HFWindow& w = open();
    CanvasField* field = w.NotesFField;
    const QString full = fillingText(field, QLatin1Char('m'));
    Q_EMIT field->MenuAction(QStringLiteral("Page X of Y"));
    settle();
    // A refused placeholder leaves the text as it was; no part of it goes in.
    EXPECT_EQ(field->Text(), full);
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Font Size Too Large./Either reduce the current text or Font Size and try again.")});
    // The same item now fits, because the 20 selected letters make way for its 13 characters.
    field->setSelection(1, 20, false);
    Q_EMIT field->MenuAction(QStringLiteral("Page X of Y"));
    EXPECT_TRUE(field->Text().startsWith(QStringLiteral("<Page X of Y>")));
    EXPECT_TRUE(field->Text().endsWith(full.mid(20)));

    // Narrow letters and small margins leave a little room: too little for the seven characters of
    // the title placeholder, but enough for one sign.
    field->LeftMargin = field->RightMargin = 18;
    field->setTextAndStyle(QString(145, QLatin1Char('i')), QString());
    field->DeselectText();
    // The caret goes after the last of the 145 letters, so the sign below is added at the end.
    field->updateCharPos(146, false);
    boxes.clear();
    Q_EMIT field->MenuAction(QStringLiteral("Title"));
    settle();
    EXPECT_EQ(field->Text(), QString(145, QLatin1Char('i')));
    EXPECT_EQ(boxes.size(), 1);
    Q_EMIT field->MenuAction(QChar(0xA9) + QStringLiteral(" Symbol"));
    EXPECT_EQ(field->Text(), QString(145, QLatin1Char('i')) + QChar(0xA9));
}

TEST_F(HeaderFooterDialog, aStyleOrSizeThatOverflowsLowersTheSize)
{
    HFWindow& w = open();
    activate();
    CanvasField* field = w.ScriptFField;
    // A proportional font, whose bold letters are wider.
    field->updateFont(QStringLiteral("Arial"));
    fillingText(field, QLatin1Char('m'));
    // Two letters less give the regular text some room, yet not enough for the same text in bold.
    field->setTextAndStyle(field->Text().chopped(2), QString());
    field->setFocus();
    // The whole text is selected, since bold on a few letters might still fit.
    field->setSelection(1, field->textLength(), true);
    QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(field->characterFields(1).bold);
    EXPECT_LT(field->TextSize, 12);
    EXPECT_TRUE(w.checkWidth(field, QString(), false));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Text Size Too Large./The Font Size has been reduced to fit the new style.")});

    boxes.clear();
    // The field takes the size first and the signal then tells the dialog of the choice, which is
    // when the width is checked and the size lowered.
    field->setSize(24);
    Q_EMIT field->MenuAction(QStringLiteral("24"));
    settle();
    const int reduced = field->TextSize;
    EXPECT_LT(reduced, 24);
    EXPECT_TRUE(w.checkWidth(field, QString(), false));
    // The next size up must fail, which shows that the reduction stopped at the largest size that
    // fits and went no lower.
    field->setSize(reduced + 1);
    EXPECT_FALSE(w.checkWidth(field, QString(), false));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Font Size Too Large./The chosen Font Size is too large and "
                                                "has been reduced to a smaller size.")});
}

TEST_F(HeaderFooterDialog, returnMovesToThePartnerFieldAndTabGoesOn)
{
    HFWindow& w = open();
    activate();
    w.ScriptHField->setFocus();
    QTest::keyClick(w.ScriptHField, Qt::Key_Return);
    // Return goes from header to footer and back again and does not press OK; the dialog is still
    // open at the end.
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.ScriptFField);
    QTest::keyClick(w.ScriptFField, Qt::Key_Return);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.ScriptHField);
    QTest::keyClick(w.ScriptHField, Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.ScriptShowHCheckbox);
    // Neither Return nor Tab may leave a character in the texts.
    EXPECT_EQ(w.ScriptHField->Text(), QStringLiteral("<Page>."));
    EXPECT_TRUE(w.ScriptFField->Text().isEmpty());
    EXPECT_TRUE(HFWindow::isOpen());
}

TEST_F(HeaderFooterDialog, theFirstPageFieldTakesOnlyThreeDigits)
{
    HFWindow& w = open();
    activate();
    FirstPageField* field = w.ScriptFirstPageField;
    field->setFocus();
    field->clear();
    // The letter, the minus and the point are dropped and leave 12, and the Up key does not count
    // the number up.
    QTest::keyClicks(field, QStringLiteral("1a-.2"));
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Backspace);
    // After the backspace the field holds 1, so 2 and 3 are taken and the field is full before 4
    // and 5 arrive.
    QTest::keyClicks(field, QStringLiteral("2345"));
    EXPECT_EQ(field->text(), QStringLiteral("123"));
}

TEST_F(HeaderFooterDialog, confirmingTwiceWritesWhatTheFirstOkWrote)
{
    // A fixed seed gives the same values on each run, so a failing round can be repeated.
    QRandomGenerator random(41);
    const QStringList pieces = {QStringLiteral("<Title>"), QStringLiteral("Draft "), QStringLiteral("<Page>"),
                                QString(QChar(0xA9)), QStringLiteral(" by <Author>")};
    for (int round = 0; round < 5; ++round) {
        for (const char* kind : {"Outline", "Script", "Notes"})
            for (const char* band : {"Header", "Footer"}) {
                QString text;
                // Takes none to three pieces, so empty texts come up as well.
                for (int n = random.bounded(4); n > 0; --n)
                    text += pieces[random.bounded(int(pieces.size()))];
                // The first letter of the band completes the prefix: Script and Header give
                // ScriptH.
                const QString part = QLatin1String(kind) + QLatin1Char(band[0]);
                prefs().PutString(QLatin1String(kind) + QLatin1String(band), text);
                // A text gets a style string with it, because opening would otherwise empty its
                // key, as an earlier test shows.
                prefs().PutString(part + QStringLiteral("Props"),
                                  text.isEmpty() ? QString()
                                                 : QStringLiteral("1|10100000000001110000.000.00¬"));
                // Sizes run from 8 to 17, and the margins below from 18 to 117.
                prefs().PutInteger(part + QStringLiteral("FontSize"), 8 + random.bounded(10));
                prefs().PutInteger(part + QStringLiteral("LM"), 18 + random.bounded(100));
                prefs().PutInteger(part + QStringLiteral("RM"), 18 + random.bounded(100));
            }
        for (const char* key : {"ScriptShowHeader", "ScriptShowFooter", "ScriptHOnFirstPage",
                                "ScriptFOnFirstPage", "OutlineHFDefaultMargins", "NotesHFDefaultMargins"})
            prefs().PutBoolean(QLatin1String(key), random.bounded(2) == 1);
        // Stays within 1 to 999, since a first page of 0 would keep the dialog open.
        prefs().PutInteger(QStringLiteral("ScriptHFirstPage"), 1 + random.bounded(999));
        open();
        ok();
        // The measure is what the first OK stored, not the random input, as the dialog may lower a
        // size to make a text fit.
        const QStringList first = snapshot();
        open();
        ok();
        EXPECT_EQ(snapshot(), first) << round;
    }
}

TEST_F(HeaderFooterDialog, undoingEveryEditRestoresEachTextAndStyle)
{
    QRandomGenerator random(50);
    HFWindow& w = open();
    // Taken after the opening and before the first edit, in the order of the groups, which the
    // loop at the end relies on.
    std::vector<std::pair<QString, QString>> before;
    for (const HFWindow::Group& group : w.groups())
        before.emplace_back(group.field->Text(), group.field->getStyle());
    const QStringList items = {QStringLiteral("Title"), QStringLiteral("Page Number")};
    for (int step = 0; step < 12; ++step) {
        CanvasField* field = w.groups()[std::size_t(random.bounded(6))].field;
        if (field->textLength() > 2 && random.bounded(2) == 1) {
            // With more than two letters the range for the random end is never empty: seven
            // letters give an end from 1 to 6.
            field->setSelection(1, 1 + random.bounded(field->textLength() - 1), false);
            field->ToggleSelectionBold();
        } else {
            field->DeselectText();
            // The caret may stand before any letter or after the last, and an empty field leaves
            // just position 1.
            field->updateCharPos(1 + random.bounded(field->textLength() + 1), false);
            Q_EMIT field->MenuAction(items[random.bounded(2)]);
        }
    }
    // Undoes until the history is empty rather than twelve times, as a placeholder that does not
    // fit is refused and changes nothing.
    while (w.uMgr->HasUndo())
        w.EditUndo();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(w.groups()[i].field->Text().toStdString(), before[i].first.toStdString()) << i;
        // The style is compared as well, because a bold toggle that was not undone would leave the
        // text the same.
        EXPECT_EQ(w.groups()[i].field->getStyle(), before[i].second) << i;
    }
}
