#pragma once

#include "platform/RuntimeException.h"

#include <functional>

// The message of the failure the body raises, trail included, or "<no failure>".
inline QString failureMessage(const std::function<void()>& body)
{
    try {
        body();
    } catch (const RuntimeException& failure) {
        return failure.Message;
    }
    return QStringLiteral("<no failure>");
}
