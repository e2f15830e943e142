#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

// The least caret moves by single keys: enough for the key dispatch and the step-end guards to move
// the caret. The moves by mouse, by word and paragraph, and their full rules come with the caret keys'
// own work.

namespace {

constexpr QChar paragraphBreak(13);

} // namespace

void CanvasField::Left()
{
    withTrail("CanvasField.Left", [&] {
        if (TextSelected)
            DeselectText();
        else if (SelStart > 1)
            --SelStart;
        updateCharPos(SelStart, false);
    });
}

void CanvasField::Right()
{
    withTrail("CanvasField.Right", [&] {
        if (TextSelected) {
            SelStart += SelLength;
            NoSelChange = true;
            DeselectText();
        } else if (SelStart <= textLength()) {
            ++SelStart;
        }
        updateCharPos(SelStart, false);
    });
}

void CanvasField::Up()
{
    withTrail("CanvasField.Up", [&] {
        if (TextSelected)
            DeselectText();
        if (currentline > 1)
            moveToLine(currentline - 1);
    });
}

void CanvasField::Down()
{
    withTrail("CanvasField.Down", [&] {
        if (TextSelected) {
            currentline = endline;
            NoSelChange = true;
            DeselectText();
        }
        if (currentline < lines) {
            updateSpell = true;
            moveToLine(currentline + 1);
        }
    });
}

void CanvasField::Home()
{
    withTrail("CanvasField.Home", [&] {
        if (TextSelected) {
            currentline = startline;
            DeselectText();
        } else if (mText.isEmpty()) {
            return;
        }
        charPos = 1;
        GetSelStart();
        scrollCheck(0);
        setCaret();
    });
}

void CanvasField::toEnd()
{
    withTrail("CanvasField.toEnd", [&] {
        if (TextSelected) {
            currentline = endline;
            NoSelChange = true;
            DeselectText();
        }
        const QString line = getTextOnLine(currentline);
        charPos =
            line.endsWith(paragraphBreak) ? static_cast<int>(line.size()) : static_cast<int>(line.size()) + 1;
        GetSelStart();
        scrollCheck(0);
        setCaret();
    });
}

void CanvasField::moveToLine(int line)
{
    const QString text = getTextOnLine(line);
    const int lastColumn =
        text.endsWith(paragraphBreak) ? static_cast<int>(text.size()) : static_cast<int>(text.size()) + 1;
    currentline = line;
    charPos = std::clamp(charPos, 1, std::max(lastColumn, 1));
    GetSelStart();
    scrollCheck(0);
    setCaret();
}
