#include "editor/lineProps.h"

#include "platform/FailureTrail.h"

namespace {

charProps displayCopy(const charProps& from)
{
    charProps copy;
    copy.alignment = from.alignment;
    copy.element = from.element;
    copy.bold = from.bold;
    copy.italic = from.italic;
    copy.underline = from.underline;
    copy.strikeout = from.strikeout;
    copy.textcolor = from.textcolor;
    copy.hasStyle = from.hasStyle;
    copy.isLineBreak = from.isLineBreak;
    copy.spacebefore = from.spacebefore;
    copy.linespacing = from.linespacing;
    copy.LM = from.LM;
    copy.RM = from.RM;
    return copy;
}

} // namespace

lineProps::lineProps(const QString& text, std::shared_ptr<Picture> linePic, const QList<charProps>& props,
                     const QString& XOffset, int lsValue, int sbValue, const QString& LM, const QString& RM,
                     bool AC, int Y, bool emptyStep)
    : text(text), linePic(std::move(linePic)), XOffset(XOffset), lsValue(lsValue), sbValue(sbValue), LM(LM),
      RM(RM), AC(AC), Y(Y), emptyStep(emptyStep)
{
    withTrail("lineProps", [&] {
        this->props.reserve(props.size());
        for (const charProps& record : props)
            this->props.append(displayCopy(record));
    });
}
