/*
 * Checks the zoom, the rulers and the element menu shared by the script and the title page. A zoom
 * may come from the zoom box, from the stored preference or from one of the two fields, and each
 * test follows it from its source to the others. The preference holds either a percentage or the
 * words "Page Width", which are worked out anew from the field's width. Choosing "Page Width" in
 * the box is finished by a deferred action, so that test runs the timer's handler itself.
 */
#include "ScriptViewFixture.h"

#include "editor/Ruler.h"
#include "platform/NumberText.h"
#include "support/StoredFormat.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class Zoom : public ScriptViewFixture
{
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        // Fixes the resolution at one pixel per point, so that the expected percentages and inches
        // do not depend on the screen.
        CanvasFieldGlobals::screenDPI = 72;
        page = window->titlePagePanel().TPField;
        // Opened just once, since the base fixture may already have done it.
        if (!page->isOpen())
            page->Event_Open();
        page->PageView = true;
        window->TabsPanel->setCurrentIndex(1);
        window->commandSurface().ZoomMenu->setEnabled(true);
    }

    // Types the text into the zoom box and presses Return.
    void typeZoom(const QString& text)
    {
        window->commandSurface().ZoomMenu->setCurrentText(text);
        // Character 13 is Return. The handler answers true when it has used the key up.
        EXPECT_TRUE(window->commandSurface().ZoomMenu_KeyDown(QString(QChar(13))));
    }

    // A row of the element box chosen, as its list reports a writer's choice.
    void chooseElement(int row)
    {
        window->ElementMenu->setCurrentIndex(row);
        // Setting the index in code does not emit activated, which Qt keeps for a choice made by
        // the user. The signal is therefore sent by hand.
        Q_EMIT window->ElementMenu->activated(row);
    }

    CanvasField* page = nullptr;
};

} // namespace

// The filter gets the text, the selection and the key as plain values, so it is tested without a
// zoom box. It judges the text as it would be after the key: in "100%" with two characters
// selected from position 2, "%" replaces "0%" and leaves "10%".
TEST_F(Zoom, theKeyFilterKeepsTheTextAPercentage)
{
    struct Case
    {
        const char* text;
        int selStart;
        int selLength;
        QChar key;
        bool refused;
    };
    const Case cases[] = {
        {"100", 3, 0, u'5', true},     // a fourth digit
        {"100", 3, 0, u'%', false},    // "%" at the end
        {"10", 1, 0, u'%', true},      // "%" not at the end
        {"", 0, 0, u'%', true},        // "%" alone
        {"10%", 3, 0, u'%', true},     // a second "%"
        {"10%", 3, 0, u'5', true},     // a digit after the "%"
        {"10", 2, 0, u'a', true},      // a letter
        {"10", 2, 0, u'5', false},     // a digit
        {"10", 2, 0, QChar(8), false}, // Backspace
        {"100", 0, 3, u'5', false},    // the whole text selected: a digit replaces it
        {"100", 0, 3, u'%', true},     // ... but "%" does not
        {"100%", 2, 2, u'%', false},   // a selection to the end holding the "%"
        {"100%", 1, 1, u'7', false},   // a digit inside the number
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandSurface::zoomKeyRefused(QLatin1String(c.text), c.selStart, c.selLength, c.key),
                  c.refused)
            << c.text << " at " << c.selStart << "+" << c.selLength << " key " << int(c.key.unicode());
}

TEST_F(Zoom, returnAppliesTheTypedZoomWithinItsLimits)
{
    // Set so that the check below can show that a typed zoom clears it.
    Methods::fileZoom = QStringLiteral("Page Width");
    typeZoom(QStringLiteral("250"));
    EXPECT_FLOAT_EQ(script->Zoom, 2.5F);
    EXPECT_FLOAT_EQ(page->Zoom, 2.5F);
    // The box adds the percent sign that was not typed, and 250 becomes the factor 2.5 in both
    // fields.
    EXPECT_EQ(window->commandSurface().ZoomMenu->currentText(), "250%");
    EXPECT_EQ(prefs().GetString(QStringLiteral("Zoom")), "250%");
    EXPECT_EQ(window->commandSurface().lastZoom, "250%");
    EXPECT_TRUE(Methods::fileZoom.isEmpty());
    EXPECT_FALSE(Methods::ProjectModified);

    // Values outside 25 to 300 are moved to the nearer limit instead of being refused.
    typeZoom(QStringLiteral("500"));
    EXPECT_EQ(window->commandSurface().ZoomMenu->currentText(), "300%");
    typeZoom(QStringLiteral("10"));
    EXPECT_EQ(window->commandSurface().ZoomMenu->currentText(), "25%");
}

TEST_F(Zoom, pageWidthFitsTheFieldAndFollowsItsWidth)
{
    script->PageWidth = 612;
    script->options().BorderOffset = 10;
    script->resize(600, script->height());
    prefs().PutString(QStringLiteral("Zoom"), QStringLiteral("Page Width"));
    window->scriptPage().updateZoom(true, false);
    EXPECT_EQ(window->commandSurface().lastZoom, "94%");
    EXPECT_EQ(window->commandSurface().ZoomMenu->currentText(), "94%");
    EXPECT_FLOAT_EQ(script->Zoom, 0.94F);
    // The words stay in the preference while the box shows the number. This is what allows the
    // next resize to work out a new percentage, here from 94 to 109.
    EXPECT_EQ(prefs().GetString(QStringLiteral("Zoom")), "Page Width");
    EXPECT_FALSE(Methods::ProjectModified);

    // A resize refits the page width ...
    script->resize(700, script->height());
    window->scriptPage().updateZoom(false, false);
    EXPECT_EQ(window->commandSurface().lastZoom, "109%");
    // ... and leaves a percentage alone.
    prefs().PutString(QStringLiteral("Zoom"), QStringLiteral("125%"));
    window->scriptPage().updateZoom(true, false);
    EXPECT_FLOAT_EQ(script->Zoom, 1.25F);
    script->resize(500, script->height());
    window->scriptPage().updateZoom(false, false);
    EXPECT_FLOAT_EQ(script->Zoom, 1.25F);
    EXPECT_EQ(window->commandSurface().ZoomMenu->currentText(), "125%");
}

TEST_F(Zoom, choosingPageWidthStoresItAndShowsThePercentageLater)
{
    script->PageWidth = 612;
    script->options().BorderOffset = 10;
    script->resize(600, script->height());
    // Index 4 is the "Page Width" row of the zoom box.
    window->commandSurface().ZoomMenu->setCurrentIndex(4);
    window->commandSurface().ZoomMenu_Change();
    EXPECT_EQ(prefs().GetString(QStringLiteral("Zoom")), "Page Width");
    // Choosing the page width marks the project as modified, which a zoom typed as a number does
    // not.
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(window->deferredActions().GlitchAction, "Zoom");
    // Calls the timer's handler directly instead of waiting. The box shows the percentage after
    // this step.
    window->GlitchTimer_Action();
    EXPECT_EQ(window->commandSurface().ZoomMenu->currentText(), "94%");
}

// Goes both ways, first from the script to the title page and then back, with the field's own
// signal as the trigger.
TEST_F(Zoom, aKeyboardZoomIsHandedOver)
{
    script->setZoom(0.75F);
    Q_EMIT script->UpdateField(QStringLiteral("Zoom"));
    EXPECT_FLOAT_EQ(page->Zoom, 0.75F);
    EXPECT_EQ(window->commandSurface().ZoomMenu->currentText(), "75%");
    EXPECT_EQ(prefs().GetString(QStringLiteral("Zoom")), "75%");

    page->setZoom(1.25F);
    Q_EMIT page->UpdateField(QStringLiteral("Zoom"));
    EXPECT_FLOAT_EQ(script->Zoom, 1.25F);
    EXPECT_EQ(window->commandSurface().lastZoom, "125%");
}

TEST_F(Zoom, rulersToggledTwiceComeBackAsTheyWere)
{
    const bool shownBefore = prefs().GetBoolean(QStringLiteral("ShowRuler"));
    const QRect scriptFrame = script->geometry();
    const QRect pageFrame = page->geometry();
    window->scriptPage().ToggleRuler();
    EXPECT_EQ(window->scriptPage().ScriptRuler->height(), 0);
    // The ruler is 16 pixels high. When it goes, the field's top edge moves up by that much and
    // the bottom edge stays.
    EXPECT_EQ(script->geometry(), scriptFrame.adjusted(0, -16, 0, 0));
    EXPECT_EQ(page->geometry(), pageFrame.adjusted(0, -16, 0, 0));
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("ShowRuler")));
    window->scriptPage().ToggleRuler();
    EXPECT_EQ(window->scriptPage().ScriptRuler->height(), 16);
    EXPECT_EQ(window->titlePagePanel().TPRuler->height(), 16);
    EXPECT_EQ(script->geometry(), scriptFrame);
    EXPECT_EQ(page->geometry(), pageFrame);
    EXPECT_EQ(prefs().GetBoolean(QStringLiteral("ShowRuler")), shownBefore);
}

TEST_F(Zoom, rulerMarkersSetIndentsInInches)
{
    makeSteps({{"Bob runs.", 2}}, 0);
    page->setLM(0.5F);
    page->setRM(0.5F);
    // At 72 points an inch this is a page of 8.5 inches.
    window->scriptPage().ScriptRuler->rulerWidth = 612;
    window->titlePagePanel().TPRuler->rulerWidth = 612;
    // A left marker at 108 gives 108 / 72 = 1.50 inches. The right indent counts from the right
    // edge, so 540 gives (612 - 540) / 72 = 1.00.
    Q_EMIT window->scriptPage().ScriptRuler->MovedLeftTab(108, 0);
    Q_EMIT window->scriptPage().ScriptRuler->MovedRightTab(540, 0);
    // The first number is the one that counts. Taking 36 would give 0.50 here, and taking 500 in
    // the next call would give 1.56, where both have to end at zero.
    Q_EMIT window->titlePagePanel().TPRuler->MovedLeftTab(0, 36);
    Q_EMIT window->titlePagePanel().TPRuler->MovedRightTab(612, 500);
    QStringList indents;
    for (const CanvasField* field : {script, page})
        indents << QStringLiteral("%1 %2 %3")
                       .arg(field->objectName())
                       .arg(NumberText::val(field->SelLM), 0, 'f', 2)
                       .arg(NumberText::val(field->SelRM), 0, 'f', 2);
    EXPECT_EQ(indents, QStringList({"ScriptField 1.50 1.00", "TPField 0.00 0.00"}));
}

TEST_F(Zoom, theElementMenuSetsTheScriptsElementOnly)
{
    makeSteps({{"Bob runs.", 2}}, 0);
    // With this value the script is not the active field, so the choice must leave its record at
    // element 2. With 3, further down, the choice reaches the script.
    window->ActiveField = 1;
    chooseElement(5);
    EXPECT_EQ(storedFormat(script->wholeRecord(1)).element, 2);
    window->ActiveField = 3;
    script->updateCharPos(3, false);
    chooseElement(1);
    EXPECT_EQ(script->formatting().elements().getCurrentElement(), 1);
    // A single entry, so the earlier choice, which changed nothing, recorded none.
    EXPECT_EQ(undoNames(), QStringList{"Element Change"});
    // The caret's element moves the menu without applying it again.
    makeSteps({{"JOHN", 3}}, 0);
    Q_EMIT script->SelChange();
    EXPECT_EQ(window->ElementMenu->currentIndex(), 3);
    EXPECT_TRUE(undoNames().isEmpty());
}
