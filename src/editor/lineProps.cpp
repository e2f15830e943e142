#include "editor/lineProps.h"

#include "platform/FailureTrail.h"

namespace {

// The record's style, paragraph fields and spelling marks stay, as the picture shows them; its layout and
// its step start afresh.
void keepDisplayFields(charProps& record)
{
    record.linenum = 0;
    record.lineStart = false;
    record.forceBreak = false;
    record.setID(noPageMark);
    record.stepNumber = 0;
}

} // namespace

lineProps::lineProps(const QString& text, std::shared_ptr<Picture> linePic, QList<charProps> props,
                     const QString& XOffset, int lsValue, int sbValue, const QString& LM, const QString& RM,
                     bool AC, int Y, bool emptyStep)
    : text(text), linePic(std::move(linePic)), props(std::move(props)), XOffset(XOffset), lsValue(lsValue),
      sbValue(sbValue), LM(LM), RM(RM), AC(AC), Y(Y), emptyStep(emptyStep)
{
    withTrail("lineProps", [&] {
        for (charProps& record : this->props)
            keepDisplayFields(record);
    });
}
