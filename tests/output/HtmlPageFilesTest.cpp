/*
 * Checks on disk how HtmlPageFiles::write spreads a list of pages over files: the first page takes
 * the chosen path, the later ones the same name with 2, 3 and so on before the extension. Both
 * tests plant files with put first and read the outcome with contents, so they cover what a run
 * leaves alone as well as what it writes.
 */
#include "output/HtmlPageFiles.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives "(none)", so a missing page is not mistaken for an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE needs a function returning void, and its failure ends this helper only, not the
    // calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(HtmlPageFiles, PagesLieBesideTheChosenFile)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("html-pages"));
    const QString chosen = folder + QStringLiteral("/Script.html");
    put(folder + QStringLiteral("/Script4.html"), "older page 4");
    ASSERT_TRUE(HtmlPageFiles::write(
        chosen, {QStringLiteral("one \u00e9"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_EQ(contents(chosen), QByteArray("one \xc3\xa9"));
    EXPECT_EQ(contents(folder + QStringLiteral("/Script2.html")), "two");
    EXPECT_EQ(contents(folder + QStringLiteral("/Script3.html")), "three");
    EXPECT_EQ(contents(folder + QStringLiteral("/Script4.html")), "older page 4")
        << "a page of an earlier, longer export stays";
}

TEST(HtmlPageFiles, APageThatCannotBeWrittenLeavesNoPageOfTheRun)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("html-pages-blocked"));
    const QString chosen = folder + QStringLiteral("/Script.html");
    put(folder + QStringLiteral("/Script3.html"), "older page 3");
    // A folder where page 2 belongs cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Script2.html")));
    // The blocked page is the middle one, so the checks below cover both sides of it: page 1 must
    // not remain and the older page 3 must keep its bytes.
    EXPECT_FALSE(HtmlPageFiles::write(
        chosen, {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_EQ(contents(folder + QStringLiteral("/Script3.html")), "older page 3");
}

} // namespace
