#pragma once

#include <QString>
#include <exception>

// The one failure type of the program. Every method that takes part in the failure trail catches
// only this type, so a std::bad_alloc or a foreign exception passes through untouched.
class RuntimeException : public std::exception
{
public:
    // The framework's failure kinds; the name of the kind goes into the crash report.
    enum class Kind
    {
        Runtime,
        NilObject,
        OutOfBounds,
        TypeMismatch,
        KeyNotFound,
        InvalidArgument,
        IO,
        UnsupportedFormat,
        UnsupportedOperation,
    };

    explicit RuntimeException(QString message = {}, Kind kind = Kind::Runtime);

    static RuntimeException nilObject(const QString& message = {});
    static RuntimeException outOfBounds(const QString& message = {});
    static RuntimeException typeMismatch(const QString& message = {});
    static RuntimeException keyNotFound(const QString& message = {});
    static RuntimeException invalidArgument(const QString& message = {});
    static RuntimeException io(const QString& message = {});

    Kind kind() const { return mKind; }
    QString kindName() const;

    // Readable and writable, as the trail appends to it on the way out.
    QString Message;

    const char* what() const noexcept override;

private:
    Kind mKind;
    mutable QByteArray mWhat;
};

// Throws a nil-object failure when the pointer is null: the places that would dereference an object
// the program may not have yet check explicitly instead of crashing.
template <typename T> T& requireObject(T* object, const char* what = "")
{
    if (!object)
        throw RuntimeException::nilObject(QString::fromUtf8(what));
    return *object;
}
