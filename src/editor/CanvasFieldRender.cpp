#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/Picture.h"

#include <QSignalBlocker>

// The rendering, caret and editing services below keep the layout and the scroll ranges exact; drawing
// the lines themselves belongs to the renderer that comes with the editor's next layer of work.

void CanvasField::renderText(bool redraw)
{
    withTrail("CanvasField.renderText", [&] {
        Redraw = Redraw || redraw;
        heightAvailable = height() - Padding;
        const int scrolledTop = newScrollValue != 0   ? newScrollValue
                                : myVerticalScrollbar ? myVerticalScrollbar->value()
                                                      : 1;
        const int top = !Multiline || !myVerticalScrollbar ? 1 : std::max(scrolledTop, 1);
        const ScreenMeasure screen = measureScreen(top);
        textOnline.clear();
        for (int line = firstline; line <= std::min(lastline, lines); ++line)
            textOnline.insert(line, getTextOnLine(line));
        Redraw = false;
        if (!textpic)
            return;
        if (myVerticalScrollbar) {
            const QSignalBlocker quiet(myVerticalScrollbar.data());
            const int maximum = PrintWrap
                                    ? lines + blanklines + pagebottom - height() / std::max(Lineheight, 1) / 3
                                    : lines + screen.blankSlots - linesperscreen + 1;
            myVerticalScrollbar->setMinimum(1);
            myVerticalScrollbar->setSingleStep(1);
            myVerticalScrollbar->setPageStep(5 * Pages < linesperscreen ? linesperscreen : 5 * Pages);
            myVerticalScrollbar->setMaximum(std::max(maximum, 1));
        }
        if (myHorizontalScrollbar) {
            const QSignalBlocker quiet(myHorizontalScrollbar.data());
            myHorizontalScrollbar->setSingleStep(20);
            myHorizontalScrollbar->setPageStep(std::max(getWidth(), 1));
            if (PageView && PrintWrap) {
                myHorizontalScrollbar->setMaximum(
                    std::max(textpic->Width() + 2 * BorderOffset + 3 - width(), 0));
            } else if (PrintWrap) {
                myHorizontalScrollbar->setMaximum(std::max(textpic->Width() - width(), 0));
            } else {
                myHorizontalScrollbar->setValue(0);
                myHorizontalScrollbar->setMaximum(0);
            }
        }
    });
}

bool CanvasField::doRender(int line, int) const
{
    return Redraw || !Multiline || !oldLineProps.contains(line);
}

void CanvasField::SetPic()
{
    withTrail("CanvasField.SetPic", [&] {
        if (dataChange)
            return;
        if (TextSelected) {
            renderSelection();
        } else if (lineVisible(currentline) && CanvasFieldGlobals::WorkingCanvasField == this && !ReadOnly &&
                   myTimer && myTimer->Mode() == 2) {
            drawCaretPic();
        } else {
            drawTextPic();
        }
        if (myHorizontalScrollbar && myHorizontalScrollbar->value() >= 0)
            XPageOffset = myHorizontalScrollbar->value();
        if (PrintWrap)
            Page = PageAtLine.value(lineVisible(currentline) ? currentline : firstline);
    });
}

void CanvasField::drawTextPic()
{
    update();
}

void CanvasField::drawCaretPic()
{
    timercounter = 200;
    update();
}

void CanvasField::updatePic(bool)
{
    withTrail("CanvasField.updatePic", [&] {
        updateTyping = false;
        renderText(true);
        SetPic();
    });
}

void CanvasField::renderSelection()
{
    update();
}

void CanvasField::setAlignment(int alignment)
{
    withTrail("CanvasField.setAlignment", [&] {
        props[getLastBreak(SelStart > 1 ? SelStart - 1 : 1)].alignment = alignment;
        SelAlignment = alignment;
        Q_EMIT FieldModified();
    });
}

void CanvasField::setElement(int element)
{
    withTrail("CanvasField.setElement", [&] {
        charProps& head = props[getLastBreak(SelStart > 1 ? SelStart - 1 : 1)];
        head.element = element;
        head.alignment = getAlignment(element);
        head.spacebefore = getSpaceBefore(element);
        head.linespacing = static_cast<float>(getLineSpacing(element));
        SelElement = element;
        wrapText(QString(), QString(), false, 0);
        Q_EMIT FieldModified();
    });
}

void CanvasField::rePosAC() {}
