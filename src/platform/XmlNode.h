#pragma once

#include <QList>
#include <QString>

// One node of a read-only XML tree (XmlDocument), which owns it and the texts it names: an element or a
// text.
class XmlNode
{
public:
    enum class Kind
    {
        Element,
        Text,
    };

    struct Attribute
    {
        const QString* name;
        QString value;
    };

    XmlNode(Kind kind, const QString& name, const QString* value);

    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    Kind kind() const { return mKind; }
    bool isElement() const { return mKind == Kind::Element; }
    bool isText() const { return mKind == Kind::Text; }

    // An element's name, or "#text".
    QString name() const { return *mName; }
    // The text of a text node; empty for an element.
    QString value() const { return !isElement() && mValue ? *mValue : QString(); }
    // The attribute's value, or the empty text when the element has no such attribute.
    QString attribute(const QString& name) const;
    bool hasAttribute(const QString& name) const;

    const XmlNode* parent() const { return mParent; }
    const XmlNode* firstChild() const { return mFirstChild; }
    const XmlNode* nextSibling() const { return mNextSibling; }
    // The children as written. A tree read from a stream counts the white space between elements that it
    // does not keep, so a reader's progress over the children goes as the document was written.
    int childCount() const { return mChildCount; }
    // Walks the children: for a reader that goes by index.
    const XmlNode* child(int index) const;

private:
    // The tree is built by the document's readers alone.
    friend class XmlDocument;
    void appendChild(XmlNode& node, XmlNode* lastChild);
    const Attribute* findAttribute(const QString& name) const;

    // Every pointer below points into the owning document, which keeps the texts and nodes in place.
    // Long documents hold millions of nodes: this stays a few words.
    Kind mKind;
    int mChildCount = 0;
    int mAttributeCount = 0;
    const QString* mName;
    // An element has attributes (mAttributeCount of them), any other node a value.
    union {
        const QString* mValue;
        const Attribute* mAttributes;
    };
    XmlNode* mParent = nullptr;
    XmlNode* mFirstChild = nullptr;
    XmlNode* mNextSibling = nullptr;
};
