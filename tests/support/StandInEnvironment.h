#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Installs a stand-in for a layer the test program runs without, before its first test.
class StandInEnvironment final : public testing::Environment
{
public:
    explicit StandInEnvironment(std::function<void()> provide) : mProvide(std::move(provide)) {}

    void SetUp() override { mProvide(); }

    // Hands the environment to the framework, which owns it.
    static testing::Environment* add(std::function<void()> provide)
    {
        return testing::AddGlobalTestEnvironment(new StandInEnvironment(std::move(provide)));
    }

private:
    std::function<void()> mProvide;
};
