#pragma once

#include "platform/RuntimeException.h"

#include <QString>

// The small text rules the dialogue spotlight shares between its collection and its match test.
namespace SpotlightText {

// The text without spaces and line breaks at either end.
QString trimBlank(const QString& text);
// True when the text from index from, cut to the form's length and upper-cased, is the form.
bool startsWithForm(const QString& text, qsizetype from, const QString& form);
// The first letter of each space-separated word upper case, its other letters lower case.
QString titleCase(const QString& text);

// Runs the body and appends Chr(13) and the trail text to a RuntimeException that leaves it.
template <typename Body> decltype(auto) trailed(const QString& trail, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (RuntimeException& failure) {
        failure.Message += QChar(13);
        failure.Message += trail;
        throw;
    }
}

} // namespace SpotlightText
