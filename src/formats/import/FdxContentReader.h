#pragma once

#include "formats/import/FdxStyledText.h"

#include <QString>

#include <map>

class CanvasField;
class ImportTarget;
class OutlineWindow;
class XmlNode;
struct ImportState;

// The script of an FDX document ("Content") as step rows: its paragraphs gathered as styled text, those of
// a dual-dialogue block in their order, the steps cut before each scene heading when the import splits,
// each titled by its scene's properties or its heading, and the speakers of Character paragraphs added as
// project characters. The children come one at a time, so that a long script is never held whole.
class FdxContentReader
{
public:
    // paragraphs: how many "Paragraph" children the content holds.
    FdxContentReader(OutlineWindow& window, ImportState& state, ImportTarget& target, int paragraphs);

    // The content's next child, in the order written.
    void readChild(const XmlNode& child);
    // After the last child: children counts every child, white space included, for the progress.
    void finish(int children);

private:
    void readBlock(const XmlNode& paragraph);
    void readParagraph(const XmlNode& paragraph, bool lastOfContent);
    FdxReading::ParagraphFormat formatOf(const XmlNode& paragraph, int element);
    bool takesTitle() const;
    void readSceneProperties(const XmlNode& properties);
    bool startsStep(const XmlNode& paragraph, bool lastOfContent) const;
    void writeStep();

    ImportState& state;
    ImportTarget& target;
    CanvasField& script;

    FdxStyledText step;
    QString title;
    bool titleSet = false;
    std::map<int, FdxReading::ElementDefaults> elementDefaults;
    int sceneHeadings = 0;
    int paragraphsLeft;
    int childrenRead = 0;
};
