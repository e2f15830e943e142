#pragma once

#include "platform/XmlNode.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class QIODevice;

// A read-only XML tree. Read whole from bytes or a file, white space is kept: every text between two tags
// stays a text node, so the tree shows the document's own layout. Read from a device as a stream, the
// tree holds only what a reader of its elements takes: elements, their attributes and texts, without the
// comments, processing instructions and white space between elements. Entities the document does not
// declare itself (external ones included) are refused, never fetched.
class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();

    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the tree with the document the bytes hold; false, with an empty tree and errorString(),
    // when they are not well-formed XML.
    bool setContent(const QByteArray& bytes);
    // What setContent answers for the bytes, without building the tree.
    static bool isWellFormed(const QByteArray& bytes);
    // The same for a file; a file that cannot be read or is not well-formed is an IO failure naming it.
    void load(const QString& path);
    // Replaces the tree with the document read from where the device stands, a piece at a time, so that
    // memory never holds the file; false, with an empty tree and errorString(), when it is not well-formed.
    bool read(QIODevice& device);
    QString errorString() const { return mError; }

    // The root element; nullptr when there is none.
    const XmlNode* documentElement() const;
    // The nodes outside the root element (comments, processing instructions) with the root among them.
    const XmlNode* firstChild() const { return mNodes.front().firstChild(); }
    int childCount() const { return mNodes.front().childCount(); }

private:
    class Builder;

    void clear();
    // A text the tree keeps: in place for as long as the document lives.
    const QString& hold(QString text);
    // Names, white-space texts and attribute values repeat throughout a document: each is held once.
    const QString& sharedText(const QString& text);
    QString sharedValue(const QString& value);
    XmlNode::Attribute* attributeSpace(int count);

    // Every node, the document node first; the deques keep their addresses while they grow.
    std::deque<XmlNode> mNodes;
    std::deque<QString> mTexts;
    // The attributes of each element stand together in a block.
    std::vector<std::unique_ptr<XmlNode::Attribute[]>> mAttributeBlocks;
    XmlNode::Attribute* mBlockNext = nullptr;
    qsizetype mBlockFree = 0;
    QHash<QString, const QString*> mSharedTexts;
    QSet<QString> mSharedValues;
    QString mError;
};
