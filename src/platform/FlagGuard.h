#pragma once

#include <utility>

// Sets a flag for the length of a scope and restores its old value on every exit, a failure included.
//
//     const FlagGuard typingGuard(typing, true);
template <typename T> class FlagGuard
{
public:
    FlagGuard(T& flag, T value) : mFlag(flag), mOld(std::exchange(flag, std::move(value))) {}
    ~FlagGuard() { mFlag = std::move(mOld); }

    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    T& mFlag;
    T mOld;
};

template <typename T, typename U> FlagGuard(T&, U) -> FlagGuard<T>;
