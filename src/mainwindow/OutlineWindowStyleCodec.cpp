#include "mainwindow/OutlineWindow.h"

#include "editor/StylePlaces.h"
#include "platform/FailureTrail.h"

// Unlike a field, the scratch array keeps plain records: its breaks are exactly the first character and
// the carriage returns, and paragraph fields come only from the string's break records.
void OutlineWindow::setProps(const QString& text, const QString& style)
{
    withTrail("OutlineWindow.setProps", [&] {
        const int length = static_cast<int>(text.size());
        styleProps.clear();
        styleProps.reserve(length + 1);
        styleProps.emplace_back();
        charProps plain;
        plain.setLM(QStringLiteral("0.00"));
        plain.setRM(QStringLiteral("0.00"));
        for (int k = 0; k < length; ++k) {
            charProps& record = styleProps.emplace_back(plain);
            record.isLineBreak = k == 0 || text[k] == paragraphBreak;
        }
        if (length == 0)
            return;
        // A break record gives its paragraph fields to its character even where the text has no break;
        // the array's readers take paragraph fields only at the text's own breaks. The record before the
        // text keeps an emptied first paragraph's format, marked as a break.
        const std::optional<CharFormats::Index> emptyFirstParagraph =
            applyStyleRuns(styleProps, style,
                           {.first = 1,
                            .last = length,
                            .paragraphsOnBreaksOnly = false,
                            .opensWithBreak = text.front() == paragraphBreak});
        if (emptyFirstParagraph) {
            styleProps.front().setSharedFormats(*emptyFirstParagraph);
            styleProps.front().isLineBreak = true;
        }
    });
}

QString OutlineWindow::getStyle() const
{
    return withTrail("OutlineWindow.getStyle", [&] {
        // The record before the text is marked when the text read in opened with a break.
        const charProps& before = styleProps.front();
        return writeStyleRuns(styleProps, {.first = 1,
                                           .last = static_cast<int>(styleProps.size()) - 1,
                                           .emptyFirstParagraph = before.isLineBreak
                                                                      ? std::optional(before.sharedFormats())
                                                                      : std::nullopt});
    });
}
