#pragma once

#include "platform/XmlNode.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>

class QXmlStreamReader;

// A read-only XML tree read whole from bytes or a file, white space kept: every text between two tags
// stays a text node, so the tree shows the document's own layout. Entities the document does not
// declare itself (external ones included) are refused, never fetched.
class XmlDocument
{
public:
    XmlDocument();

    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the tree with the document the bytes hold; false, with an empty tree and errorString(),
    // when they are not well-formed XML.
    bool setContent(const QByteArray& bytes);
    // What setContent answers for the bytes, without building the tree.
    static bool isWellFormed(const QByteArray& bytes);
    // The same for a file; a file that cannot be read or is not well-formed is an IO failure naming it.
    void load(const QString& path);
    QString errorString() const { return mError; }

    // The root element; nullptr when there is none.
    const XmlNode* documentElement() const;
    // The nodes outside the root element (comments, processing instructions) with the root among them.
    const XmlNode* firstChild() const { return mNodes.front().firstChild(); }
    int childCount() const { return mNodes.front().childCount(); }

private:
    void clear();
    XmlNode& append(XmlNode& parent, XmlNode::Kind kind, QString name, QString value);
    void appendElement(XmlNode*& current, const QXmlStreamReader& reader);
    void appendText(XmlNode& parent, const QXmlStreamReader& reader);
    // Names and white-space texts repeat throughout a document: each is held once and shared.
    QString shared(QStringView text);

    // Every node, the document node first; the deque keeps their addresses while it grows.
    std::deque<XmlNode> mNodes;
    QList<QString> mShared;
    QString mError;
};
