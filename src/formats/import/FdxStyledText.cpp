#include "formats/import/FdxStyledText.h"

#include "editor/CanvasField.h"
#include "platform/XmlNode.h"

void FdxStyledText::beginParagraph(const FdxReading::ParagraphFormat& format)
{
    mFormat = format;
    if (mText.isEmpty() && !leadingEmptyRun)
        return;
    mText += QChar(13);
    mStyle += mFormat.record(static_cast<int>(mText.size()), FdxReading::RunStyle(), true, false);
}

bool FdxStyledText::addRun(const XmlNode& run)
{
    const FdxReading::RunStyle style = FdxReading::RunStyle::of(run, true);
    QString text;
    if (!FdxReading::runText(run, true, text)) {
        if (mText.isEmpty())
            leadingEmptyRun = true;
        return false;
    }
    const int count = static_cast<int>(mText.size());
    // Capitals that keep the length, so that every later record stays on its character.
    mText += style.allCaps ? CanvasField::capitalsKeepingLength(text) : text;
    if (style.styled() || styledRun || (count == 0 && !mText.isEmpty())) {
        styledRun = style.styled();
        mStyle += mFormat.record(count + 1, style, count == 0, styledRun);
    }
    return true;
}
