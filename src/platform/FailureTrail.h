#pragma once

#include "platform/RuntimeException.h"

#include <exception>
#include <utility>

// The message trail: runs a method's body and, when a RuntimeException leaves it, appends Chr(13) and the
// method's trail text to its Message and rethrows the same object. Anything else passes untouched.
//
//     void CanvasField::wrapText(int start) { withTrail("CanvasField.WrapText", [&] { ... }); }
template <typename Body> decltype(auto) withTrail(const char* trail, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (RuntimeException& failure) {
        failure.Message += QChar(13);
        failure.Message += QLatin1String(trail);
        throw;
    }
}

// The stack trail of the undo framework: the trail text goes into a stack text kept per failure, and the
// failure's Message does not change. Failures are keyed by their exception_ptr, which holds the very object
// being rethrown, so a key can never be confused with a later failure at the same address.
namespace RuntimeExceptionPlus {

QString stackTrace(const std::exception_ptr& failure);
void setStackTrace(const std::exception_ptr& failure, const QString& text);

// Appends a line ending and the trail text to the failure's stack text, then rethrows it; never returns.
[[noreturn]] void Cascade(const std::exception_ptr& failure, const QString& trail);

} // namespace RuntimeExceptionPlus

template <typename Body> decltype(auto) withStackTrail(const char* trail, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (RuntimeException&) {
        RuntimeExceptionPlus::Cascade(std::current_exception(), QLatin1String(trail));
    }
}
