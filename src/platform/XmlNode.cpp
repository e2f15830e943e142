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

const XmlNode* XmlNode::firstChild() const
{
    return child(0);
}

const XmlNode* XmlNode::nextSibling() const
{
    return mParent ? mParent->child(mIndex + 1) : nullptr;
}

const XmlNode* XmlNode::child(int index) const
{
    return index >= 0 && index < childCount() ? mChildren[static_cast<size_t>(index)].get() : nullptr;
}

void XmlNode::addAttribute(const QString& name, const QString& value)
{
    mAttributes.append({name, value});
}

XmlNode& XmlNode::appendChild(std::unique_ptr<XmlNode> node)
{
    node->mParent = this;
    node->mIndex = childCount();
    mChildren.push_back(std::move(node));
    return *mChildren.back();
}
