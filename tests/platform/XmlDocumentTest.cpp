#include "platform/XmlDocument.h"
#include "platform/RuntimeException.h"
#include "support/TestEnvironment.h"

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

TEST(XmlDocument, refusesTextThatIsNotWellFormedAndLeavesNoTree)
{
    const QByteArray cases[] = {
        "",
        "plain text",
        "<a>",
        "<a></b>",
        "<a x=\"1\" x=\"2\"/>",
        "<a>&undeclared;</a>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
        "<!DOCTYPE a SYSTEM \"a.dtd\"><a>&e;</a>",
        "<a>\xEF\xBF\xBF</a>", // U+FFFF
        "<a>\xEF\xBF\xBE</a>", // U+FFFE
        "<a>\xED\xA0\x80</a>", // a lone surrogate
        "<a>\x01</a>",
        "<a/><b/>",
    };
    for (const QByteArray& bytes : cases) {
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
    const QByteArray cases[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a b=\"&quot;1&quot;\">\n    <c>x &amp; y</c>\n</a>\n",
        "<!--before--><a><![CDATA[<raw>]]>&#233;<?fmt bold?></a>",
        "<!DOCTYPE a [<!ENTITY e \"inner\">]><a>&e;</a>",
        "<a>\xC2\x80\t\xC2\x9F\xF0\x9F\x98\x80</a>",
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        XmlDocument document;
        EXPECT_TRUE(document.setContent(bytes));
        EXPECT_TRUE(XmlDocument::isWellFormed(bytes));
    }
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
