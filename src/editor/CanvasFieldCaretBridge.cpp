#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

// Working forms of two caret services the mouse and the caret keys call; the caret layer owns their
// full forms and replaces this file.

void CanvasField::GetSelStart()
{
    if (currentline >= 1 && currentline < nLines.size())
        SelStart = nLines.at(currentline) + charPos - 1;
}

bool CanvasField::MouseSelect(int oldSelStart, int oldSelLength)
{
    return withTrail("CanvasField.MouseSelect", [&] {
        if (SelStart == oldSelStart)
            return true;
        int anchor = oldSelStart;
        const bool fromEnd = dragSelected == QLatin1String("RightToLeft") ||
                             (dragSelected.isEmpty() && SelStart < oldSelStart);
        if (oldSelLength > 0 && fromEnd)
            anchor = oldSelStart + oldSelLength;
        const int from = std::min(anchor, SelStart);
        const int to = std::max(anchor, SelStart);
        dragSelected = SelStart < anchor ? QStringLiteral("RightToLeft") : QStringLiteral("LeftToRight");
        SelStart = originalselstart = from;
        SelLength = to - from;
        SelText = mText.mid(from - 1, SelLength);
        startline = getLine(from);
        endline = getLine(std::max(to - 1, from));
        TextSelected = true;
        renderSelection();
        return false;
    });
}
