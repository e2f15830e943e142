/*
 * How a failure gathers the names of the methods it passes through. withTrail adds to the
 * exception's Message after a carriage return, while withStackTrail adds to a separate stack text
 * after a line feed. The helpers nest as outer, undoMethod, inner, raise, so one throw crosses
 * both kinds. The stack text is looked up by exception_ptr, which is why the checks inside catch
 * blocks use std::current_exception().
 */
#include "platform/FailureTrail.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

void raise(const QString& message)
{
    throw RuntimeException(message);
}

void inner(const QString& message)
{
    withTrail("T1", [&] { raise(message); });
}

void undoMethod(const QString& message)
{
    withStackTrail("UndoStack.Record", [&] { inner(message); });
}

void outer(const QString& message)
{
    withTrail("T2", [&] { undoMethod(message); });
}

} // namespace

TEST(FailureTrail, messageTrailAppendsEachMethodAndStackTrailKeepsItsOwnText)
{
    try {
        outer(QStringLiteral("boom"));
        FAIL() << "no failure";
    } catch (RuntimeException& failure) {
        // Innermost first: inner makes "boom\rT1", undoMethod leaves the message alone and adds to
        // the stack text, and outer makes "boom\rT1\rT2".
        EXPECT_EQ(failure.Message, QStringLiteral("boom\rT1\rT2"));
        EXPECT_EQ(RuntimeExceptionPlus::stackTrace(std::current_exception()),
                  QStringLiteral("\nUndoStack.Record"));
    }
}

TEST(FailureTrail, emptyMessageBeginsWithCarriageReturn)
{
    try {
        inner({});
        FAIL() << "no failure";
    } catch (RuntimeException& failure) {
        EXPECT_EQ(failure.Message, QStringLiteral("\rT1"));
        EXPECT_TRUE(RuntimeExceptionPlus::stackTrace(std::current_exception()).isEmpty());
    }
}

TEST(FailureTrail, foreignFailuresPassUntouched)
{
    // logic_error is no RuntimeException and has no Message to extend, so it must come out with
    // its type and text unchanged and no stack text.
    EXPECT_THROW(withTrail("T1", [] { throw std::logic_error("foreign"); }), std::logic_error);
    try {
        withStackTrail("UndoStack.Record", [] { throw std::logic_error("foreign"); });
        FAIL() << "no failure";
    } catch (const std::logic_error& failure) {
        EXPECT_STREQ(failure.what(), "foreign");
        EXPECT_TRUE(RuntimeExceptionPlus::stackTrace(std::current_exception()).isEmpty());
    }
}

TEST(FailureTrail, stackTextsAreKeptPerFailureNotPerMessage)
{
    std::exception_ptr first;
    std::exception_ptr second;
    // Both failures carry the same message and are kept alive together, so a stack text filed
    // under the message would be shared between them.
    for (auto* slot : {&first, &second}) {
        try {
            undoMethod(QStringLiteral("same"));
        } catch (RuntimeException&) {
            *slot = std::current_exception();
        }
    }
    RuntimeExceptionPlus::setStackTrace(first, QStringLiteral("set"));
    EXPECT_EQ(RuntimeExceptionPlus::stackTrace(first), QStringLiteral("set"));
    EXPECT_EQ(RuntimeExceptionPlus::stackTrace(second), QStringLiteral("\nUndoStack.Record"));

    try {
        // Cascade throws the given failure again with the name added to its stack text: "set"
        // becomes "set\nUndoWindow.Undo".
        RuntimeExceptionPlus::Cascade(first, QStringLiteral("UndoWindow.Undo"));
        FAIL() << "no failure";
    } catch (RuntimeException&) {
        EXPECT_EQ(RuntimeExceptionPlus::stackTrace(std::current_exception()),
                  QStringLiteral("set\nUndoWindow.Undo"));
    }
}

TEST(FailureTrail, cascadeWithoutFailureIsNilObject)
{
    try {
        RuntimeExceptionPlus::Cascade(nullptr, QStringLiteral("x"));
        FAIL() << "no failure";
    } catch (const RuntimeException& failure) {
        // With no failure to throw again, Cascade raises one of its own, told apart by its kind.
        EXPECT_EQ(failure.kind(), RuntimeException::Kind::NilObject);
    }
}

TEST(FailureTrail, returnsTheBodysValue)
{
    EXPECT_EQ(withTrail("T", [] { return 42; }), 42);
}
