#pragma once

#include "platform/XmlNode.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class XmlStreamHandler;

// A read-only XML tree, read from a device as a stream (XmlStream): it holds only what a reader of its
// elements takes, elements with their attributes and texts, without the comments, processing
// instructions and white space between elements. Entities the document does not declare itself
// (external ones included) are refused, never fetched.
class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();

    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // The child elements of the root's elements of one name, which a reading can leave out of the tree:
    // each is built alone, handed over as the root element of a tree of its own once its end is read, and
    // let go, so that a long run of them is never held whole. The element that holds them stays in the
    // tree and counts them among its children, with the white space between them.
    struct SetAside
    {
        QString parentName;
        // The child, and which of the root's elements of that name holds it (counted from 0); the child's
        // tree lasts for the call alone. False stops the reading. Without a take, the children are read
        // past unbuilt, and only counted.
        std::function<bool(const XmlNode& child, int parent)> take;
    };

    // What read answers for the bytes, without building the tree.
    static bool isWellFormed(const QByteArray& bytes);
    // Replaces the tree with the document read from where the device stands, a piece at a time, so that
    // memory never holds the file; false, with an empty tree and errorString(), when it is not well-formed.
    bool read(QIODevice& device);
    // As read, with the children the set-aside names handed over one at a time rather than kept.
    bool read(QIODevice& device, const SetAside& aside);
    // As read with the set-aside names, with every token told to the listener too, before the tree takes
    // it: a reader that judges the document as it streams past needs no reading of its own. The listener's
    // false stops the reading, which then answers false.
    bool read(QIODevice& device, const SetAside& aside, XmlStreamHandler& listener);
    QString errorString() const { return mError; }

    // The root element, the document's only node outside it; nullptr when there is none.
    const XmlNode* documentElement() const { return mNodes.front().firstChild(); }

private:
    class Builder;

    bool read(QIODevice& device, const SetAside& aside, XmlStreamHandler* listener);
    void clear();
    // Lets the nodes, texts and attributes go and keeps what is held once (names and repeated values, the
    // first attribute block), which the next set-aside child mostly repeats.
    void clearTree();
    // A text the tree keeps: in place for as long as the document lives.
    const QString& hold(QString text);
    // Names, white-space texts and attribute values repeat throughout a document: each is held once.
    const QString& sharedText(const QString& text);
    QString sharedValue(const QString& value);
    XmlNode::Attribute* attributeSpace(int count);

    // Every node, the document node first; the deques keep their addresses while they grow.
    std::deque<XmlNode> mNodes;
    std::deque<QString> mTexts;
    // The texts sharedText holds once, kept apart so that clearTree keeps them.
    std::deque<QString> mSharedHeld;
    // The attributes of each element stand together in a block.
    std::vector<std::unique_ptr<XmlNode::Attribute[]>> mAttributeBlocks;
    XmlNode::Attribute* mBlockNext = nullptr;
    qsizetype mBlockFree = 0;
    qsizetype mFirstBlockSize = 0;
    QHash<QString, const QString*> mSharedTexts;
    QSet<QString> mSharedValues;
    QString mError;
};
