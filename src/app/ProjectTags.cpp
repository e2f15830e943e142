/*
 * Answers a header or footer tag with the project's value by comparing it with the known tags in
 * turn, ignoring case.
 */
#include "app/ProjectTags.h"

#include "app/MethodsState.h"

namespace ProjectTags {

namespace {

QString orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace

bool sameTag(const QString& tag, const char* name)
{
    return tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

std::optional<QString> value(const QString& tag)
{
    const auto is = [&tag](const char* name) { return sameTag(tag, name); };
    if (is("<Title>"))
        return orDefault(Methods::ProjectTitle, QStringLiteral("Untitled Project"));
    if (is("<Author>"))
        return orDefault(Methods::Author, QStringLiteral("Project Author"));
    // From here on values are returned as they stand: an empty one is still a value, unlike the
    // nullopt for an unknown tag.
    if (is("<Current Date>"))
        return Methods::CurrentDate;
    if (is("<Creation Date>"))
        return Methods::CreationDate;
    if (is("<Copyright>"))
        return Methods::Copyright;
    return std::nullopt;
}

} // namespace ProjectTags
