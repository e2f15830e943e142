#pragma once

#include <QString>

#include <optional>

// The open project's values behind the header and footer tags that name it ("<Title>", "<Author>",
// "<Current Date>", "<Creation Date>", "<Copyright>", in any case), shared by the page view's bands and
// the exported pages so both show a project without a title or author alike.
namespace ProjectTags {

// Whether a tag read from a band is the one named: the writer may type a tag in any case.
bool sameTag(const QString& tag, const char* name);

// None for a tag that is not one of the project's, page numbers included.
std::optional<QString> value(const QString& tag);

} // namespace ProjectTags
