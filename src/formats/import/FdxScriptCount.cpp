#include "formats/import/FdxScriptCount.h"

#include <algorithm>

namespace {

bool named(const QString& name, QLatin1String wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

bool isScriptRoot(const QString& name, const XmlStreamHandler::Attributes& attributes)
{
    if (!named(name, QLatin1String("FinalDraft")))
        return false;
    for (const auto& [key, value] : attributes) {
        if (key == QLatin1String("DocumentType"))
            return value.compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

} // namespace

FdxScriptCount::FdxScriptCount(qsizetype most) : most(most) {}

bool FdxScriptCount::startElement(const QString& name, const Attributes& attributes)
{
    if (frames.empty() && !isScriptRoot(name, attributes))
        return false;
    script = true;
    childOfRun(false);
    Frame child;
    child.kind = frames.empty() ? Kind::Root : childKind(frames.back(), name);
    if (child.kind == Kind::Content)
        open = ContentCount{0, 0, frames.back().kind == Kind::Root};
    countContentParagraph(child, name);
    frames.push_back(child);
    return true;
}

// The root's "Content" elements are told apart by their name as written, as the tree sets their children
// aside; their paragraphs by the kind the child already has, its name compared without regard to case, as
// the walk reads them.
void FdxScriptCount::countContentParagraph(Frame& child, const QString& name)
{
    if (frames.size() == 1 && child.kind == Kind::Content && name == QLatin1String("Content")) {
        child.contentOrdinal = static_cast<int>(paragraphsOfContents.size());
        paragraphsOfContents.push_back(0);
    } else if (child.kind == Kind::Paragraph && frames.back().contentOrdinal >= 0) {
        ++paragraphsOfContents[frames.back().contentOrdinal];
    }
}

// Where a child element stands in the script: the root's "Content" and "TitlePage", a title page's first
// "Content", the paragraphs of a content or of a dual-dialogue block, a paragraph's runs and its first
// block. Anything else, and everything inside it, is not laid out.
FdxScriptCount::Kind FdxScriptCount::childKind(Frame& parent, const QString& name)
{
    const auto is = [&name](const char* wanted) { return named(name, QLatin1String(wanted)); };
    const auto first = [&parent, &is](const char* name, Kind kind) {
        if (parent.firstTaken || !is(name))
            return Kind::Other;
        parent.firstTaken = true;
        return kind;
    };
    switch (parent.kind) {
    case Kind::Root:
        return is("Content") ? Kind::Content : is("TitlePage") ? Kind::TitlePage : Kind::Other;
    case Kind::TitlePage:
        return first("Content", Kind::Content);
    case Kind::Content:
    case Kind::DualDialogue:
        return is("Paragraph") ? Kind::Paragraph : Kind::Other;
    case Kind::Paragraph:
        return is("Text") ? Kind::Run : first("DualDialogue", Kind::DualDialogue);
    case Kind::Other:
    case Kind::Run:
        break;
    }
    return Kind::Other;
}

// A paragraph of a dual-dialogue block counts in place of the block's own paragraph, whose runs are not
// laid out.
bool FdxScriptCount::endElement()
{
    const Frame frame = frames.back();
    frames.pop_back();
    if (frame.kind == Kind::Paragraph && !frame.firstTaken) {
        open.characters += frame.characters;
        ++open.paragraphs;
        (open.isScript ? scriptText : titlePageText) |= frame.hasText;
    } else if (frame.kind == Kind::Content) {
        finished += open.characters + open.breaks();
        open = ContentCount();
    }
    stopped = characters() > most;
    return !stopped;
}

bool FdxScriptCount::characters(QStringView text)
{
    childOfRun(true);
    if (frames.empty() || !frames.back().inFirstText)
        return true;
    // A run's parent is always a paragraph.
    Frame& paragraph = frames[frames.size() - 2];
    paragraph.characters += text.size() - text.count(u'\t');
    paragraph.hasText =
        paragraph.hasText || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
    return true;
}

// Only a run's first child is laid out, and only while it is text: adjacent character data is one text,
// and a comment between two pieces of it, which the stream passes over, parts nothing.
void FdxScriptCount::childOfRun(bool isText)
{
    if (frames.empty() || frames.back().kind != Kind::Run)
        return;
    Frame& run = frames.back();
    if (!run.firstTaken) {
        run.firstTaken = true;
        run.inFirstText = isText;
    } else if (!isText) {
        run.inFirstText = false;
    }
}
