/*
 * Watches the header and footer dialog while it commits, and probes the width checks behind its
 * rulers and its placeholders. A logging store takes the place of the preferences before the
 * dialog opens, so that the puts made by OK pass through it in order, and a hook can look at the
 * script field between two of them. The width tests compute the exact limit from the field's own
 * measurements and then try both sides of it.
 */
#include "PageSetupFixture.h"

#include "dialogs/headerfooter/FirstPageField.h"
#include "dialogs/headerfooter/HFWindow.h"
#include "editor/Ruler.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QCheckBox>
#include <QPushButton>

#include <cmath>
#include <functional>

namespace {

// The store that notes every name put into it, and lets a test look around just before a put.
class CommitLog : public PrefContainer
{
public:
    using PrefContainer::PrefContainer;

    void PutString(const QString& name, const QString& value) override
    {
        // The hook runs before the value is stored, so it sees the state that the earlier puts
        // have left.
        if (beforePut)
            beforePut(name);
        names << name;
        PrefContainer::PutString(name, value);
    }

    QStringList names;
    std::function<void(const QString&)> beforePut;
};

// The 25 keys in the order OK must write them: two margin switches, six sizes, six texts, six
// style strings, then five script settings. The margins themselves, such as ScriptHLM, are absent
// because the rulers store them.
const char* const commitOrder[] = {
    "OutlineHFDefaultMargins",
    "NotesHFDefaultMargins",
    "OutlineHFontSize",
    "OutlineFFontSize",
    "ScriptHFontSize",
    "ScriptFFontSize",
    "NotesHFontSize",
    "NotesFFontSize",
    "OutlineHeader",
    "OutlineFooter",
    "ScriptHeader",
    "ScriptFooter",
    "NotesHeader",
    "NotesFooter",
    "OutlineHProps",
    "OutlineFProps",
    "ScriptHProps",
    "ScriptFProps",
    "NotesHProps",
    "NotesFProps",
    "ScriptShowHeader",
    "ScriptShowFooter",
    "ScriptHOnFirstPage",
    "ScriptFOnFirstPage",
    "ScriptHFirstPage",
};

} // namespace

class HeaderFooterCommit : public PageSetupFixture
{
protected:
    void TearDown() override
    {
        // The dialog is released before the base fixture takes down what it was opened on.
        if (ImplicitInstance<HFWindow>::exists())
            ImplicitInstance<HFWindow>::release();
        PageSetupFixture::TearDown();
    }

    HFWindow& open()
    {
        PageSetupFixture::open(&DialogsHost::showHFWindow);
        return HFWindow::instance();
    }

    // Swaps in a logging store holding what the current one holds.
    static CommitLog& logStore()
    {
        PrefContainer& old = prefs();
        // The current values go to the file first, since the new store is filled by reading that
        // same file.
        old.Write();
        auto store = std::make_unique<CommitLog>(old.GetPrefFileName());
        store->Read();
        // The reference is taken before ownership moves to the application; it stays good for as
        // long as the application keeps this store.
        CommitLog& log = *store;
        App::instance().setPrefs(std::move(store));
        return log;
    }

    static double widthOf(CanvasField* field)
    {
        double sum = 0;
        for (int k = 1; k <= field->textLength(); ++k)
            sum += field->getStringWidth(k, false);
        return sum;
    }

    static double widthIn(const CanvasField& field, const QString& text, bool bold)
    {
        // Nothing is drawn, so a picture of one pixel is enough to measure with.
        Picture scratch(1, 1);
        Graphics& g = scratch.graphics();
        g.TextFont = field.TextFont;
        g.TextSize = field.TextSize;
        g.Bold = bold;
        return g.StringWidth(text);
    }
};

TEST_F(HeaderFooterCommit, okStoresTheKeysInOrderAndGivesTheScriptFieldTheStoredValuesBetween)
{
    // The store is swapped before the dialog opens, so the dialog never works with the old one.
    CommitLog& log = logStore();
    HFWindow& w = open();
    const QString accented =
        QStringLiteral("Brouillon ") + QChar(0xE9) + QChar(0x2014) + QStringLiteral("<Page>");
    w.ScriptHField->setTextAndStyle(accented, QStringLiteral("1|10000000000000110000.000.00¬"));
    // A ruler stores its margin as it moves; the commit only reads it back.
    prefs().PutInteger(QStringLiteral("ScriptFLM"), 77);
    const CanvasField& script = *window->scriptPage().ScriptField;
    QString headerAtKey20, headerAtKey21;
    int footerMarginAtKey21 = 0;
    // The hook tells when the script field is updated: the old header must still be there before
    // the 20th put, NotesFProps, and the new one before the 21st, ScriptShowHeader.
    log.beforePut = [&](const QString& name) {
        if (name == u"NotesFProps")
            headerAtKey20 = script.pageSettings().Header;
        if (name == u"ScriptShowHeader") {
            headerAtKey21 = script.pageSettings().Header;
            footerMarginAtKey21 = script.pageSettings().FLM;
        }
    };
    // Drops what the opening and the margin put above have logged, leaving the commit alone in the
    // list.
    log.names.clear();
    w.OKButton->click();
    settle();
    // The hook refers to local variables of this test, while the store lives on after it.
    log.beforePut = nullptr;

    QStringList expected;
    for (const char* key : commitOrder)
        expected << QLatin1String(key);
    EXPECT_EQ(log.names, expected);
    EXPECT_NE(headerAtKey20, accented);
    EXPECT_EQ(headerAtKey21, accented);
    EXPECT_EQ(footerMarginAtKey21, 77);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")), accented);
    EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(HeaderFooterCommit, theReferenceFieldTakesOnlyTheHeaderSwitchesWhileItShowsAScript)
{
    CanvasField& reference = *window->referencePanel().RefSceneField;
    FieldPageSettings& page = reference.pageSettings();
    // Both footer switches start on and the dialog turns its footer box off, so a footer setting
    // passed on by mistake would show.
    page.ShowFooter = true;
    page.FOnFirstPage = true;
    for (const bool scriptView : {false, true}) {
        window->referencePanel().RefScriptView = scriptView;
        // Set again on each pass, as the pass with RefScriptView on ends with the header off and
        // the first page at 3.
        page.ShowHeader = true;
        page.HFirstPage = 5;
        HFWindow& w = open();
        w.ScriptShowHCheckbox->setChecked(false);
        w.ScriptShowFCheckbox->setChecked(false);
        w.ScriptFirstPageField->setText(QStringLiteral("3"));
        w.OKButton->click();
        settle();
        EXPECT_EQ(page.ShowHeader, !scriptView) << scriptView;
        EXPECT_EQ(page.HFirstPage, scriptView ? 3 : 5) << scriptView;
        EXPECT_TRUE(page.ShowFooter);
        EXPECT_TRUE(page.FOnFirstPage);
    }
}

// A left-marker move is measured against the field's right margin and a right-marker move against its
// left margin, a margin of 0 standing for the padding; isRight plays no part.
TEST_F(HeaderFooterCommit, aMarkerMoveIsMeasuredAgainstTheOtherMarginWhateverIsRightSays)
{
    struct Case
    {
        bool isLeft, isRight;
        int leftMargin, rightMargin;
    };
    // The last two rows have a margin of 0 on the side measured against, which brings the padding
    // into play.
    const Case cases[] = {
        {true, false, 40, 60},  {true, true, 40, 60}, {false, true, 40, 60},
        {false, false, 40, 60}, {true, false, 40, 0}, {false, true, 0, 60},
    };
    HFWindow& w = open();
    CanvasField* field = w.ScriptHField;
    Ruler* ruler = w.ScriptHRuler;
    field->setTextAndStyle(QString(20, QLatin1Char('M')), QString());
    const int width = widthOf(field);
    for (const Case& c : cases) {
        const std::string row = std::to_string(c.isLeft) + std::to_string(c.isRight) +
                                std::to_string(c.leftMargin) + "/" + std::to_string(c.rightMargin);
        field->LeftMargin = c.leftMargin;
        field->RightMargin = c.rightMargin;
        // The other marker sits far from the margin the field holds: it must not count.
        ruler->LeftPos = 200;
        ruler->RightPos = ruler->rulerWidth - 200;
        const int other = c.isLeft ? (c.rightMargin > 0 ? c.rightMargin : field->Padding)
                                   : (c.leftMargin > 0 ? c.leftMargin : field->Padding);
        // The margin the move gives that leaves exactly the text's width: refused; one pixel less fits.
        const int tight = field->PageWidth - other - width;
        // A right margin is counted from the ruler's far end: on a ruler 612 wide, a margin of 100
        // puts the right marker at 512.
        const auto position = [&](int margin) { return c.isLeft ? margin : ruler->rulerWidth - margin; };
        EXPECT_TRUE(w.checkTabs(field, c.isLeft, c.isRight, position(tight - 1), 90)) << row;
        EXPECT_FALSE(w.checkTabs(field, c.isLeft, c.isRight, position(tight), 90)) << row;
        // The markers were set far from 90 above, so a 90 here shows that the refusal put the
        // marker back to the position passed in last.
        EXPECT_EQ(c.isLeft ? ruler->LeftPos : ruler->RightPos, 90) << row;
    }
}

TEST_F(HeaderFooterCommit, aPlaceholderIsMeasuredInTheTypingStyleAtTheCaret)
{
    HFWindow& w = open();
    CanvasField* field = w.NotesHField;
    field->updateFont(QStringLiteral("Arial"));
    const QString placeholder = QStringLiteral("<Creation Date>");
    for (const bool bold : {false, true}) {
        field->setTextAndStyle(QString(20, QLatin1Char('m')),
                               bold ? QStringLiteral("1|10000000000000110000.000.00¬") : QString());
        ASSERT_EQ(field->characterFields(20).bold, bold);
        field->DeselectText();
        // The text has 20 letters, so position 21 is the caret after the last one, where the
        // typing style follows that letter.
        field->updateCharPos(21, false);
        // Room for the placeholder set regular, not for it set bold.
        const double regular = widthIn(*field, placeholder, false);
        // The bold placeholder must be more than a pixel wider, or it would also fit the room
        // worked out next.
        ASSERT_GT(widthIn(*field, placeholder, true), regular + 1);
        // Rounding down and adding 1 leaves the regular text strictly less than the room: a sum of
        // 300.4 gives 301.
        const int room = static_cast<int>(std::floor(widthOf(field) + regular)) + 1;
        field->RightMargin = field->PageWidth - field->getLeftMargin() - room;
        boxes.clear();
        Q_EMIT field->MenuAction(QStringLiteral("Creation Date"));
        settle();
        EXPECT_EQ(field->Text().endsWith(placeholder), !bold) << bold;
        EXPECT_EQ(boxes.size(), bold ? 1 : 0) << bold;
    }
}
