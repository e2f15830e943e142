#pragma once

#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

#include <functional>

// Runs the call and checks that it fails with a RuntimeException whose message ends in Chr(13) + trail.
inline void expectFailureTrail(const std::function<void()>& call, const QString& trail)
{
    try {
        call();
        ADD_FAILURE() << "expected a failure with the trail " << trail.toStdString();
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message.endsWith(QChar(13) + trail)) << failure.Message.toStdString();
    }
}
