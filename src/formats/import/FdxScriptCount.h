#pragma once

#include "platform/XmlStreamHandler.h"

#include <QtGlobal>

#include <vector>

// What the FDX import would lay out of a file, counted as the file streams past: the characters of the
// paragraphs of every "Content" (the title page's included, those of dual-dialogue blocks in place of
// their block), joined by returns. It listens to a reading (XmlStream, or the tree's own), so that the file
// is counted in the pass that reads it, and it stops the reading as soon as the count passes the most the
// import takes, or at a root that is no FDX script.
class FdxScriptCount : public XmlStreamHandler
{
public:
    // `most` is the count past which the reading is stopped.
    explicit FdxScriptCount(qsizetype most);

    // The root is a "FinalDraft" element of the "Script" document type.
    bool isScript() const { return script; }
    // The count; when it stopped early, the count so far, already past the most.
    qsizetype characters() const { return finished + open.characters + open.breaks(); }
    bool stoppedEarly() const { return stopped; }
    // The script itself (not its title page) holds a character other than white space.
    bool scriptHasText() const { return scriptText; }
    // Its title page does.
    bool titlePageHasText() const { return titlePageText; }
    // How many "Paragraph" children each of the root's "Content" elements (so named, in that case) holds,
    // in document order: the children a reading of the tree sets aside under that name.
    const std::vector<int>& contentParagraphs() const { return paragraphsOfContents; }

private:
    enum class Kind
    {
        Root,
        Other,
        TitlePage,
        Content,
        Paragraph,
        DualDialogue,
        Run,
    };

    struct Frame
    {
        Kind kind = Kind::Other;
        // A title page's first "Content", a paragraph's first "DualDialogue", a run's first child.
        bool firstTaken = false;
        // A run whose first child is text, until another child follows it: only that text is laid out.
        bool inFirstText = false;
        // A paragraph's run characters, tabs left out, and whether any of them is not white space.
        qsizetype characters = 0;
        bool hasText = false;
        // Which of the root's "Content" elements this is, counted from 0; -1 for any other element.
        int contentOrdinal = -1;
    };

    // The paragraphs of the "Content" being read.
    struct ContentCount
    {
        qsizetype characters = 0;
        qsizetype paragraphs = 0;
        // The root's own "Content", not the title page's.
        bool isScript = false;
        qsizetype breaks() const { return paragraphs > 1 ? paragraphs - 1 : 0; }
    };

    bool startElement(const QString& name, const Attributes& attributes) override;
    bool endElement() override;
    bool characters(QStringView text) override;
    static Kind childKind(Frame& parent, const QString& name);
    void countContentParagraph(Frame& child, const QString& name);
    void childOfRun(bool isText);

    std::vector<Frame> frames;
    ContentCount open;
    qsizetype finished = 0;
    bool script = false;
    bool stopped = false;
    qsizetype most;
    bool scriptText = false;
    bool titlePageText = false;
    std::vector<int> paragraphsOfContents;
};
