/*
 * Checks the translation between the program's paragraph break, a carriage return, and the line
 * feeds of the system clipboard, in both directions. Most cases put text on the real Qt clipboard
 * and read it back through SystemClipboard. The last test swaps in a source of its own, because it
 * needs content that is null or has no text format.
 */
#include "platform/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

struct LineEndCase
{
    const char* system;
    const char* program;
};

// The content another program offers: given formats only.
class OfferedContent
{
public:
    // The source hands out this same pointer at each call, so the data must outlive the guard.
    explicit OfferedContent(const QMimeData* data)
    {
        SystemClipboard::setSource([data] { return data; });
    }
    ~OfferedContent() { SystemClipboard::resetSource(); }
};

} // namespace

TEST(SystemClipboard, readsEveryLineEndAsOneParagraphBreak)
{
    // A carriage return and line feed together count as one break, but "\n\r\n" is a lone line
    // feed followed by such a pair and so gives two.
    const LineEndCase cases[] = {
        {"a\r\nb", "a\rb"},       {"a\nb", "a\rb"}, {"a\rb", "a\rb"},       {"a\n\nb", "a\r\rb"},
        {"a\r\n\r\nb", "a\r\rb"}, {"\n", "\r"},     {"a\n\r\nb", "a\r\rb"}, {"", ""},
    };
    for (const LineEndCase& c : cases) {
        SCOPED_TRACE(c.system);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.system));
        EXPECT_EQ(SystemClipboard::text(), QString::fromLatin1(c.program));
    }
}

TEST(SystemClipboard, writesParagraphBreaksAsLineFeeds)
{
    SystemClipboard::setText(QStringLiteral("a\rb\r"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\nb\n"));
    EXPECT_EQ(SystemClipboard::text(), QStringLiteral("a\rb\r")) << "a round trip gives the text back";
}

TEST(SystemClipboard, ownCopyOnlyWhenTheTranslatedTextIsExactlyTheCopy)
{
    struct Case
    {
        const char* onClipboard;
        const char* ownCopy;
        bool own;
    };
    // The clipboard text is translated before it is compared, letter case and trailing spaces
    // count, and an empty copy is not an own copy even when the clipboard is empty too.
    const Case cases[] = {
        {"JOHN\nenters", "JOHN\renters", true},
        {"john\nenters", "JOHN\renters", false}, // copied again elsewhere in other letters
        {"JOHN", "JOHN ", false},
        {"", "", false},
        {"JOHN", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onClipboard);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.onClipboard));
        EXPECT_EQ(SystemClipboard::holdsOwnCopy(QString::fromLatin1(c.ownCopy)), c.own);
    }
}

TEST(SystemClipboard, contentWithoutTextOffersNone)
{
    {
        const OfferedContent nothing(nullptr);
        EXPECT_FALSE(SystemClipboard::hasText());
        EXPECT_EQ(SystemClipboard::text(), QString());
        EXPECT_FALSE(SystemClipboard::holdsOwnCopy(QStringLiteral("x")));
    }
    QMimeData picture;
    picture.setData(QStringLiteral("image/png"), QByteArrayLiteral("\x89PNG"));
    {
        const OfferedContent imageOnly(&picture);
        EXPECT_FALSE(SystemClipboard::hasText());
        EXPECT_EQ(SystemClipboard::text(), QString());
    }
    QMimeData words;
    words.setText(QStringLiteral("words"));
    // Declared after the data it offers, so it is destroyed first and the source is reset while
    // the data still exists.
    const OfferedContent text(&words);
    EXPECT_TRUE(SystemClipboard::hasText());
}
