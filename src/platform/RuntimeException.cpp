#include "platform/RuntimeException.h"

RuntimeException::RuntimeException(QString message, Kind kind) : Message(std::move(message)), mKind(kind) {}

RuntimeException RuntimeException::nilObject(const QString& message)
{
    return RuntimeException(message, Kind::NilObject);
}

RuntimeException RuntimeException::outOfBounds(const QString& message)
{
    return RuntimeException(message, Kind::OutOfBounds);
}

RuntimeException RuntimeException::typeMismatch(const QString& message)
{
    return RuntimeException(message, Kind::TypeMismatch);
}

RuntimeException RuntimeException::keyNotFound(const QString& message)
{
    return RuntimeException(message, Kind::KeyNotFound);
}

RuntimeException RuntimeException::invalidArgument(const QString& message)
{
    return RuntimeException(message, Kind::InvalidArgument);
}

RuntimeException RuntimeException::io(const QString& message)
{
    return RuntimeException(message, Kind::IO);
}

QString RuntimeException::kindName() const
{
    switch (mKind) {
    case Kind::NilObject:
        return QStringLiteral("NilObjectException");
    case Kind::OutOfBounds:
        return QStringLiteral("OutOfBoundsException");
    case Kind::TypeMismatch:
        return QStringLiteral("TypeMismatchException");
    case Kind::KeyNotFound:
        return QStringLiteral("KeyNotFoundException");
    case Kind::InvalidArgument:
        return QStringLiteral("InvalidArgumentException");
    case Kind::IO:
        return QStringLiteral("IOException");
    case Kind::UnsupportedFormat:
        return QStringLiteral("UnsupportedFormatException");
    case Kind::UnsupportedOperation:
        return QStringLiteral("UnsupportedOperationException");
    case Kind::Runtime:
        break;
    }
    return QStringLiteral("RuntimeException");
}

const char* RuntimeException::what() const noexcept
{
    mWhat = Message.toUtf8();
    return mWhat.constData();
}
