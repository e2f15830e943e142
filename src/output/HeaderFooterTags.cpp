/*
 * Copies the text character by character, gathers each tag apart and puts its value in at the
 * closing ">". Earlier tags are already replaced by then, so positions are counted in the output
 * text, which keeps the style string in step.
 */
#include "output/HeaderFooterTags.h"

#include "app/ProjectTags.h"
#include "output/ExportModule.h"

namespace HeaderFooterTags {

namespace {

QString tagValue(const QString& tag, const PageValue& pageValue)
{
    if (std::optional<QString> projectValue = ProjectTags::value(tag))
        return *projectValue;
    const auto is = [&tag](const char* name) { return ProjectTags::sameTag(tag, name); };
    if (is("<Page>") || is("<Page X of Y>"))
        return pageValue(is("<Page X of Y>")).value_or(QStringLiteral(">"));
    return QStringLiteral(">");
}

} // namespace

Expanded expand(const QString& text, const QString& style, const PageValue& pageValue)
{
    Expanded expanded{{}, style};
    QString tag;
    bool inTag = false;
    int tagStart = 0;
    expanded.text.reserve(text.size() + 32);
    for (const QChar c : text) {
        if (c == u'<' && !inTag) {
            tagStart = static_cast<int>(expanded.text.size()) + 1;
            inTag = true;
            tag += c;
        } else if (c == u'>') {
            // A ">" outside a tag comes here too, as the one-character tag ">".
            inTag = false;
            tag += c;
            const QString value = tagValue(tag, pageValue);
            // "<Page>" replaced by "12" gives 2 - 6 = -4, applied from the value's 1-based start.
            if (value.size() != tag.size())
                expanded.style = ExportModule::getStyle(
                    expanded.style, static_cast<int>(value.size() - tag.size()), tagStart);
            expanded.text += value;
            tag.clear();
        } else if (inTag) {
            // A second "<" before the ">" also lands here and becomes part of the tag.
            tag += c;
        } else {
            expanded.text += c;
        }
    }
    expanded.style = ExportModule::chopStyle(expanded.style, static_cast<int>(expanded.text.size()));
    return expanded;
}

} // namespace HeaderFooterTags
