#include "formats/import/FdxScriptCount.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

bool named(const QXmlStreamReader& reader, QLatin1String name)
{
    return reader.qualifiedName().compare(name, Qt::CaseInsensitive) == 0;
}

bool isScriptRoot(const QXmlStreamReader& reader)
{
    return named(reader, QLatin1String("FinalDraft")) &&
           reader.attributes()
                   .value(QLatin1String("DocumentType"))
                   .compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0;
}

} // namespace

FdxScriptCount::FdxScriptCount(QIODevice& device, qsizetype most)
{
    QXmlStreamReader reader(&device);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd() && !stopped) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (frames.empty() && !isScriptRoot(reader))
                return;
            script = true;
            start(reader);
            break;
        case QXmlStreamReader::EndElement:
            end();
            stopped = characters() > most;
            break;
        case QXmlStreamReader::Characters:
            addText(reader);
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            childOfRun(false);
            break;
        default:
            break;
        }
    }
    wellFormed = script && !stopped && !reader.hasError();
}

void FdxScriptCount::start(const QXmlStreamReader& reader)
{
    childOfRun(false);
    Frame child;
    child.kind = frames.empty() ? Kind::Root : childKind(frames.back(), reader);
    if (child.kind == Kind::Content)
        open = ContentCount{0, 0, frames.back().kind == Kind::Root};
    frames.push_back(child);
}

// Where a child element stands in the script: the root's "Content" and "TitlePage", a title page's first
// "Content", the paragraphs of a content or of a dual-dialogue block, a paragraph's runs and its first
// block. Anything else, and everything inside it, is not laid out.
FdxScriptCount::Kind FdxScriptCount::childKind(Frame& parent, const QXmlStreamReader& reader)
{
    const auto is = [&reader](const char* name) { return named(reader, QLatin1String(name)); };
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
void FdxScriptCount::end()
{
    if (frames.empty())
        return;
    const Frame frame = frames.back();
    frames.pop_back();
    if (frame.kind == Kind::Paragraph && !frame.firstTaken) {
        open.characters += frame.characters;
        ++open.paragraphs;
        scriptText = scriptText || (open.isScript && frame.hasText);
    } else if (frame.kind == Kind::Content) {
        finished += open.characters + open.breaks();
        open = ContentCount();
    }
}

void FdxScriptCount::addText(const QXmlStreamReader& reader)
{
    childOfRun(true);
    if (frames.empty() || !frames.back().inFirstText)
        return;
    // A run's parent is always a paragraph.
    Frame& paragraph = frames[frames.size() - 2];
    const QStringView text = reader.text();
    paragraph.characters += text.size() - text.count(u'\t');
    paragraph.hasText =
        paragraph.hasText || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

// Only a run's first child is laid out, and only while it is text: adjacent character data is one text.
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
