#include "output/TitlePageText.h"

#include "editor/CanvasFieldModel.h"

namespace TitlePageText {

namespace {

// The formats the title page draws with; the editing state of a record stays behind.
charProps copyOfFormat(const charProps& source)
{
    charProps copy;
    copy.setAlignment(source.alignment());
    copy.setElement(source.element());
    copy.bold = source.bold;
    copy.italic = source.italic;
    copy.underline = source.underline;
    copy.textcolor = source.textcolor;
    copy.strikeout = source.strikeout;
    copy.hasStyle = source.hasStyle;
    copy.isLineBreak = source.isLineBreak;
    copy.setSpacebefore(source.spacebefore());
    copy.setLinespacing(source.linespacing());
    copy.setLM(source.LM());
    copy.setRM(source.RM());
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
