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

int marginOrPadding(int margin, const CanvasField& field)
{
    return margin > 0 ? margin : field.Padding;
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

int HFWindow::textWidth(CanvasField* field, bool omitSelected)
{
    const int selFirst = omitSelected && field->TextSelected ? field->SelStart : 0;
    const int selLast = selFirst > 0 ? selFirst + field->SelLength - 1 : -1;
    int sum = 0;
    for (int k = 1; k <= field->textLength(); ++k)
        if (k < selFirst || k > selLast)
            sum += field->getStringWidth(k, false);
    return sum;
}

double HFWindow::measure(CanvasField* field, const QString& text)
{
    if (text.isEmpty())
        return 0;
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextFont = field->TextFont;
    g.TextSize = field->TextSize;
    return g.StringWidth(text);
}

bool HFWindow::checkWidth(CanvasField* field, const QString& text, bool omitSelected)
{
    const double room = field->PageWidth - field->LeftMargin - field->RightMargin;
    return textWidth(field, omitSelected) + measure(field, text) < room;
}

// Never yields: a box or a close arriving in between would find the dialog half-way.
void HFWindow::reduceFont(CanvasField* field)
{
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
        const bool withinLimit = field->Limit <= 0 || kept + int(token.size()) <= field->Limit;
        if (withinLimit && checkWidth(field, token, field->TextSelected))
            field->Insert(token, QString(), true);
        else
            showMessage(QStringLiteral("Insert"));
        return;
    }
    const bool style = isStyleCommand(text);
    if (!style && !text.contains(QLatin1Char('1')) && !text.contains(QLatin1Char('2')))
        return;
    if (checkWidth(field, QString(), false))
        return;
    reduceFont(field);
    showMessage(style ? QStringLiteral("Style") : QStringLiteral("Size"));
}

bool HFWindow::checkTabs(CanvasField* field, bool left, int newPos, int oldPos)
{
    Ruler* ruler = field->myRuler;
    const int rulerWidth = ruler ? ruler->rulerWidth : field->PageWidth;
    const int margins = left ? newPos + marginOrPadding(field->RightMargin, *field)
                             : rulerWidth - newPos + marginOrPadding(field->LeftMargin, *field);
    if (textWidth(field, false) < field->PageWidth - margins)
        return true;
    if (ruler) {
        (left ? ruler->LeftPos : ruler->RightPos) = oldPos;
        ruler->renderRuler();
    }
    return false;
}
