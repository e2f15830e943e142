/*
 * Shared basics of the fuzz harnesses: a check that prints the broken condition with its place and
 * aborts, which libFuzzer records as a crash, and the conversion of raw input to Qt's bytes.
 */
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A round trip that does not hold is a finding: libFuzzer keeps the input that showed it.
#define FUZZ_REQUIRE(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "Round trip broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

inline QByteArray fuzzInput(const std::uint8_t* data, std::size_t size)
{
    // Copies the bytes, so the result doesn't depend on the fuzzer's buffer; the explicit size
    // keeps embedded zero bytes.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
