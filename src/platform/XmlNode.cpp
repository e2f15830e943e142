#include "platform/XmlNode.h"

XmlNode::XmlNode(Kind kind, QString name, QString value)
    : mKind(kind), mName(std::move(name)), mValue(std::move(value))
{}

QString XmlNode::attribute(const QString& name) const
{
    for (const auto& [key, value] : mAttributes) {
        if (key == name)
            return value;
    }
    return {};
}

bool XmlNode::hasAttribute(const QString& name) const
{
    for (const auto& attribute : mAttributes) {
        if (attribute.first == name)
            return true;
    }
    return false;
}

const XmlNode* XmlNode::child(int index) const
{
    const XmlNode* node = index >= 0 ? mFirstChild : nullptr;
    for (; node && index > 0; --index)
        node = node->mNextSibling;
    return node;
}

void XmlNode::appendChild(XmlNode& node)
{
    node.mParent = this;
    if (mLastChild)
        mLastChild->mNextSibling = &node;
    else
        mFirstChild = &node;
    mLastChild = &node;
    ++mChildCount;
}
