/*
 * Decides whether text fits between a field's margins and what happens when it does not. MenuCall
 * measures a placeholder before inserting it, but for a style or size it measures the text as it
 * stands and lets reduceFont shrink it. checkTabs makes the same comparison with a margin that is
 * only proposed. The messages are queued through later, so the work that caused them is finished
 * before a box opens.
 */
#include "dialogs/headerfooter/HFWindow.h"

#include "app/MethodsMessages.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <cmath>

namespace {

struct Message
{
    const char* kind;
    const char* title;
    const char* message;
    const char* explanation;
};

// showMessage finds its entry by the first string, and a kind that is not listed here shows
// nothing.
const Message messages[] = {
    {"Insert", "Font Size Too Large.", "Not enough room to fit inserted text.",
     "Either reduce the current text or Font Size and try again."},
    {"Style", "Text Size Too Large.", "Not enough room to fit styled text.",
     "The Font Size has been reduced to fit the new style."},
    {"Size", "Font Size Too Large.", "Font size too large.",
     "The chosen Font Size is too large and has been reduced to a smaller size."},
    {"Ruler", "Text Size Too Large.", "Not enough room to fit text.",
     "Either reduce the current text or Font Size or choose a new position."},
};

bool isStyleCommand(const QString& text)
{
    return text == u"Bold" || text == u"Italic" || text == u"Underline" || text == u"Strikeout";
}

} // namespace

QString HFWindow::tokenFor(const QString& item)
{
    static const std::pair<QString, QString> tokens[] = {
        {QStringLiteral("Title"), QStringLiteral("<Title>")},
        {QStringLiteral("Author"), QStringLiteral("<Author>")},
        {QStringLiteral("Creation Date"), QStringLiteral("<Creation Date>")},
        {QStringLiteral("Current Date"), QStringLiteral("<Current Date>")},
        {QStringLiteral("Copyright Info"), QStringLiteral("<Copyright>")},
        {QChar(0xA9) + QStringLiteral(" Symbol"), QString(QChar(0xA9))},
        {QStringLiteral("Page Number"), QStringLiteral("<Page>")},
        {QStringLiteral("Page X of Y"), QStringLiteral("<Page X of Y>")},
    };
    for (const auto& token : tokens)
        if (token.first == item)
            return token.second;
    return QString();
}

QString HFWindow::insertMenuEntry()
{
    return QStringLiteral("Insert>Title:Author:Creation Date:Current Date:Copyright Info:") + QChar(0xA9) +
           QStringLiteral(" Symbol:Page Number:Page X of Y");
}

double HFWindow::textWidth(CanvasField* field, bool skipSelection)
{
    // Letters count from 1 and both ends of the selection are left out: a start of 3 with a length
    // of 2 skips letters 3 and 4. Without a selection the whole text is summed, whatever
    // skipSelection says.
    const bool skipping = skipSelection && field->SelLength > 0;
    const int selFirst = field->originalselstart;
    const int selLast = selFirst + field->SelLength - 1;
    double sum = 0;
    for (int k = 1; k <= field->textLength(); ++k)
        if (!skipping || k < selFirst || k > selLast)
            sum += field->getStringWidth(k, false);
    return sum;
}

// The text as it would go in at the caret: in the typing style, so a placeholder after bold text is
// measured bold.
double HFWindow::measure(CanvasField* field, const QString& text)
{
    if (text.isEmpty())
        return 0;
    // The picture is never shown; it only supplies a Graphics to measure with.
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextFont = field->TextFont;
    g.TextSize = field->TextSize;
    g.Bold = field->SelBold;
    g.Italic = field->SelItalic;
    g.Underline = field->SelUnderline;
    return g.StringWidth(text);
}

bool HFWindow::checkWidth(CanvasField* field, const QString& text, bool skipSelection)
{
    const double room = field->PageWidth - (field->getLeftMargin() + field->getRightMargin());
    // The comparison is strict: on a page 612 wide with two margins of 72 the room is 468, so text
    // 467 wide fits and text 468 wide does not.
    return textWidth(field, skipSelection) + measure(field, text) < room;
}

// Never yields: a box or a close arriving in between would find the dialog half-way.
void HFWindow::reduceFont(CanvasField* field)
{
    // The size falls by one before each check, so callers test the width first and call this only
    // when the text is too wide. From 12 it tries 11, 10 and so on down to 1, where it stops even
    // if the text still does not fit. The step count ends the loop even if setSize leaves the size
    // unchanged.
    const int steps = field->TextSize;
    for (int step = 0; step < steps && field->TextSize > 1; ++step) {
        field->setSize(field->TextSize - 1);
        if (checkWidth(field, QString(), false))
            return;
    }
}

void HFWindow::showMessage(const QString& kind)
{
    for (const Message& entry : messages) {
        if (kind != QLatin1String(entry.kind))
            continue;
        const Message shown = entry;
        later([this, shown] {
            Methods::showMsgBox(QString::fromUtf8(shown.title), QString::fromUtf8(shown.message),
                                QString::fromUtf8(shown.explanation), 0, QStringLiteral("&OK"), this, false);
        });
        return;
    }
}

void HFWindow::MenuCall(CanvasField* field, const QString& text)
{
    if (const QString token = tokenFor(text); !token.isEmpty()) {
        // A placeholder goes in whole or not at all: half a tag would swallow the rest of the band.
        const int kept = field->textLength() - (field->TextSelected ? field->SelLength : 0);
        // Selected letters will be replaced, so they do not count: with a limit of 150, 148
        // letters and 4 of them selected, "<Page>" makes 144 + 6 = 150 and goes in. A limit of
        // zero or less means no limit.
        const bool withinLimit =
            field->options().Limit <= 0 || kept + int(token.size()) <= field->options().Limit;
        if (withinLimit && checkWidth(field, token, field->TextSelected))
            field->Insert(token, QString(), true);
        else
            showMessage(QStringLiteral("Insert"));
        return;
    }
    const bool style = isStyleCommand(text);
    // A size item is known by a 1 or a 2 in its text, such as "12"; other text that is not a style
    // leaves here unmeasured.
    if (!style && !text.contains(QLatin1Char('1')) && !text.contains(QLatin1Char('2')))
        return;
    if (checkWidth(field, QString(), false))
        return;
    reduceFont(field);
    showMessage(style ? QStringLiteral("Style") : QStringLiteral("Size"));
}

bool HFWindow::checkTabs(CanvasField* field, bool isLeft, bool /*isRight*/, int newPos, int oldPos)
{
    Ruler* ruler = field->myRuler();
    const int rulerWidth = ruler ? ruler->rulerWidth : field->PageWidth;
    // The moved marker supplies one margin and the field the other. With a ruler and page 612
    // wide, a right marker at 500 and a left margin of 72 give 112 + 72 = 184, leaving 428 for the
    // text.
    const int margins =
        isLeft ? newPos + field->getRightMargin() : rulerWidth - newPos + field->getLeftMargin();
    if (textWidth(field, false) < field->PageWidth - margins)
        return true;
    if (ruler) {
        (isLeft ? ruler->LeftPos : ruler->RightPos) = oldPos;
        ruler->renderRuler();
    }
    return false;
}
