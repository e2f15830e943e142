#include "platform/XmlDocument.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QStringList childNames(const XmlNode& parent)
{
    QStringList names;
    for (const XmlNode* node = parent.firstChild(); node; node = node->nextSibling())
        names << node->name();
    return names;
}

bool readStream(XmlDocument& document, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return document.read(buffer);
}

} // namespace

const QByteArray notWellFormed[] = {
    "",
    "plain text",
    "<a>",
    "<a></b>",
    "<a x=\"1\" x=\"2\"/>",
    "<a>&undeclared;</a>",
    "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
    "<!DOCTYPE a SYSTEM \"a.dtd\"><a>&e;</a>",
    "<!DOCTYPE a [<!NOTATION n SYSTEM \"n\"><!ENTITY e SYSTEM \"e.png\" NDATA n>]><a/>",
    "<a>\xEF\xBF\xBF</a>", // U+FFFF
    "<a>\xEF\xBF\xBE</a>", // U+FFFE
    "<a>\xED\xA0\x80</a>", // a lone surrogate
    "<a>\x01</a>",
    "<a/><b/>",
};

const QByteArray wellFormed[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a b=\"&quot;1&quot;\">\n    <c>x &amp; y</c>\n</a>\n",
    "<!--before--><a><![CDATA[<raw>]]>&#233;<?fmt bold?></a>",
    "<!DOCTYPE a [<!ENTITY e \"inner\">]><a>&e;</a>",
    "<a>\xC2\x80\t\xC2\x9F\xF0\x9F\x98\x80</a>",
};

// The check alone answers as the reading of the tree does, and a refused document leaves no tree.
TEST(XmlDocument, isRefusedAndAcceptedAsTheCheckAnswers)
{
    for (const bool good : {false, true}) {
        for (const QByteArray& bytes :
             good ? QList<QByteArray>(std::begin(wellFormed), std::end(wellFormed))
                  : QList<QByteArray>(std::begin(notWellFormed), std::end(notWellFormed))) {
            SCOPED_TRACE(bytes.toStdString());
            XmlDocument document;
            ASSERT_TRUE(readStream(document, "<ok/>"));
            EXPECT_EQ(readStream(document, bytes), good);
            EXPECT_EQ(XmlDocument::isWellFormed(bytes), good);
            EXPECT_EQ(document.errorString().isEmpty(), good);
            EXPECT_EQ(document.documentElement() != nullptr, good);
        }
    }
}

// The tree of a stream holds elements, attributes and texts; the comments and processing instructions are
// passed over and the white space between elements is counted but not kept.
TEST(XmlDocument, aStreamKeepsNoNodeButElementsAndTexts)
{
    XmlDocument document;
    ASSERT_TRUE(readStream(document, "<?xml version=\"1.0\"?>\n<!--before-->\n"
                                     "<!DOCTYPE Root [<!ENTITY who \"Anna\">]>\n<Root A=\"1\">\n"
                                     "  <Item Name=\"x &amp; &who;\">run  <!-- note -->text &who;</Item>\n"
                                     "  <?fmt bold?>\n  <Empty></Empty><Blank> \t</Blank>\n"
                                     "  <Mixed>a <b/> <![CDATA[<c>]]></Mixed>\n</Root>\n<!--after-->"));
    const XmlNode* root = document.documentElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->nextSibling(), nullptr);
    EXPECT_EQ(root->attribute("A"), "1");
    EXPECT_EQ(childNames(*root), QStringList({"Item", "Empty", "Blank", "Mixed"}));
    EXPECT_EQ(root->childCount(), 8);
    const XmlNode* item = root->firstChild();
    EXPECT_EQ(item->attribute("Name"), "x & Anna");
    EXPECT_EQ(childNames(*item), QStringList({"#text"}));
    EXPECT_EQ(item->firstChild()->value(), "run  text Anna");
    EXPECT_EQ(root->child(1)->childCount(), 0);
    EXPECT_EQ(root->child(2)->firstChild()->value(), " \t");
    const XmlNode* mixed = root->child(3);
    EXPECT_EQ(childNames(*mixed), QStringList({"#text", "b", "#text"}));
    EXPECT_EQ(mixed->firstChild()->value(), "a ");
    EXPECT_EQ(mixed->child(2)->value(), " <c>");
    EXPECT_EQ(mixed->parent(), root);
}

TEST(XmlDocument, acceptsC1ControlsAndTabsAndReplacesAnEarlierTree)
{
    XmlDocument document;
    ASSERT_TRUE(readStream(document, "<first/>"));
    ASSERT_TRUE(readStream(document, "<second>\xC2\x80\t\xC2\x9F</second>"));
    EXPECT_EQ(document.documentElement()->name(), "second");
    EXPECT_EQ(document.documentElement()->firstChild()->value(), QString::fromUtf8("\u0080\t\u009f"));
    EXPECT_EQ(document.documentElement()->nextSibling(), nullptr);
}
