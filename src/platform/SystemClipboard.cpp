#include "platform/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace SystemClipboard {
namespace {

const QMimeData* applicationContent()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

Source& source()
{
    static Source current = applicationContent;
    return current;
}

const QMimeData* content()
{
    return source() ? source()() : nullptr;
}

} // namespace

bool hasText()
{
    const QMimeData* data = content();
    return data && data->hasText();
}

QString text()
{
    const QMimeData* data = content();
    return data && data->hasText() ? fromSystemText(data->text()) : QString();
}

void setText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(toSystemText(text));
}

bool holdsOwnCopy(const QString& ownCopy)
{
    return !ownCopy.isEmpty() && hasText() && text() == ownCopy;
}

QString fromSystemText(const QString& text)
{
    QString read = text;
    read.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    read.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return read;
}

QString toSystemText(const QString& text)
{
    QString written = text;
    written.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return written;
}

void setSource(Source newSource)
{
    source() = std::move(newSource);
}

void resetSource()
{
    source() = applicationContent;
}

} // namespace SystemClipboard
