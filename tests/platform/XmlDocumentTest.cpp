#include "platform/XmlDocument.h"
#include "platform/RuntimeException.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList childNames(const XmlNode& parent)
{
    QStringList names;
    for (const XmlNode* node = parent.firstChild(); node; node = node->nextSibling())
        names << node->name();
    return names;
}

QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = TestEnvironment::makeFolder(QStringLiteral("xml")) + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

bool readStream(XmlDocument& document, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return document.read(buffer);
}

} // namespace

TEST(XmlDocument, keepsWhiteSpaceTextBetweenElementsAsChildren)
{
    XmlDocument document;
    ASSERT_TRUE(document.setContent("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<Root A=\"1\">\n    <Item Name=\"x &amp; y\">run  text</Item>\n"
                                    "    <Empty></Empty>\n</Root>\n"));
    const XmlNode* root = document.documentElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Root");
    EXPECT_EQ(root->attribute("A"), "1");
    EXPECT_EQ(root->attribute("Missing"), "");
    EXPECT_FALSE(root->hasAttribute("Missing"));
    EXPECT_EQ(childNames(*root), QStringList({"#text", "Item", "#text", "Empty", "#text"}));
    EXPECT_EQ(root->childCount(), 5);
    EXPECT_EQ(root->firstChild()->value(), "\n    ");
    EXPECT_TRUE(root->firstChild()->isText());

    const XmlNode* item = root->child(1);
    EXPECT_TRUE(item->isElement());
    EXPECT_EQ(item->attribute("Name"), "x & y");
    EXPECT_EQ(item->childCount(), 1);
    EXPECT_EQ(item->firstChild()->value(), "run  text");
    EXPECT_EQ(item->parent(), root);
    EXPECT_EQ(root->child(3)->childCount(), 0);
    EXPECT_EQ(root->child(4)->nextSibling(), nullptr);
}

TEST(XmlDocument, readsEntitiesCdataCommentsAndProcessingInstructions)
{
    XmlDocument document;
    ASSERT_TRUE(document.setContent("<!--before--><a>x &lt;y&gt; \"'<![CDATA[<raw>]]>&#233;<?fmt bold?>"
                                    "<!-- note --></a>"));
    EXPECT_EQ(document.firstChild()->kind(), XmlNode::Kind::Comment);
    EXPECT_EQ(document.firstChild()->value(), "before");
    EXPECT_EQ(document.childCount(), 2);
    const XmlNode* a = document.documentElement();
    ASSERT_EQ(a->childCount(), 3);
    EXPECT_EQ(a->child(0)->value(), QString::fromUtf8("x <y> \"'<raw>\u00e9"));
    EXPECT_EQ(a->child(1)->kind(), XmlNode::Kind::ProcessingInstruction);
    EXPECT_EQ(a->child(1)->name(), "fmt");
    EXPECT_EQ(a->child(1)->value(), "bold");
    EXPECT_EQ(a->child(2)->name(), "#comment");
    EXPECT_EQ(a->child(2)->value(), " note ");
}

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

TEST(XmlDocument, refusesTextThatIsNotWellFormedAndLeavesNoTree)
{
    for (const QByteArray& bytes : notWellFormed) {
        SCOPED_TRACE(bytes.toStdString());
        XmlDocument document;
        ASSERT_TRUE(document.setContent("<ok/>"));
        EXPECT_FALSE(document.setContent(bytes));
        EXPECT_FALSE(XmlDocument::isWellFormed(bytes));
        EXPECT_FALSE(document.errorString().isEmpty());
        EXPECT_EQ(document.documentElement(), nullptr);
    }
}

TEST(XmlDocument, theCheckAloneAcceptsWhatTheTreeReads)
{
    for (const QByteArray& bytes : wellFormed) {
        SCOPED_TRACE(bytes.toStdString());
        XmlDocument document;
        EXPECT_TRUE(document.setContent(bytes));
        EXPECT_TRUE(XmlDocument::isWellFormed(bytes));
    }
}

// Read as a stream, a document is refused and accepted as when it is read whole.
TEST(XmlDocument, aStreamIsRefusedAndAcceptedAsTheBytesAre)
{
    for (const bool good : {false, true}) {
        for (const QByteArray& bytes :
             good ? QList<QByteArray>(std::begin(wellFormed), std::end(wellFormed))
                  : QList<QByteArray>(std::begin(notWellFormed), std::end(notWellFormed))) {
            SCOPED_TRACE(bytes.toStdString());
            XmlDocument document;
            ASSERT_TRUE(document.setContent("<ok/>"));
            EXPECT_EQ(readStream(document, bytes), good);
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
    EXPECT_EQ(document.childCount(), 1);
    const XmlNode* root = document.documentElement();
    ASSERT_NE(root, nullptr);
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
    ASSERT_TRUE(document.setContent("<first/>"));
    ASSERT_TRUE(document.setContent("<second>\xC2\x80\t\xC2\x9F</second>"));
    EXPECT_EQ(document.documentElement()->name(), "second");
    EXPECT_EQ(document.documentElement()->firstChild()->value(), QString::fromUtf8("\u0080\t\u009f"));
    EXPECT_EQ(document.childCount(), 1);
}

TEST(XmlDocument, loadsAFileAndFailsNamingAFileThatIsNotXml)
{
    XmlDocument document;
    document.load(writeFile(QStringLiteral("good.xml"), "<Root><Child/></Root>"));
    EXPECT_EQ(childNames(*document.documentElement()), QStringList({"Child"}));

    const QString bad = writeFile(QStringLiteral("bad.xml"), "<Root><Child></Root>");
    const QString missing = bad + QStringLiteral(".missing");
    for (const QString& path : {bad, missing}) {
        try {
            document.load(path);
            ADD_FAILURE() << "no failure for " << path.toStdString();
        } catch (const RuntimeException& failure) {
            EXPECT_EQ(failure.kind(), RuntimeException::Kind::IO);
            EXPECT_TRUE(failure.Message.contains(path)) << failure.Message.toStdString();
        }
        EXPECT_EQ(document.documentElement(), nullptr);
    }
}
