/*
 * Carries six paragraph settings from a format entry to a break record: of() copies them out, and
 * applyTo() writes them through the record's setters.
 */
#pragma once

#include "app/charProps.h"

#include <QString>

// The paragraph format a break record takes whole, line spacing held as a whole number.
struct ParagraphFormat
{
    int element = 0;
    int alignment = 0;
    int spaceBefore = 0;
    int lineSpacing = 0;
    QString LM;
    QString RM;

    static ParagraphFormat of(const CharFormats::Entry& format)
    {
        // The cast drops any fraction: a spacing of 1.5 is held as 1, and applyTo() then writes
        // 1.0.
        return {format.element, format.alignment, format.spacebefore, static_cast<int>(format.linespacing),
                format.LM,      format.RM};
    }

    charProps record() const
    {
        charProps made;
        applyTo(made);
        return made;
    }

    // The record is not reset first, whereas record() starts from a default one.
    void applyTo(charProps& record) const
    {
        record.setAlignment(alignment);
        record.setElement(element);
        record.setSpacebefore(spaceBefore);
        record.setLinespacing(static_cast<float>(lineSpacing));
        record.setLM(LM);
        record.setRM(RM);
    }
};
