#include "editor/lineProps.h"

#include "platform/FailureTrail.h"

namespace {

// The record's style and paragraph fields; its layout and spelling marks and its step start afresh.
charProps displayCopy(const charProps& from)
{
    charProps copy = from;
    copy.linenum = 0;
    copy.lineStart = false;
    copy.forceBreak = false;
    copy.ID.clear();
    copy.misSpelled = false;
    copy.wordLength = 0;
    copy.unMarked = false;
    copy.stepNumber = 0;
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
