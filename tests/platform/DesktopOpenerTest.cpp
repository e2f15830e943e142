/*
 * Opening files and addresses through the desktop's opener, with a fake opener standing in for the
 * real one. The fake gives a chosen exit status and records the arguments it was called with. Each
 * answer arrives through a callback, so answerTo() runs the event loop until it has come.
 */
#include "platform/DesktopOpener.h"
#include "support/FakeDesktopOpener.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The desktop's answer to one open, once it has come.
std::optional<bool> answerTo(const QUrl& address)
{
    std::optional<bool> answer;
    DesktopOpener::open(address, [&answer](bool opened) { answer = opened; });
    EXPECT_FALSE(answer) << "answered before the event loop ran";
    // After 20 seconds without an answer the optional stays empty, which equals neither true nor
    // false, so a caller's comparison fails either way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20000));
    return answer;
}

} // namespace

TEST(DesktopOpener, answersWithTheOpenersExitStatus)
{
    struct Case
    {
        int exitStatus;
        bool opened;
    };
    // Status 4 is there so that a status other than the fake's two named ones also counts as not
    // opened.
    const Case cases[] = {
        {FakeDesktopOpener::opened, true}, {FakeDesktopOpener::nothingOpensIt, false}, {4, false}};
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("opener-status"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitStatus);
        const FakeDesktopOpener desktop(QDir(folder).filePath(QString::number(c.exitStatus)), c.exitStatus);
        EXPECT_EQ(answerTo(QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf"))), c.opened);
    }
}

// A file goes as its path, one argument whatever it holds; an address as its encoded text.
TEST(DesktopOpener, handsTheFileOrAddressOverAsOneArgument)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("opener-arguments"));
    const FakeDesktopOpener desktop(folder, FakeDesktopOpener::opened);
    // Spaces, a semicolon and $(rm) would be split or run if the path went through a shell; the
    // call must show the text unchanged.
    const QString file = QStringLiteral("/tmp/My Script; $(rm) - \u00E9t\u00E9.pdf");
    answerTo(QUrl::fromLocalFile(file));
    answerTo(QUrl(QStringLiteral("https://example.org/a page?q=1")));
    EXPECT_EQ(desktop.calls(), (QStringList{file, QStringLiteral("https://example.org/a%20page?q=1")}));
}

TEST(DesktopOpener, aDesktopWithoutAnOpenerOpensNothing)
{
    // The environment belongs to the whole process, so PATH is put back for later tests; EXPECT
    // rather than ASSERT lets a failed check still reach that line.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("opener-none"))));
    EXPECT_EQ(answerTo(QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf"))), false);
    qputenv("PATH", path);
}
