#pragma once

#include "platform/XmlStreamHandler.h"

#include <QtGlobal>

#include <vector>

class QIODevice;

// What the FDX import would lay out of a file, counted as the file streams past without building its
// tree: the characters of the paragraphs of every "Content" (the title page's included, those of
// dual-dialogue blocks in place of their block), joined by returns. The count stops as soon as it passes
// the most the import takes, so a file of any size costs no more memory than a few of its tags.
class FdxScriptCount : private XmlStreamHandler
{
public:
    // Reads the device from where it stands; `most` is the count past which reading stops.
    FdxScriptCount(QIODevice& device, qsizetype most);

    // The root is a "FinalDraft" element of the "Script" document type.
    bool isScript() const { return script; }
    // The file ended well-formed; false as well when the count stopped before its end.
    bool isWellFormed() const { return wellFormed; }
    // The count; when it stopped early, the count so far, already past the most.
    qsizetype characters() const { return finished + open.characters + open.breaks(); }
    bool stoppedEarly() const { return stopped; }
    // The script itself (not its title page) holds a character other than white space.
    bool scriptHasText() const { return scriptText; }
    // Its title page does.
    bool titlePageHasText() const { return titlePageText; }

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
    void childOfRun(bool isText);

    std::vector<Frame> frames;
    ContentCount open;
    qsizetype finished = 0;
    bool script = false;
    bool wellFormed = false;
    bool stopped = false;
    qsizetype most;
    bool scriptText = false;
    bool titlePageText = false;
};
