/*
 * Shows one card enlarged over the whole canvas, with its text wrapped, scrolled by lines and,
 * outside scene mode, switchable between content, script and notes. Header and text area are
 * separate pictures joined in maxPic, which paintEvent shows. Text passes through wrapText, which
 * finds the line starts, and renderText, which draws from the scrollbar's line on and sets the
 * scroll range from the lines that fitted. The grid shares the scrollbar, so its settings are
 * saved when the enlarged picture is made and put back by resetScrollbar.
 */
#include "controls/DragCanvas.h"

#include "app/App.h"
#include "app/MethodsSounds.h"
#include "app/PrefContainer.h"
#include "app/ProjectPictures.h"
#include "app/UtilityModule.h"
#include "controls/CardColors.h"
#include "controls/CardForm.h"
#include "controls/TextWrap.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QPoint>

namespace {

constexpr int maxHeaderHeight = 40;
// The header's icons and restore box sit in slots this wide, from the right edge leftwards.
constexpr int iconSlot = 30;
constexpr int iconTop = 8;
constexpr QChar carriageReturn(13);

enum StepColumn
{
    contentColumn = 3,
    scriptColumn = 6,
    styleColumn = 7,
    notesColumn = 8,
};

bool preference(const char* name)
{
    return App::instance().prefs().GetBoolean(QLatin1String(name));
}

} // namespace

void DragCanvas::maximizeCard()
{
    withTrail("DragCanvas.maximizeCard", [&] {
        if (maximized || animating || currentIndex < 0 || currentIndex >= int(mPics.size()))
            return;
        // Set before the animation starts, as the header, the views and the hit test take the
        // enlarged card from hitCard.
        hitCard = mPics[size_t(currentIndex)];
        animateCard();
    });
}

// A plain press sets hitCard too, so the answer alone doesn't show that a card is enlarged.
int DragCanvas::getMaximizedIndex() const
{
    return withTrail("DragCanvas.getMaximizedIndex", [&] { return hitCard ? hitCard->index : currentIndex; });
}

// With cards at 0 to 4, the enlarged copy at 5 and a help tag at 6, positions 0 to 4 are accepted
// and 5 and 6 refused.
bool DragCanvas::isGridPosition(int position) const
{
    if (position < 0 || position >= int(mPics.size()) || mPics[size_t(position)]->hTag)
        return false;
    const auto& card = mPics[size_t(position)];
    if (!maximized && !animating)
        return card != dragCard;
    // The enlarged (or moving) copy is the last entry that is not a help tag.
    for (auto later = mPics.rbegin(); later != mPics.rend(); ++later)
        if (!(*later)->hTag)
            return *later != card;
    return false;
}

// The argument means two things. In scene mode it is a grid position whose card becomes the
// enlarged one; otherwise it picks content (0), script (1) or notes (any other number, stored as
// 2). Without an enlarged card nothing happens.
void DragCanvas::setView(int view)
{
    withTrail("DragCanvas.setView", [&] {
        if (!maximized || !hitCard)
            return;
        if (SceneMode) {
            if (!isGridPosition(view))
                return;
            hitCard = mPics[size_t(view)];
            maxhTitle = hitCard->title;
            maxhColor = hitCard->headerColor;
            text = hitCard->content;
            // Scenes are shown as view 1, so they take that view's font and its rule for the line
            // above the top edge.
            view = 1;
        } else {
            view = view == 0 || view == 1 ? view : 2;
            const int column = view == 0 ? contentColumn : view == 1 ? scriptColumn : notesColumn;
            const auto cell = [this](int c) {
                return UtilityModule::convertText(host ? host->stepCell(hitCard->index, c) : QString());
            };
            text = cell(column);
            if (view == 1)
                text = CardForm::parseScript(text, CardForm::marksFromStyle(text, cell(styleColumn)));
        }
        // The order matters from here on. viewIndex decides the header's icons and the font, the
        // scroll position decides the first line drawn, and the text area and width table have to
        // carry the new font before wrapText measures with them.
        viewIndex = view;
        setScrollbar(1, false);
        createMaxHeader();
        maxContentPic = contentPicture(width(), height() - maxHeaderPic->Height(), viewFont());
        createFontArrays();
        wrapText();
        renderText();
        if (!maxPic)
            maxPic = std::make_unique<Picture>(std::max(width(), 1), std::max(height(), 1));
        composeMaxPic();
        update();
        if (myScrollbar) {
            const FlagGuard quiet(noRender, true);
            myScrollbar->setMinimum(1);
            myScrollbar->setPageStep(linesperCard * 5);
        }
    });
}

QString DragCanvas::viewFont() const
{
    // View 0 keeps TextFont; the other views use the host's font for the field, unless there is no
    // host or the name is empty.
    const QString font = viewIndex != 0 && host ? host->fieldFont(viewIndex) : QString();
    return font.isEmpty() ? TextFont : font;
}

std::unique_ptr<Picture> DragCanvas::contentPicture(int width, int height, const QString& font) const
{
    auto picture = std::make_unique<Picture>(std::max(width, 1), std::max(height, 1));
    Graphics& g = picture->graphics();
    g.ForeColor = Qt::black;
    g.TextFont = font;
    g.TextSize = TextSize;
    return picture;
}

void DragCanvas::composeMaxPic()
{
    const int w = maxPic->Width();
    const int h = maxPic->Height();
    const int headerHeight = maxHeaderPic->Height();
    Graphics& g = maxPic->graphics();
    g.DrawPicture(*maxHeaderPic, 0, 0);
    g.DrawPicture(*maxContentPic, 0, headerHeight);
    g.ForeColor = Qt::black;
    g.PenWidth = g.PenHeight = 1;
    g.DrawRect(0, 0, w, h);
    g.DrawRect(0, 0, w, headerHeight + 1);
}

// The header takes its title and colour from maxhTitle and maxhColor, not from pic, so these have
// to be set before the call.
void DragCanvas::createMaxPic(const DragPic& pic)
{
    withTrail("DragCanvas.createMaxPic", [&] {
        {
            // Range and value changes make the scrollbar emit signals, so noRender covers the
            // whole build. The inner block ends before drawPic, which therefore runs without this
            // guard.
            const FlagGuard quiet(noRender, true);
            const int w = std::max(width(), 1);
            const int h = std::max(height(), 1);
            maxPic = std::make_unique<Picture>(w, h);
            createMaxHeader();
            maxContentPic = contentPicture(w, h - maxHeaderHeight, TextFont);
            if (myScrollbar) {
                // These are the grid's values. A second call without resetScrollbar in between
                // would save the enlarged card's range over them.
                oldScrollValue = myScrollbar->value();
                oldScrollMax = myScrollbar->maximum();
                oldScrollPageStep = myScrollbar->pageStep();
                oldScrollLineStep = myScrollbar->singleStep();
                myScrollbar->setMaximum(1);
                myScrollbar->setMinimum(1);
                myScrollbar->setValue(1);
            }
            text = pic.content;
            wrapText();
            renderText();
            composeMaxPic();
            if (myScrollbar) {
                // One line short of what the next rendering sets; a text that fits keeps the range at
                // line 1 (Qt would move the start down to an end below it).
                myScrollbar->setMaximum(std::max(lines - linesperCard, 1));
                myScrollbar->setPageStep(linesperCard * 5);
                myScrollbar->setSingleStep(1);
            }
        }
        drawPic();
    });
}

void DragCanvas::createMaxHeader()
{
    withTrail("DragCanvas.createMaxHeader", [&] {
        const int w = std::max(width(), 1);
        hasNotesIcon = hasScriptIcon = hasOutlineIcon = false;
        maxHeaderPic = std::make_unique<Picture>(w, maxHeaderHeight);
        Graphics& g = maxHeaderPic->graphics();
        if (showPVColor) {
            g.ForeColor = maxhColor;
            g.FillRect(1, 1, w, maxHeaderHeight);
        } else {
            const HeaderColors& colors = SceneMode ? sceneHeader : stepHeader;
            drawGradient(g, 0, maxHeaderHeight, colors.top, colors.bottom, colors.line);
        }
        // Each icon moves left by one slot. In a canvas 600 wide the restore box's slot starts at
        // 570; in the notes view a filled script cell puts the script icon at 540 and the outline
        // icon at 510. An icon that isn't wanted takes no slot.
        int left = w - iconSlot;
        if (!SceneMode && hitCard) {
            const auto cellFilled = [this](int column) {
                return host && !host->stepCell(hitCard->index, column).isEmpty();
            };
            const auto place = [&](const char* name, bool& shown, int& x) {
                left -= iconSlot;
                x = left;
                shown = true;
                const QImage icon =
                    ProjectPictures::named(QLatin1String(showPVColor ? "cb" : "c") + QLatin1String(name));
                if (!icon.isNull())
                    g.drawImage(icon, x, iconTop);
            };
            if (cellFilled(notesColumn) && viewIndex != 2)
                place("notes", hasNotesIcon, notesX);
            if (cellFilled(scriptColumn) && viewIndex != 1)
                place("script", hasScriptIcon, scriptX);
            if (viewIndex != 0)
                place("outline", hasOutlineIcon, outlineX);
        }
        const bool anyIcon = hasNotesIcon || hasScriptIcon || hasOutlineIcon;
        g.ForeColor = showPVColor ? QColor(Qt::black) : QColor(Qt::white);
        g.FillRect(w - iconSlot, anyIcon ? 30 : 25, 18, 4);
        g.TextFont = TextFont;
        g.TextSize = TextSize;
        g.Bold = true;
        // Ends the title before the leftmost icon: with left at 510 it may be 475 wide.
        const QString title = TextWrap::truncate(maxhTitle, g, left - 35);
        drawMaxTitle(g, title, int(maxHeaderHeight / 2 + g.TextAscent() / 2));
    });
}

// White over a one-pixel halo on the blend, black on a header of the step's own colour. Unless the
// system font is asked for, the step's number (up to its first ".") is set in the display font.
void DragCanvas::drawMaxTitle(Graphics& g, const QString& title, int baseline)
{
    const bool systemFont = preference("UseDefaultSystemFont");
    const QColor halo = !systemFont ? QColor(Qt::black)
                        : SceneMode ? QColor(55, 19, 99)
                                    : QColor(14, 48, 158);
    const auto draw = [&](const QString& part, int x) {
        if (showPVColor) {
            g.ForeColor = Qt::black;
        } else {
            g.ForeColor = halo;
            for (const QPoint offset : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
                g.DrawString(part, x + offset.x(), baseline + offset.y());
            g.ForeColor = Qt::white;
        }
        g.DrawString(part, x, baseline);
    };
    const bool split =
        !systemFont && (!SceneMode || preference("sceneNumberLeft") || preference("sceneNumberRight"));
    const int dot = split ? int(title.indexOf(QLatin1Char('.'))) : -1;
    if (dot < 0) {
        draw(title, cardPadding);
        return;
    }
    const QString number = title.left(dot + 1);
    g.TextFont = Methods::DisplayTextFont;
    draw(number, cardPadding);
    const int rest = int(cardPadding + g.StringWidth(number));
    g.TextFont = TextFont;
    draw(title.mid(dot + 1), rest);
}

void DragCanvas::resetScrollbar()
{
    withTrail("DragCanvas.resetScrollbar", [&] {
        const FlagGuard quiet(noRender, true);
        if (!myScrollbar)
            return;
        // The grid's range starts at 0 again; the enlarged card's lines started at 1.
        myScrollbar->setMinimum(0);
        // The range comes before the value, since Qt clamps a value to the present range: with the
        // maximum still at 19, a saved 250 would end as 19.
        myScrollbar->setMaximum(oldScrollMax);
        myScrollbar->setValue(oldScrollValue);
        myScrollbar->setPageStep(oldScrollPageStep);
        myScrollbar->setSingleStep(oldScrollLineStep);
    });
}

// The place in the text is noted as a character, not a line number, because a new width moves the
// line starts. firstScrollChar therefore has to be read from the old nLines before wrapText
// replaces them. The grid's cards are laid out as well, so their places follow the new size.
void DragCanvas::resizeMaximized()
{
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    maxPic = std::make_unique<Picture>(w, h);
    createMaxHeader();
    Graphics& g = maxPic->graphics();
    g.DrawPicture(*maxHeaderPic, 0, 0);
    g.ForeColor = Qt::black;
    g.DrawRect(0, 0, w, maxHeaderPic->Height() + 1);
    if (myScrollbar) {
        const int line = myScrollbar->value();
        if (line >= 0 && line < int(nLines.size()))
            firstScrollChar = nLines[size_t(line)];
    }
    wrapText();
    scrollCheck();
    scrollPic();
    updateCards();
    setScrollMax();
}

// While a card is enlarged just the text area is renewed; the header stays as it already stands in
// maxPic, so it has to be drawn there beforehand.
void DragCanvas::scrollPic()
{
    withTrail("DragCanvas.scrollPic", [&] {
        if (!maximized) {
            drawPic();
            return;
        }
        if (!maxPic)
            return;
        const int w = std::max(width(), 1);
        const int h = std::max(height(), 1);
        const int headerHeight = maxHeaderPic ? maxHeaderPic->Height() : maxHeaderHeight;
        // A new picture, so the lines of the previous position aren't left under the new ones.
        maxContentPic = contentPicture(w, h - headerHeight, viewFont());
        renderText();
        Graphics& g = maxPic->graphics();
        g.DrawPicture(*maxContentPic, 0, headerHeight);
        g.PenWidth = g.PenHeight = 1;
        g.ForeColor = canvasFrame;
        g.DrawRect(0, 0, w, h);
        g.ForeColor = Qt::black;
        g.DrawRect(0, 0, w, headerHeight + 1);
        update();
    });
}

double DragCanvas::textCharWidth(char32_t code) const
{
    if (code < regWidths.size())
        return regWidths[code];
    // Past the table: measured in the text area, which carries the view's font.
    const QString character = QString::fromUcs4(&code, 1);
    if (maxContentPic)
        return maxContentPic->graphics().StringWidth(character);
    const std::unique_ptr<Picture> scratch = contentPicture(1, 1, viewFont());
    return scratch->graphics().StringWidth(character);
}

void DragCanvas::wrapText()
{
    withTrail("DragCanvas.wrapText", [&] {
        // Entry k of nLines is the 1-based start of line k, and a closing entry follows the last
        // line. Three lines thus make five entries, entry 0 being a filler. Both margins come off
        // the width because renderText draws with an inset of cardPadding.
        nLines = TextWrap::lineStarts(text, width() - 2 * cardPadding,
                                      [this](char32_t code) { return textCharWidth(code); });
        lines = int(nLines.size()) - 2;
    });
}

// Counts while drawing: linesperCard is the number of lines from the scroll line on, and the
// scroll range follows from it. Half-line gaps make that number depend on the text in view, so the
// range is worked out anew each time.
void DragCanvas::renderText()
{
    withTrail("DragCanvas.renderText", [&] {
        if (!maxContentPic)
            return;
        Graphics& g = maxContentPic->graphics();
        const int lineHeight = int(g.TextHeight());
        const int bottom = height() - (maxHeaderPic ? maxHeaderPic->Height() : maxHeaderHeight) - cardPadding;
        const bool scriptView = viewIndex == 1;
        // A line's text without the carriage return that ends its paragraph.
        const auto drawLine = [&](int line, int y) {
            QString shown =
                text.mid(nLines[size_t(line)] - 1, nLines[size_t(line) + 1] - nLines[size_t(line)]);
            if (shown.endsWith(carriageReturn))
                shown.chop(1);
            g.DrawString(shown, cardPadding, y);
        };
        // The character that ends the line before a start, when that line ends past position 1; else
        // none.
        const auto endBefore = [&](int start) { return start - 1 > 1 ? text.at(start - 2) : QChar(); };
        int line = myScrollbar ? std::max(myScrollbar->value(), 1) : 1;
        int y = int(g.TextAscent()) + cardPadding;
        linesperCard = 0;
        if (line - 1 >= 1 && line - 1 <= lines) {
            // The lower part of the line above shows at the top edge; in the script view only within a
            // paragraph.
            const QChar end = endBefore(nLines[size_t(line)]);
            if (!scriptView || (!end.isNull() && end != carriageReturn))
                drawLine(line - 1, y - lineHeight);
        }
        do {
            // Stops an empty text, or a start past the last line, before nLines is read beyond its
            // end.
            if (line > lines)
                break;
            drawLine(line, y);
            // In a step's script a paragraph is followed by half a line.
            const bool paragraphEnd = endBefore(nLines[size_t(line) + 1]) == carriageReturn;
            // The closing entry lets this test work for the last line too. With a line height of
            // 18, the step after a script paragraph is 27.
            const int gap = scriptView && !SceneMode && paragraphEnd ? lineHeight / 2 : 0;
            ++linesperCard;
            y += lineHeight + gap;
            ++line;
            // The line that runs over the lower edge is drawn but not counted.
            if (y >= bottom && line <= lines)
                drawLine(line, y);
        } while (y < bottom && line <= lines);
        if (myScrollbar) {
            const FlagGuard quiet(noRender, true);
            myScrollbar->setMaximum(lines - linesperCard + 1);
        }
    });
}
