/*
 * Copies the title-page field's text and records into variables the caller owns, and tells a
 * written cover page from the starting one. The placeholder text is also what isFilled compares
 * with, so changing its wording makes pages that still hold the old placeholders count as filled.
 */
#include "output/TitlePageText.h"

#include "app/UtilityModule.h"
#include "editor/CanvasFieldModel.h"
#include "undo/FormatCopy.h"

namespace TitlePageText {

namespace {

QString breaks(int count)
{
    return QString(count, QChar(13));
}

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
    // The loop includes count and starts at 1, so that record i keeps index i behind the blank
    // record 0.
    for (int i = 1; i <= count; ++i)
        TPProps.append(copyOfFormat(field.wholeRecord(i)));
    TPCount = count;
}

QString placeholderText()
{
    return UtilityModule::convertText(
        breaks(6) + QStringLiteral("Project Title") + breaks(2) + QStringLiteral("by") + breaks(2) +
        QStringLiteral("Project Author") + breaks(22) + QStringLiteral("DRAFT #") + breaks(1) +
        QStringLiteral("\u00A9 Draft Date") + breaks(7) + QStringLiteral("Name") + breaks(1) +
        QStringLiteral("Address") + breaks(1) + QStringLiteral("Phone") + breaks(1) +
        QStringLiteral("Email"));
}

bool isFilled(const QString& text)
{
    // The comparison is exact: one added character, as in "DRAFT #1", is enough.
    return !text.trimmed().isEmpty() && text != placeholderText();
}

} // namespace TitlePageText
