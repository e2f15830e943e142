#include "output/TitlePageText.h"

#include "editor/CanvasFieldModel.h"
#include "undo/FormatCopy.h"

namespace TitlePageText {

namespace {

// The formats the title page draws with; the editing state of a record, its step included, stays behind.
charProps copyOfFormat(const charProps& source)
{
    charProps copy = formatCopyOf(source);
    copy.stepNumber = 0;
    return copy;
}

} // namespace

void snapshot(const CanvasFieldModel& field, QString& titleData, QList<charProps>& TPProps, int& TPCount)
{
    titleData = field.Text();
    TPProps = {charProps{}};
    const int count = field.propsBound();
    TPProps.reserve(count + 1);
    for (int i = 1; i <= count; ++i)
        TPProps.append(copyOfFormat(field.props[i]));
    TPCount = count;
}

} // namespace TitlePageText
