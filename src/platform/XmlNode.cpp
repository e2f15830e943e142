/*
 * Answers queries about one node by following its links: attributes are searched one by one in
 * their block, and children are reached from the first child through the siblings.
 */
#include "platform/XmlNode.h"

XmlNode::XmlNode(Kind kind, const QString& name, const QString* value)
    : mKind(kind), mName(&name), mValue(value)
{}

const XmlNode::Attribute* XmlNode::findAttribute(const QString& name) const
{
    for (int i = 0; i < mAttributeCount; ++i) {
        if (*mAttributes[i].name == name)
            return &mAttributes[i];
    }
    return nullptr;
}

QString XmlNode::attribute(const QString& name) const
{
    const Attribute* found = findAttribute(name);
    return found ? found->value : QString();
}

bool XmlNode::hasAttribute(const QString& name) const
{
    return findAttribute(name) != nullptr;
}

const XmlNode* XmlNode::child(int index) const
{
    // A negative index starts at nullptr and one past the last linked child runs off the chain, so
    // both answer nullptr.
    const XmlNode* node = index >= 0 ? mFirstChild : nullptr;
    for (; node && index > 0; --index)
        node = node->mNextSibling;
    return node;
}

// The caller must pass the current last child, or nullptr when there is none, as the node keeps no
// pointer to it.
void XmlNode::appendChild(XmlNode& node, XmlNode* lastChild)
{
    node.mParent = this;
    if (lastChild)
        lastChild->mNextSibling = &node;
    else
        mFirstChild = &node;
    ++mChildCount;
}
