#pragma once

#include <QList>
#include <QString>

#include <utility>

// One node of a read-only XML tree (XmlDocument), which owns it. Nodes of every kind count as children,
// the white-space-only text between elements included, so a reader walks the document as it was written.
class XmlNode
{
public:
    enum class Kind
    {
        Element,
        Text,
        Comment,
        ProcessingInstruction,
    };

    XmlNode(Kind kind, QString name, QString value);

    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    Kind kind() const { return mKind; }
    bool isElement() const { return mKind == Kind::Element; }
    bool isText() const { return mKind == Kind::Text; }

    // An element's name, a processing instruction's target, "#text" or "#comment".
    QString name() const { return mName; }
    // The text of a text node or a comment, a processing instruction's data; empty for an element.
    QString value() const { return mValue; }
    // The attribute's value, or the empty text when the element has no such attribute.
    QString attribute(const QString& name) const;
    bool hasAttribute(const QString& name) const;

    const XmlNode* parent() const { return mParent; }
    const XmlNode* firstChild() const { return mFirstChild; }
    const XmlNode* nextSibling() const { return mNextSibling; }
    int childCount() const { return mChildCount; }
    // Walks the children: for a reader that goes by index.
    const XmlNode* child(int index) const;

private:
    // The tree is built by the document's reader alone.
    friend class XmlDocument;
    void appendChild(XmlNode& node);

    Kind mKind;
    QString mName;
    QString mValue;
    QList<std::pair<QString, QString>> mAttributes;
    XmlNode* mParent = nullptr;
    XmlNode* mFirstChild = nullptr;
    XmlNode* mLastChild = nullptr;
    XmlNode* mNextSibling = nullptr;
    int mChildCount = 0;
};
