#include "SampleProjectSession.h"

#include "dialogs/find/FindWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"

#include <QPushButton>
#include <QRadioButton>

// Every character of a replacement takes one style, in the full script and step by step, at a paragraph's
// start and inside one: Replace All its occurrence's, Replace the typing style where the occurrence stands.
namespace {

const QString typed = QStringLiteral("Qz marks the qz spot.");
const QString replaced = QStringLiteral("Lamp marks the lamp spot.");

// Each character's style in letters: B bold, I italic, U underlined, - plain.
QStringList stylesOf(const CanvasField& field, int from, int length)
{
    QStringList styles;
    for (int p = from; p < from + length; ++p) {
        const charProps& c = field.wholeRecord(p);
        QString style;
        if (c.bold)
            style += u'B';
        if (c.italic)
            style += u'I';
        if (c.underline)
            style += u'U';
        styles << (style.isEmpty() ? QStringLiteral("-") : style);
    }
    return styles;
}

// The replaced paragraph's styles: the first occurrence was bold and underlined, the second italic.
// Replace All gives each replacement its occurrence's style. Replace types the replacement over the found
// word in the typing style, which a selection at a line's start takes from its first character and one
// inside a line from the character before it, here a plain space.
QStringList expectedStyles(bool all)
{
    QStringList styles(replaced.size(), QStringLiteral("-"));
    for (int k = 0; k < 4; ++k) {
        styles[k] = QStringLiteral("BU");
        styles[15 + k] = all ? QStringLiteral("I") : QStringLiteral("-");
    }
    return styles;
}

class ReplacementStyleSession : public SampleProjectSession
{
protected:
    // A paragraph typed at the script's end, its first word bold and underlined and its fourth italic.
    void typeStyledParagraph()
    {
        CanvasField& field = scriptField();
        clickToEnd(field);
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_Return);
        type(typed);
        press(Qt::Key_Home);
        select(2);
        press(Qt::Key_B, Qt::ControlModifier);
        press(Qt::Key_U, Qt::ControlModifier);
        press(Qt::Key_Home);
        for (int k = 0; k < 13; ++k)
            press(Qt::Key_Right);
        select(2);
        press(Qt::Key_I, Qt::ControlModifier);
        settle();
    }

    // Find & Replace searched from the start: Replace All, or Find and then Replace at each copy.
    void replace(bool all)
    {
        ASSERT_TRUE(choose(QStringLiteral("EditFind")));
        FindWindow& find = FindWindow::instance();
        ASSERT_TRUE(waitUntil([&find] { return find.isActiveWindow(); }));
        typeOver(*find.FindField, QStringLiteral("qz"));
        typeOver(*find.ReplaceField, QStringLiteral("lamp"));
        click(*find.StartRadioButton);
        if (all) {
            answerMessage(QStringLiteral("Replace All Complete."));
            click(*find.ReplaceAllButton);
        } else {
            click(*find.FindButton);
            settle();
            click(*find.ReplaceButton);
            settle();
            answerMessage(QStringLiteral("Search Complete."));
            click(*find.ReplaceButton);
        }
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        settle();
        find.close();
        settle();
    }

    // The last replaced paragraph's styles, a failure when the script does not hold it.
    QStringList replacedStyles()
    {
        const CanvasField& field = scriptField();
        const qsizetype at = field.Text().lastIndexOf(replaced);
        EXPECT_GE(at, 0) << field.Text().right(200).toStdString();
        return at < 0 ? QStringList() : stylesOf(field, static_cast<int>(at) + 1, replaced.size());
    }

private:
    void select(int characters)
    {
        for (int k = 0; k < characters; ++k)
            press(Qt::Key_Right, Qt::ShiftModifier);
    }
};

} // namespace

WRITER_SCENARIO_OF(ReplacementStyleSession, ReplacementStyle, replaceAndReplaceAllGiveTheOccurrencesStyle)
{
    openSample(OutlinePages::script);
    for (const bool fullScript : {false, true}) {
        chooseView(fullScript);
        for (const bool all : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2")
                    .arg(fullScript ? u"full script" : u"step by step", all ? u"Replace All" : u"Replace")
                    .toStdString());
            typeStyledParagraph();
            replace(all);
            EXPECT_EQ(replacedStyles(), expectedStyles(all));
        }
    }
}
