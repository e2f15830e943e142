/*
 * Installs the build into a test folder and asks the desktop's own command line tools what they
 * make of it. The fixture installs once for its suite, and its tests then read that one tree. Each
 * tool runs through run() with an environment that points it at the test's data folder. The
 * databases have to be updated before file types or default programs are queried. The last test
 * stands apart from the fixture and registers the build tree through the set-up script.
 */
#include "app/FileTypes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The build installed into a folder of the test's own, and read by the desktop's own tools as a file
// manager reads it: the entry, the file types and the icons.
namespace {

const QString buildFolder = QStringLiteral(STORYLOOM_BUILD_DIR);

// An exit code of -1 stands for a program that did not start, did not finish in time or crashed.
struct ToolRun
{
    int exitCode = -1;
    QString output;
};

// The desktop's tools see only the data under `data` and the system's own types, never the machine's
// session or the user's folders.
QProcessEnvironment desktopEnvironment(const QString& data)
{
    // The environment starts empty, so a variable not inserted here doesn't reach the tool. HOME
    // and the configuration folder lie beside the data folder: for data in prefix/share, HOME is
    // prefix.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), QFileInfo(data).path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QFileInfo(data).path() + QStringLiteral("/config"));
    return environment;
}

// Runs a program to its end and returns its exit code with its trimmed output. Both output
// channels are merged, so warnings sent to standard error count as output, and a test that expects
// empty output notices them.
ToolRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait is at most two minutes. It also returns false if the program could not be started,
    // and errorString() then tells which of the two it was.
    if (!process.waitForFinished(120000))
        return {-1, QStringLiteral("did not finish: ") + process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll()).trimmed()};
}

// The set-up script installs every tool these tests read with; a missing one is a failure, not a skip.
QString tool(const char* name)
{
    // A missing tool fails the test here but still returns an empty path; run() then can't start
    // it and gives -1.
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    EXPECT_FALSE(found.isEmpty()) << name << " is missing: scripts/setup.sh installs it";
    return found;
}

QString queryFileType(const QString& file, const QString& data)
{
    return run(tool("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), file},
               desktopEnvironment(data))
        .output;
}

void copyAs(const QString& source, const QString& target)
{
    // QFile::copy refuses to overwrite, so a file left under the target's name has to go first.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
}

// The install's result is kept in a static member because SetUpTestSuite runs before any test
// object exists. SetUp checks it before each test, so a failed install fails every test of the
// suite and shows its output.
class DesktopIntegration : public ::testing::Test
{
protected:
    // One install for the whole suite: cmake --install into a prefix of the sandbox, the program stripped
    // of its debugging information as a package installs it.
    static void SetUpTestSuite()
    {
        prefix = TestEnvironment::makeFolder(QStringLiteral("desktop-install"));
        // The install runs in the full environment of the test process, unlike the desktop's
        // tools, which get the reduced one.
        installed = run(QStringLiteral(STORYLOOM_CMAKE),
                        {QStringLiteral("--install"), buildFolder, QStringLiteral("--prefix"), prefix,
                         QStringLiteral("--strip")},
                        QProcessEnvironment::systemEnvironment());
    }

    void SetUp() override { ASSERT_EQ(installed.exitCode, 0) << installed.output.toStdString(); }

    // The share folder under the prefix serves as XDG_DATA_HOME for the tools, so they find the
    // installed entry, types and icons where a user's own data would be.
    static QString data() { return prefix + QStringLiteral("/share"); }
    static QString share(const QString& path) { return data() + QLatin1Char('/') + path; }

    static inline QString prefix;
    static inline ToolRun installed;
};

} // namespace

TEST_F(DesktopIntegration, theInstallHoldsTheProgramItsDataTheEntryTheTypesAndTheIcons)
{
    EXPECT_TRUE(QFileInfo(prefix + QStringLiteral("/bin/storyloom")).isExecutable());
    // Help opens the guide from the program's own folder.
    QFile guide(prefix + QStringLiteral("/bin/User Guide.pdf"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes, so an empty file or one of another kind under this
    // name is noticed.
    EXPECT_TRUE(guide.read(5) == "%PDF-");
    // The program looks for its data in ../share/storyloom beside its folder.
    EXPECT_TRUE(QFileInfo::exists(share(QStringLiteral("storyloom/Sample Project.slp"))));
    EXPECT_FALSE(QDir(share(QStringLiteral("storyloom/Library")))
                     .entryList({QStringLiteral("*.slr")}, QDir::Files)
                     .isEmpty());
    EXPECT_FALSE(QDir(share(QStringLiteral("storyloom/Templates")))
                     .entryList({QStringLiteral("*.slt")}, QDir::Files)
                     .isEmpty());
    EXPECT_TRUE(QFileInfo::exists(share(QStringLiteral("applications/storyloom.desktop"))));
    EXPECT_TRUE(QFileInfo::exists(share(QStringLiteral("mime/packages/storyloom.xml"))));
    // Seven sizes with four icons each make 28 images. An image that can't be loaded has no size
    // and fails the first check.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QString folder = share(QStringLiteral("icons/hicolor/%1x%1/").arg(size));
        for (const QString& icon : {QStringLiteral("apps/storyloom"),
                                    QStringLiteral("mimetypes/application-x-storyloom-project"),
                                    QStringLiteral("mimetypes/application-x-storyloom-reference"),
                                    QStringLiteral("mimetypes/application-x-storyloom-template")}) {
            const QImage image(folder + icon + QStringLiteral(".png"));
            EXPECT_EQ(image.size(), QSize(size, size)) << icon.toStdString();
            // The pixel at the lower left must be fully transparent, so an icon with a filled
            // background fails.
            EXPECT_EQ(qAlpha(image.pixel(0, size - 1)), 0) << "the corner lets the backdrop through";
        }
    }
}

TEST_F(DesktopIntegration, theEntryIsValidAndTheDesktopOpensProjectsWithIt)
{
    const QString entry = share(QStringLiteral("applications/storyloom.desktop"));
    // The validator can print warnings and hints and still exit with 0, so the output is checked
    // as well as the code.
    const ToolRun validated = run(tool("desktop-file-validate"), {entry}, desktopEnvironment(data()));
    EXPECT_EQ(validated.exitCode, 0);
    EXPECT_EQ(validated.output, QString()) << "no error, warning or hint";

    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The line breaks on both sides make the match cover the whole line, so extra arguments or a
    // longer path would fail it. %F stands for the list of files to open.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=storyloom %F\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nIcon=storyloom\n")));

    // The association a file manager follows when a project is double-clicked.
    ASSERT_EQ(run(tool("update-desktop-database"), {share(QStringLiteral("applications"))},
                  desktopEnvironment(data()))
                  .exitCode,
              0);
    // The query relies on the cache that update-desktop-database has just built from the entries
    // in the applications folder.
    EXPECT_EQ(run(tool("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-storyloom-project")},
                  desktopEnvironment(data()))
                  .output,
              QStringLiteral("storyloom.desktop"));
}

TEST_F(DesktopIntegration, theFileTypesLoadAndNameTheProgramsFilesByTheirTable)
{
    // xdg-mime reads the database that this tool builds from the installed package, so it has to
    // run before the first query.
    const ToolRun loaded =
        run(tool("update-mime-database"), {share(QStringLiteral("mime"))}, desktopEnvironment(data()));
    ASSERT_EQ(loaded.exitCode, 0) << loaded.output.toStdString();

    // The table is filled before the cases below refer to its entries.
    FileTypes::declare();
    const QString files = TestEnvironment::makeFolder(QStringLiteral("desktop-files"));
    const QString sample = share(QStringLiteral("storyloom/Sample Project.slp"));
    const struct
    {
        const FileType& type;
        const char* mimeType;
    } cases[] = {{FileTypes::pStoryloomProject, "application/x-storyloom-project"},
                 {FileTypes::pStoryloomReference, "application/x-storyloom-reference"},
                 {FileTypes::pStoryloomTemplate, "application/x-storyloom-template"}};
    // The same sample project is copied under each of the three extensions, so its content can't
    // tell the types apart and the answer has to come from the name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mimeType);
        const QString file = files + QStringLiteral("/Story") + c.type.Extensions;
        copyAs(sample, file);
        EXPECT_EQ(queryFileType(file, data()), QLatin1String(c.mimeType));
        // The second name is in capitals throughout, so the pattern for the extension has to match
        // without regard to letter case.
        const QString shouted = files + QStringLiteral("/STORY") + c.type.Extensions.toUpper();
        copyAs(sample, shouted);
        EXPECT_EQ(queryFileType(shouted, data()), QLatin1String(c.mimeType)) << "letter case aside";
    }

    QFile package(share(QStringLiteral("mime/packages/storyloom.xml")));
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(package.readAll());
    // The package must carry the same names as the program's own table, so changing a name in one
    // place alone fails here.
    for (const auto& c : cases)
        EXPECT_TRUE(xml.contains(QStringLiteral("<comment>") + c.type.Name + QStringLiteral("</comment>")))
            << "the display name of the program's table";
}

// What run.sh does for the user who runs a build tree: the entry starts that tree's program.
TEST(DesktopRegistration, aBuildTreeIsRegisteredForTheUserUnderTheXdgDataFolder)
{
    // The environment made from this folder sends what the script registers for the user into the
    // test's folder.
    const QString data = TestEnvironment::makeFolder(QStringLiteral("registered/share"));
    QProcessEnvironment environment = desktopEnvironment(data);
    // After -c and its command, bash takes the next argument as $0 and the one after it as $1. The
    // script's path and the build folder are thus passed as arguments and not pasted into the
    // command, so spaces in them do no harm.
    const ToolRun registered =
        run(QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("source \"$0\" && storyloom_register_desktop \"$1\""),
             QStringLiteral(STORYLOOM_SOURCE_DIR "/scripts/setup.sh"), buildFolder},
            environment);
    ASSERT_EQ(registered.exitCode, 0) << registered.output.toStdString();

    const QString entry = data + QStringLiteral("/applications/storyloom.desktop");
    EXPECT_EQ(run(tool("desktop-file-validate"), {entry}, environment).output, QString());
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The entry names the program by its full path in the build tree, since that folder need not
    // be in PATH, and the quotes keep a path with spaces in one piece.
    EXPECT_TRUE(QString::fromUtf8(file.readAll())
                    .contains(QStringLiteral("\nExec=\"") + buildFolder + QStringLiteral("/src/storyloom\" %F\n")));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/icons/hicolor/48x48/apps/storyloom.png")));

    const QString project = TestEnvironment::makeFolder(QStringLiteral("registered/files")) +
                            QStringLiteral("/Story.slp");
    copyAs(buildFolder + QStringLiteral("/src/resources/Sample Project.slp"), project);
    // This test runs no update tool itself, so this query and the next rely on what the
    // registration left in the data folder.
    EXPECT_EQ(queryFileType(project, data), QStringLiteral("application/x-storyloom-project"));
    EXPECT_EQ(run(tool("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-storyloom-project")},
                  environment)
                  .output,
              QStringLiteral("storyloom.desktop"));
}
