/*
 * Checks the reading of XML from a device into a tree of XmlNode, and the refusal of what is not
 * accepted. A read replaces the document's earlier tree, and a failed one leaves no tree at all.
 * Two options change the course of a read: SetAside takes the children of named elements out of
 * the tree and may hand each to a callback, and an XmlStreamHandler hears the tokens as they pass.
 * The callback and the handler can each stop the read by returning false, which counts as a
 * failure like any other.
 */
#include "platform/XmlDocument.h"
#include "platform/XmlStreamHandler.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Follows the sibling links, so it lists only nodes kept in the tree; a text node appears as
// "#text".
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

// Broken markup is not the only ground for refusal. A document that declares an external entity is
// refused as well, even if it makes no use of it, as in the row with NDATA, whose root is an empty
// element.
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

// An entity declared inside the document with its text is accepted, unlike the external ones
// above, and so are comments and processing instructions outside or inside the root.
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
        // The two arrays differ in length and so in type; copying each into a QList gives both
        // branches of the conditional one type to loop over.
        for (const QByteArray& bytes :
             good ? QList<QByteArray>(std::begin(wellFormed), std::end(wellFormed))
                  : QList<QByteArray>(std::begin(notWellFormed), std::end(notWellFormed))) {
            SCOPED_TRACE(bytes.toStdString());
            XmlDocument document;
            // A good document is read first, so that the null root expected after a refusal shows
            // the earlier tree was dropped and not merely that none was built.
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
    // Four elements and four runs of white space: before Item, between Item and Empty, before
    // Mixed and after it. The processing instruction does not split the run around it in two.
    EXPECT_EQ(root->childCount(), 8);
    const XmlNode* item = root->firstChild();
    EXPECT_EQ(item->attribute("Name"), "x & Anna");
    EXPECT_EQ(childNames(*item), QStringList({"#text"}));
    // The comment inside the text leaves one node, not two, and the entity is expanded in place,
    // here as in the attribute above.
    EXPECT_EQ(item->firstChild()->value(), "run  text Anna");
    // The index of child() runs over the kept nodes, so Empty is 1 although white space was
    // counted before it. childCount() can therefore be larger than the number of nodes child() can
    // reach.
    EXPECT_EQ(root->child(1)->childCount(), 0);
    // White space is kept when it is the whole content of an element, unlike the white space
    // between elements.
    EXPECT_EQ(root->child(2)->firstChild()->value(), " \t");
    const XmlNode* mixed = root->child(3);
    EXPECT_EQ(childNames(*mixed), QStringList({"#text", "b", "#text"}));
    EXPECT_EQ(mixed->firstChild()->value(), "a ");
    // The space after b and the CDATA section join into one text node, so this space is not
    // dropped as white space between elements.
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
    // A root left over from the first read would show here as a sibling of the new one.
    EXPECT_EQ(document.documentElement()->nextSibling(), nullptr);
}

// What a taken child held when it was handed over: its name, its parent's ordinal, its attribute and the
// names and texts below it.
struct TakenChild
{
    QString name;
    int parent;
    QString type;
    QStringList below;
};

// EXPECT_EQ compares the vectors of taken children through this operator, and googletest calls
// PrintTo to show the elements when they differ.
bool operator==(const TakenChild& a, const TakenChild& b)
{
    return a.name == b.name && a.parent == b.parent && a.type == b.type && a.below == b.below;
}

void PrintTo(const TakenChild& child, std::ostream* out)
{
    *out << child.name.toStdString() << '/' << child.parent << '/' << child.type.toStdString() << '/'
         << child.below.join(u',').toStdString();
}

// Goes depth first in document order and flattens the levels: a Paragraph holding a Text that
// holds "one" gives "Text", "one". Element names and texts are not told apart in the list.
QStringList namesAndTextsBelow(const XmlNode& node)
{
    QStringList found;
    for (const XmlNode* child = node.firstChild(); child; child = child->nextSibling())
        found << (child->isText() ? child->value() : child->name()) << namesAndTextsBelow(*child);
    return found;
}

// Reads with the children of "Content" set aside and copies what each one holds into taken during
// the callback, since the node does not stay in the tree. A child is recorded before the answer is
// given, so with stopAfter 2 the second child is in the list although it was refused. The default
// of -1 can equal no size and lets the reading run to its end.
bool readSettingAside(XmlDocument& document, const QByteArray& bytes, std::vector<TakenChild>& taken,
                      int stopAfter = -1, XmlStreamHandler* listener = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const XmlDocument::SetAside aside{
        QStringLiteral("Content"), [&](const XmlNode& child, int parent) {
            taken.push_back({child.name(), parent, child.attribute(u"Type"_qs), namesAndTextsBelow(child)});
            return static_cast<int>(taken.size()) != stopAfter;
        }};
    return listener ? document.read(buffer, aside, *listener) : document.read(buffer, aside);
}

// The children of the root's elements of the name come one at a time, each whole, and leave the tree;
// their parents count them with the white space between them, and the same name deeper down keeps its
// children.
TEST(XmlDocument, handsOverTheChildrenSetAsideOneAtATime)
{
    const QByteArray bytes = "<Script><Content>\n  <Paragraph Type=\"Action\"><Text>one</Text></Paragraph>\n"
                             "  <Paragraph Type=\"Cue\"/>\n note</Content>"
                             "<TitlePage><Content><Paragraph/></Content></TitlePage>"
                             "<Content><Shot/></Content></Script>";
    XmlDocument document;
    std::vector<TakenChild> taken;
    ASSERT_TRUE(readSettingAside(document, bytes, taken));
    // The parent number counts only the root's elements with the set-aside name: TitlePage stands
    // between the two Content elements, yet the parent of Shot is 1.
    const std::vector<TakenChild> expected = {
        {"Paragraph", 0, "Action", {"Text", "one"}},
        {"Paragraph", 0, "Cue", {}},
        {"Shot", 1, "", {}},
    };
    EXPECT_EQ(taken, expected);
    const XmlNode& root = *document.documentElement();
    EXPECT_EQ(childNames(root), QStringList({"Content", "TitlePage", "Content"}));
    const XmlNode& first = *root.firstChild();
    // Two paragraphs taken away, the white space before each of them, and the text "\n note",
    // which is the one child still in the tree.
    EXPECT_EQ(first.childCount(), 5);
    EXPECT_EQ(namesAndTextsBelow(first), QStringList({"\n note"}));
    EXPECT_EQ(namesAndTextsBelow(*first.nextSibling()), QStringList({"Content", "Paragraph"}));
    EXPECT_EQ(first.nextSibling()->nextSibling()->childCount(), 1);
    EXPECT_EQ(first.nextSibling()->nextSibling()->firstChild(), nullptr);
}

TEST(XmlDocument, aChildRefusedStopsTheReadingAndANotWellFormedOneIsRefused)
{
    XmlDocument document;
    std::vector<TakenChild> taken;
    // The callback refuses c, so d is not handed over, and what was read of the tree is dropped.
    EXPECT_FALSE(readSettingAside(document, "<a><Content><b/><c/><d/></Content></a>", taken, 2));
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_EQ(document.documentElement(), nullptr);
    taken.clear();
    // The mismatch comes before b is closed, so b is not yet whole and the callback does not get
    // it.
    EXPECT_FALSE(readSettingAside(document, "<a><Content><b><c></b></Content></a>", taken));
    EXPECT_TRUE(taken.empty());
}

namespace {

// Writes down every token it hears; its false after the named element's start stops the reading.
class TokenLog final : public XmlStreamHandler
{
public:
    explicit TokenLog(QString stopAt = QString()) : stopAt(std::move(stopAt)) {}

    bool startElement(const QString& name, const Attributes&) override
    {
        // The name is logged before it is compared, so the element that stops the reading is the
        // last token in the log. An empty stopAt matches no element, as a name cannot be empty.
        tokens << u"<"_qs + name;
        return name != stopAt;
    }
    bool endElement() override
    {
        tokens << u">"_qs;
        return true;
    }
    bool characters(QStringView text) override
    {
        tokens << text.toString();
        return true;
    }

    QStringList tokens;

private:
    QString stopAt;
};

// Sets no limit on the children taken, so that a stop can come only from the listener or from the
// document.
bool readListening(XmlDocument& document, const QByteArray& bytes, std::vector<TakenChild>& taken,
                   XmlStreamHandler& listener)
{
    return readSettingAside(document, bytes, taken, -1, &listener);
}

} // namespace

// A listener hears the whole stream, the children set aside included, while the tree and the set-aside
// children come out as they do without one; its false stops the reading and leaves no tree.
TEST(XmlDocument, aListenerHearsTheReadingOfTheTreeAndCanStopIt)
{
    const QByteArray bytes =
        "<Script><Content><Paragraph Type=\"Action\"><Text>one</Text></Paragraph></Content><Notes>n</Notes>"
        "</Script>";
    XmlDocument document;
    std::vector<TakenChild> taken;
    TokenLog log;
    ASSERT_TRUE(readListening(document, bytes, taken, log));
    EXPECT_EQ(log.tokens, QStringList({"<Script", "<Content", "<Paragraph", "<Text", "one", ">", ">", ">",
                                       "<Notes", "n", ">", ">"}));
    const std::vector<TakenChild> expected = {{"Paragraph", 0, "Action", {"Text", "one"}}};
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(childNames(*document.documentElement()), QStringList({"Content", "Notes"}));

    taken.clear();
    TokenLog stopping(QStringLiteral("Paragraph"));
    EXPECT_FALSE(readListening(document, bytes, taken, stopping));
    // The reading ends at the start of Paragraph, before that child is whole, so there are no end
    // tokens and nothing was handed over.
    EXPECT_EQ(stopping.tokens, QStringList({"<Script", "<Content", "<Paragraph"}));
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(document.documentElement(), nullptr);
}

// Children set aside with no one to take them are only counted: the tree around them is whole, and a
// child that is not well-formed still refuses the document.
TEST(XmlDocument, childrenSetAsideWithoutATakeAreCountedAndReadPastUnbuilt)
{
    // An empty function in place of the callback means that nobody takes the children.
    const XmlDocument::SetAside passedOver{QStringLiteral("Content"), {}};
    const auto read = [&](XmlDocument& document, const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return document.read(buffer, passedOver);
    };
    XmlDocument document;
    ASSERT_TRUE(read(document, "<Script><Content>\n <Paragraph><Text>one</Text></Paragraph>\n <Paragraph/>\n"
                               "</Content><Notes a=\"1\">n</Notes></Script>"));
    const XmlNode& root = *document.documentElement();
    EXPECT_EQ(childNames(root), QStringList({"Content", "Notes"}));
    // Two paragraphs and three runs of white space, the last one before the closing tag; none of
    // them is kept as a node.
    EXPECT_EQ(root.firstChild()->childCount(), 5);
    EXPECT_EQ(root.firstChild()->firstChild(), nullptr);
    EXPECT_EQ(namesAndTextsBelow(*root.firstChild()->nextSibling()), QStringList({"n"}));
    EXPECT_EQ(root.firstChild()->nextSibling()->attribute(u"a"_qs), u"1"_qs);

    // The Text element left open lies inside a child that is not built, so this shows that such
    // children are still parsed in full. The document holds the tree of the earlier read, which
    // must be gone afterwards.
    EXPECT_FALSE(read(document, "<Script><Content><Paragraph><Text></Paragraph></Content></Script>"));
    EXPECT_EQ(document.documentElement(), nullptr);
}
