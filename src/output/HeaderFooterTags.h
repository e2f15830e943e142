#pragma once

#include <QString>

#include <functional>
#include <optional>

// The tags of a header or footer text ("<Title>", "<Page X of Y>", in any case) replaced by their values,
// with the style string's records after each tag moved by the change in length. A tag that names nothing
// leaves its ">"; a "<" that no ">" closes drops the rest of the text.
namespace HeaderFooterTags {

struct Expanded
{
    QString text;
    QString style;
};

// The value of "<Page>" (ofTotal false) or "<Page X of Y>" (true); none where the output has no page
// numbers, so the tag leaves its ">".
using PageValue = std::function<std::optional<QString>(bool ofTotal)>;

Expanded expand(const QString& text, const QString& style, const PageValue& pageValue);

} // namespace HeaderFooterTags
