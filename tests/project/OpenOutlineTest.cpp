/*
 * Writes project files byte by byte, hands them to Methods::OpenOutline and compares the messages
 * told, the window's list, title and document, and the shared Methods values. A file is built from
 * its sections by body(), enciphered by current() and stored by writeFile(); damaged and legacy
 * files are put together by hand with pair(). Tests of refused files first call
 * openProjectBefore(), so that there is a modified project with an undo step to lose. Tests that
 * open a file call it to show that this state is replaced.
 */
#include "ReaderFixture.h"

#include "editor/CanvasField.h"
#include "project/MethodsReader.h"
#include "project/ProjectCodec.h"
#include "project/reference/ReferenceOutlines.h"
#include "support/TestEnvironment.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <optional>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// The calling thread's file accesses checked as the user "nobody" while it lives, for a root test
// process; a test run by another user is checked as itself.
class FileAccessAsNobody
{
public:
    // setfsuid returns the id that was in force before, which is kept for the destructor; -1 means
    // that nothing was changed. On Linux, leaving id 0 this way also takes away root's power to
    // pass over file modes, so the kernel refuses as it would for an ordinary user.
    FileAccessAsNobody() : mKept(::geteuid() == 0 ? ::setfsuid(nobody) : -1) {}
    ~FileAccessAsNobody()
    {
        if (mKept != -1)
            ::setfsuid(static_cast<uid_t>(mKept));
    }
    // A copy would put the old id back at its own end, while the first object still counts on the
    // changed one.
    FileAccessAsNobody(const FileAccessAsNobody&) = delete;
    FileAccessAsNobody& operator=(const FileAccessAsNobody&) = delete;

private:
    static constexpr uid_t nobody = 65534;
    int mKept;
};

class OpenOutline : public OpeningFixture
{
protected:
    // The reference page tells why a reference outline it was asked to show cannot be shown.
    bool referenceTried() const
    {
        // The text stays in the field until something replaces it, so a caller that opens more
        // than one file has to clear it in between.
        return window->referencePanel().RefTitleField->Text() == ReferenceOutlines::noValidFiles;
    }

    FolderItem writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = root + QLatin1Char('/') + name;
        // Truncating lets the cases of a loop reuse one file name without leaving the tail of a
        // longer file. The QFile closes when the function returns, so the bytes are on disk before
        // the caller opens the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return FolderItem(path);
    }

    static QByteArray pair(const QByteArray& text)
    {
        // The length is four bytes, highest first, and does not count itself: "abc" becomes 00 00
        // 00 03 followed by the three letters. All four bytes are overwritten at once, so they
        // need no initial value.
        QByteArray length(4, Qt::Uninitialized);
        qToBigEndian<qint32>(static_cast<qint32>(text.size()), length.data());
        return length + text;
    }

    static QByteArray current(const QStringList& sections,
                              const ProjectCodec::Version& version = ProjectCodec::Version::running())
    {
        // The version goes into the header, so passing another one makes a file as that version
        // would have written it.
        return ProjectCodec::encode(sections, version, ProjectCodec::password());
    }

    // A project in the window that a refused file must leave alone.
    void openProjectBefore()
    {
        // The undoable change comes first to give the undo manager a step; the plain setCell then
        // puts in the text that the checks look for. Row 0 has to exist already.
        window->OutlineList->uModifyCell(0, 1, QStringLiteral("Typing"));
        window->OutlineList->setCell(0, 1, QStringLiteral("Kept"));
        window->Document = FolderItem(root + QStringLiteral("/Kept.slp"));
        window->setWindowTitle(QStringLiteral("Storyloom - Kept.slp[*]"));
        Methods::ProjectModified = true;
    }
};

} // namespace

TEST_F(OpenOutline, refusesADamagedOrBlockedFileAndLeavesTheOpenProject)
{
    // A message is recorded as its title and its text joined by " / ".
    const QString cannot = QStringLiteral("Incompatible File. / This file cannot be opened by Storyloom.");
    QByteArray damaged = current(body({}));
    // Swaps one character near the end for a different one, whatever it was. The size stays the
    // same, so the length in front still fits and only the enciphered body is wrong.
    damaged[damaged.size() - 10] = damaged.at(damaged.size() - 10) == 'A' ? 'B' : 'A';
    const QByteArray header = ProjectCodec::headerField(ProjectCodec::Version::running()).toLatin1();
    // The last case writes its own refuse list, holding just the running major number: a running
    // 3.1.2 would be shut out by "[3]". Its body is no cipher text, so getting the version message
    // also shows that the list is judged before the body is deciphered.
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"empty", QByteArray(), cannot},
        {"no mark", pair("[3.1.2][MAC]<<\t>>[1.0]<<\t>>body"), cannot},
        {"length past the end", current(body({})).chopped(1), cannot},
        {"damaged body", damaged, cannot},
        {"refused version",
         pair(header + "<<\t>>[" + QByteArray::number(ProjectCodec::Version::running().major) +
              "]<<\t>>body"),
         QStringLiteral("Incompatible File. / This file version is not compatible with Storyloom ") +
             ProjectCodec::Version::running().text()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up again for each case, so that one case which damages the open project does not
        // make the following ones fail too.
        openProjectBefore();
        told.clear();
        toldIcons.clear();
        Methods::OpenOutline(writeFile(QStringLiteral("refused.slp"), c.bytes), QStringLiteral("Menu"));
        // Comparing the whole list also rules out a second message.
        EXPECT_EQ(told, QStringList{c.message});
        EXPECT_EQ(toldIcons, QStringList{QStringLiteral("Caution")});
        EXPECT_EQ(window->OutlineList->ListCount(), 1);
        EXPECT_EQ(window->OutlineList->Cell(0, 1), QStringLiteral("Kept"));
        EXPECT_EQ(window->Document.Name(), QStringLiteral("Kept.slp"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Kept.slp[*]"));
        EXPECT_TRUE(Methods::ProjectModified);
        // The undo history belongs to the project that stays, so a refusal must not empty it.
        EXPECT_TRUE(window->uMgr->HasUndo());
        EXPECT_FALSE(Methods::ProcessingData);
    }
}

// What cannot be read is not called a damaged project: a path that names nothing, a folder and a file the
// system will not let us read each say so, with the system's own reason, and the open project stays.
TEST_F(OpenOutline, aPathThatCannotBeReadSaysWhyAndLeavesTheOpenProject)
{
    // The content is a good project, which leaves the file's mode as the only reason to refuse it.
    const FolderItem readable = writeFile(QStringLiteral("Locked.slp"), current(body({})));
    QFile::setPermissions(readable.AbsolutePath(), {});
    // The folders on the way are open to everyone, so that only the file's own mode refuses.
    const QString sandbox = QFileInfo(TestEnvironment::sandboxRoot()).absoluteFilePath();
    // Climbs from the test's folder up to and including the sandbox: for a sandbox /s and a root
    // /s/a/b it opens /s/a/b, /s/a and /s, then stops at the parent. Without search permission on
    // each of them the refusal could come from a folder instead of the file.
    for (QDir folder(root); folder.absolutePath().startsWith(sandbox); folder.cdUp())
        QFile::setPermissions(folder.absolutePath(),
                              QFile::permissions(folder.absolutePath()) | QFile::ExeOther);
    // Without this folder its case would get the message for a path that does not exist, so the
    // test stops here if it cannot be made.
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("Folder.slp")));
    const struct
    {
        const char* name;
        QString path;
        QString message;
        // Only the last case sets this; the others read as the user running the test.
        bool asAnotherUser = false;
    } cases[] = {
        {"never there", root + QStringLiteral("/Gone.slp"),
         QStringLiteral("Can't Open File. / The file path does not exist.")},
        {"a folder", root + QStringLiteral("/Folder.slp"),
         QStringLiteral("Can't Open File. / \"Folder.slp\" is a folder, not a project file.")},
        {"not ours to read", readable.AbsolutePath(),
         QStringLiteral("Can't Open File. / The file cannot be read: Permission denied"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openProjectBefore();
        told.clear();
        toldIcons.clear();
        {
            // Root reads any file whatever its mode; reading as another user makes the kernel refuse.
            std::optional<FileAccessAsNobody> nobody;
            // The changed identity ends with this block, so the checks and the next round's
            // writeFile or setup run as the original user.
            if (c.asAnotherUser)
                nobody.emplace();
            Methods::OpenOutline(FolderItem(c.path), QStringLiteral("ClickedFile"));
        }
        EXPECT_EQ(told, QStringList{c.message});
        EXPECT_EQ(toldIcons, QStringList{QStringLiteral("Caution")});
        EXPECT_EQ(window->Document.Name(), QStringLiteral("Kept.slp"));
        EXPECT_EQ(window->OutlineList->Cell(0, 1), QStringLiteral("Kept"));
        EXPECT_TRUE(Methods::ProjectModified);
    }
}

TEST_F(OpenOutline, opensAWrittenProjectAsTheWindowsUnmodifiedDocument)
{
    // Starts from a modified project with an undo step, so that the checks for an unmodified
    // document and an empty history below cannot pass by themselves.
    openProjectBefore();
    // A preference of the user's that opening a project has to leave as it is.
    prefs().PutString(QStringLiteral("Zoom"), QStringLiteral("75%"));
    const FolderItem file =
        writeFile(QStringLiteral("Two Steps.slp"),
                  current(body({{1, QStringLiteral("Two\tMe\t\t\t\t\t\t")},
                                {2, QStringLiteral("2")},
                                {8, stepCells(QStringLiteral("1."), QStringLiteral("A")) +
                                        stepCells(QStringLiteral("2."), QStringLiteral("B"))}})));
    Methods::OpenOutline(file, QStringLiteral("Menu"));
    EXPECT_TRUE(told.isEmpty());
    // Row 1 is read next, so the test stops here if the list is shorter.
    ASSERT_EQ(window->OutlineList->ListCount(), 2);
    EXPECT_EQ(window->OutlineList->Cell(1, 1), QStringLiteral("B"));
    EXPECT_EQ(Methods::Steps, 2);
    EXPECT_EQ(window->Document, file);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Two Steps.slp[*]"));
    EXPECT_EQ(Methods::CurrentProject, QStringLiteral("Two Steps.slp"));
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_FALSE(window->uMgr->HasUndo());
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_EQ(prefs().GetString(QStringLiteral("Zoom")), QStringLiteral("75%"));
    // This project names no reference outline, so the reference page must not have been asked for
    // one.
    EXPECT_FALSE(referenceTried());
}

// A title page of a 253,227-point font at 25 % (a page picture of 654,317 by 389 pixels) and a script font
// of 200 points: no menu offers such sizes, so the fields keep their own, as for a damaged size.
TEST_F(OpenOutline, fontSizesNoMenuOffersKeepTheFieldsOwn)
{
    // Taken before the file is opened, since these are the values the fields must still have
    // afterwards.
    const int titlePageSize = window->titlePagePanel().TPField->TextSize;
    const int scriptSize = window->scriptPage().ScriptField->TextSize;
    Methods::OpenOutline(FolderItem(QStringLiteral(STORYLOOM_TEST_DATA "/font-sizes-no-menu-offers.slp")),
                         QStringLiteral("Menu"));
    // A size that is not used is passed over without a word; the project itself opens.
    EXPECT_TRUE(told.isEmpty());
    // The text did arrive, so the title page was read and its size alone was left out.
    EXPECT_EQ(window->titlePagePanel().TPField->Text(), QStringLiteral("Giant"));
    EXPECT_EQ(window->titlePagePanel().TPField->TextSize, titlePageSize);
    EXPECT_EQ(window->scriptPage().ScriptField->TextSize, scriptSize);
    EXPECT_LE(window->titlePagePanel().TPField->viewport().zoomratio, FieldViewport::largestZoom);
}

// Title page margins of two billion pixels, one of them negative: no page layout gives them, so the field
// keeps its own rather than laying its lines out past every end.
TEST_F(OpenOutline, titlePageMarginsPastThePageKeepTheFieldsOwn)
{
    const CanvasField& page = *window->titlePagePanel().TPField;
    // Copied as numbers before the open: page refers to the live field and would show the new
    // margins afterwards.
    const std::vector<int> own{page.LeftMargin, page.RightMargin, page.TopMargin, page.BottomMargin};
    Methods::OpenOutline(
        FolderItem(QStringLiteral(STORYLOOM_TEST_DATA "/title-page-margins-past-the-page.slp")),
        QStringLiteral("Menu"));
    EXPECT_TRUE(told.isEmpty());
    // The line break inside the field is a carriage return.
    EXPECT_EQ(page.Text(), QStringLiteral("Wide\rline two"));
    EXPECT_EQ(std::vector<int>({page.LeftMargin, page.RightMargin, page.TopMargin, page.BottomMargin}), own);
}

TEST_F(OpenOutline, aBodyOfMoreSectionsThanKnownOpens)
{
    QStringList sections =
        body({{2, QStringLiteral("1")}, {8, stepCells(QStringLiteral("1."), QStringLiteral("Only"))}});
    // Goes after the sections body() gives, so the known ones keep their numbers and the extra one
    // can be ignored.
    sections << QStringLiteral("a later version's section");
    Methods::OpenOutline(writeFile(QStringLiteral("Twenty.slp"), current(sections)), QStringLiteral("Menu"));
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(window->OutlineList->Cell(0, 1), QStringLiteral("Only"));
}

TEST_F(OpenOutline, reopensTheSavedReferenceOutlineByPathOrBase64)
{
    // The right ending but no real outline inside: the reference page then shows its notice of no
    // valid files, which is what referenceTried() looks for.
    const FolderItem reference = writeFile(QStringLiteral("Ref.slr"), "outline");
    const FolderItem notReference = writeFile(QStringLiteral("Ref.txt"), "text");
    const auto base64 = [](const FolderItem& item) {
        return QString::fromLatin1(item.SaveInfo().toLatin1().toBase64());
    };
    // The file's version decides how section 7 is read: as a plain path in 3.1.1, as the base64 of
    // a save info from 3.1.2 on. The same base64 text is therefore tried under 3.1.2 and not under
    // 3.1.1. A wrong ending, a folder, or a fitting name with no file behind it is passed over.
    const struct
    {
        ProjectCodec::Version version;
        QString section;
        bool opens;
    } cases[] = {
        {{3, 1, 1}, reference.AbsolutePath(), true},
        {{3, 1, 2}, base64(reference), true},
        {{3, 2, 0}, base64(reference), true},
        {{3, 1, 1}, base64(reference), false},
        {{3, 1, 2}, base64(notReference), false},
        {{3, 1, 2}, base64(FolderItem(root)), false},
        {{3, 1, 1}, QStringLiteral("/dev/null.slr"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.text().toStdString() + " " + c.section.toStdString());
        // The notice of an earlier case would otherwise still stand and count as a try for this
        // one.
        window->referencePanel().RefTitleField->setText(QString(), false);
        Methods::OpenOutline(
            writeFile(QStringLiteral("WithReference.slp"), current(body({{7, c.section}}), c.version)),
            QStringLiteral("Menu"));
        EXPECT_EQ(referenceTried(), c.opens);
    }
}

TEST_F(OpenOutline, aLegacyFileOpensAsAnUntitledConvertedProject)
{
    // Gives the window a document, so that finding none at the end shows that the open took it
    // away.
    openProjectBefore();
    QStringList fields = {QStringLiteral("[2.0.0][***][MAC]"), QString(), QStringLiteral("Author")};
    // Fills up indexes 0 to 14, so that the one step, six cells long, starts at index 15. The
    // assignment to index 9 has to wait for this, as the list has only three entries before it.
    while (fields.size() < 15)
        fields << QString();
    fields[9] = QStringLiteral("1");
    fields << QStringLiteral("1.") << QStringLiteral("Old step") << QString() << QStringLiteral("Content")
           << QString() << QStringLiteral("yes");
    // Legacy fields are joined as plain text in one pair; nothing is enciphered, so encode() is
    // not used.
    Methods::OpenOutline(writeFile(QStringLiteral("Old.slp"), pair(fields.join(ProjectCodec::SEP).toUtf8())),
                         QStringLiteral("Menu"));
    EXPECT_TRUE(told.isEmpty());
    ASSERT_EQ(window->OutlineList->ListCount(), 1);
    EXPECT_EQ(window->OutlineList->Cell(0, 1), QStringLiteral("Old step"));
    EXPECT_EQ(window->OutlineList->Cell(0, 5), QStringLiteral("253227192"));
    // The converted project has no document although the window title still names the old file, so
    // the old file is not taken as the place to save to.
    EXPECT_TRUE(window->Document.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Old.slp[*]"));
    EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Old.slp"));
    EXPECT_FALSE(Methods::ProjectModified);
}
