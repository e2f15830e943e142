/*
 * Checks the list of recently opened files in the three places where it lives: the items in
 * Methods::Recents, the numbered "RecentlyOpened(n)" preferences and the end of the File menu.
 * createRecentMenu fills the list from the preferences, addRecent puts a file at the front and
 * stores the list again, and buildRecentMenu places the items before Quit. This state is shared by
 * the whole program, so the fixture sets up the preferences, empties the list and rebuilds the
 * menu before each test.
 */
#include "FakeMainWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MethodsRecent.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/RecentMenuItem.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

class MethodsRecent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = TestEnvironment::makeFolder(QStringLiteral("recent"));
        App::instance().MakePreferences();
        Methods::PreferenceFile = FolderItem(folder + QStringLiteral("/Prefs.dat"));
        // deleteLater keeps the items alive until an event loop gets to them, so the list has to
        // be cleared by hand. The rebuild comes last; done earlier, it would lay out items that
        // are about to be deleted.
        for (RecentMenuItem* item : std::as_const(Methods::Recents))
            item->deleteLater();
        Methods::Recents.clear();
        Methods::buildRecentMenu();
    }

    // Creates a real, empty file, because an entry whose file does not exist is dropped on loading
    // and at the next addition.
    FolderItem project(const QString& name)
    {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return FolderItem(path);
    }

    QStringList recentTexts() const
    {
        QStringList texts;
        for (const RecentMenuItem* item : Methods::Recents)
            texts << item->text();
        return texts;
    }

    // Reads the menu from `position` to its end. Positions count from 0 and include separators.
    QStringList fileMenuFromPosition(int position) const
    {
        QStringList texts;
        const QList<QAction*> items = App::instance().menuBar().findMenu(QStringLiteral("File"))->actions();
        // A separator reads "-"; a caption it carried, which the menu would draw beside the line, follows.
        for (qsizetype i = position; i < items.size(); ++i)
            texts << (items.at(i)->isSeparator() ? QStringLiteral("-") + items.at(i)->text()
                                                 : items.at(i)->text());
        return texts;
    }

    PrefContainer& prefs() { return App::instance().prefs(); }

    QString folder;
};

} // namespace

TEST_F(MethodsRecent, loadingDropsDeadEntriesAndClosesUp)
{
    const FolderItem first = project(QStringLiteral("First.slp"));
    const FolderItem second = project(QStringLiteral("Second.slp"));
    // Slot 2 names a file that was not created and slot 3 holds only spaces, so slots 1 and 4
    // survive. Second.slp moves up from slot 4 to slot 2 in the preferences too, and slot 3 must
    // end up empty, or a stale entry could come back at the next load.
    prefs().PutString(QStringLiteral("RecentlyOpened(1)"), first.SaveInfo());
    prefs().PutString(QStringLiteral("RecentlyOpened(2)"),
                      FolderItem(folder + QStringLiteral("/Gone.slp")).SaveInfo());
    prefs().PutString(QStringLiteral("RecentlyOpened(3)"), QStringLiteral("   "));
    prefs().PutString(QStringLiteral("RecentlyOpened(4)"), second.SaveInfo());
    Methods::createRecentMenu();
    EXPECT_EQ(recentTexts(), (QStringList{QStringLiteral("First.slp"), QStringLiteral("Second.slp")}));
    EXPECT_EQ(prefs().GetString(QStringLiteral("RecentlyOpened(2)")), second.SaveInfo());
    EXPECT_EQ(prefs().GetString(QStringLiteral("RecentlyOpened(3)")), QString());
}

TEST_F(MethodsRecent, oldPlainPathsBecomeSaveInformation)
{
    const FolderItem old = project(QStringLiteral("Old.slp"));
    // With a stored version of 2.5 the slot holds a plain absolute path. Loading must show the
    // file and also rewrite the slot in the SaveInfo form, so that later loads find the same form
    // as for any other entry.
    prefs().PutString(QStringLiteral("Version"), QStringLiteral("2.5"));
    prefs().PutString(QStringLiteral("RecentlyOpened(1)"), old.AbsolutePath());
    Methods::createRecentMenu();
    EXPECT_EQ(recentTexts(), QStringList{QStringLiteral("Old.slp")});
    EXPECT_EQ(prefs().GetString(QStringLiteral("RecentlyOpened(1)")), old.SaveInfo());
}

TEST_F(MethodsRecent, addingMovesToTheFrontAndStoresTen)
{
    QList<FolderItem> files;
    for (int i = 1; i <= 12; ++i)
        files << project(QStringLiteral("P%1.slp").arg(i));
    for (const FolderItem& file : files)
        Methods::addRecent(file);
    // files.at(4) is P5. Adding it again moves it instead of repeating it, so the order becomes
    // P5, P12, P11, P10, P9, P8, P7, P6, P4, P3, P2, P1. The list still has twelve items, and slot
    // 10 holds P3, which is files.at(2).
    Methods::addRecent(files.at(4));
    ASSERT_EQ(Methods::Recents.size(), 12);
    EXPECT_EQ(Methods::Recents.first()->text(), QStringLiteral("P5.slp"));
    EXPECT_EQ(Methods::Recents.at(1)->text(), QStringLiteral("P12.slp"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("RecentlyOpened(1)")), files.at(4).SaveInfo());
    EXPECT_EQ(prefs().GetString(QStringLiteral("RecentlyOpened(10)")), files.at(2).SaveInfo());
    // The test makes no separate call to save, so the preferences must have reached the disk in
    // the course of the additions.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Prefs.dat")));
}

TEST_F(MethodsRecent, aVanishedFileIsDroppedByTheNextAddition)
{
    Methods::addRecent(project(QStringLiteral("Kept.slp")));
    Methods::addRecent(project(QStringLiteral("Gone.slp")));
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/Gone.slp")));
    EXPECT_EQ(recentTexts(), (QStringList{QStringLiteral("Gone.slp"), QStringLiteral("Kept.slp")}))
        << "a file that vanished while the program runs stays until the next addition";
    Methods::addRecent(project(QStringLiteral("New.slp")));
    EXPECT_EQ(recentTexts(), (QStringList{QStringLiteral("New.slp"), QStringLiteral("Kept.slp")}));
    // Had Gone.slp been kept, Kept.slp would now be in slot 3. The empty slot shows that the
    // stored list closed up along with the one in memory.
    EXPECT_EQ(prefs().GetString(QStringLiteral("RecentlyOpened(3)")), QString());
}

TEST_F(MethodsRecent, pathsDifferingOnlyInCaseAreDifferentFiles)
{
    Methods::addRecent(project(QStringLiteral("story.slp")));
    Methods::addRecent(project(QStringLiteral("Story.slp")));
    // A comparison that ignored case would take the second file for a repeat of the first and
    // leave a single entry.
    EXPECT_EQ(recentTexts(), (QStringList{QStringLiteral("Story.slp"), QStringLiteral("story.slp")}));
}

TEST_F(MethodsRecent, fileMenuShowsMaxRecentsBeforeQuit)
{
    for (const char* name : {"A.slp", "B.slp", "R&D.slp"})
        Methods::addRecent(project(QString::fromLatin1(name)));
    struct Case
    {
        int maxRecents;
        QStringList tail;
    };
    // Three files are listed and MaxRecents limits how many are shown: 4 shows all three, 2 shows
    // the newest two, and 0 shows none and drops their separator as well. The ampersand in R&D.slp
    // is doubled in the caption, because a menu takes a single one as the mark of a shortcut
    // letter.
    const Case cases[] = {
        {4,
         {QStringLiteral("R&&D.slp"), QStringLiteral("B.slp"), QStringLiteral("A.slp"), QStringLiteral("-"),
          QStringLiteral("Quit")}},
        {2,
         {QStringLiteral("R&&D.slp"), QStringLiteral("B.slp"), QStringLiteral("-"), QStringLiteral("Quit")}},
        {0, {QStringLiteral("Quit")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxRecents);
        prefs().PutInteger(QStringLiteral("MaxRecents"), c.maxRecents);
        Methods::buildRecentMenu();
        EXPECT_EQ(fileMenuFromPosition(14), c.tail);
        // Position 13 is the separator that ends the fixed part of the menu, so the recent entries
        // start at 14. With MaxRecents at 0, Quit moves up to 14, directly after that separator.
        EXPECT_EQ(fileMenuFromPosition(13).first(), QStringLiteral("-"));
    }
}

TEST_F(MethodsRecent, choosingAnEntryOpensItThroughTheMainWindow)
{
    FakeMainWindow& window = installFakeMainWindow();
    Methods::addRecent(project(QStringLiteral("Chosen.slp")));
    // While Controls is false, choosing an entry must do nothing. Events are processed before the
    // check so that an opening that was merely queued would show up too.
    Methods::Controls = false;
    Methods::Recents.first()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.actions.isEmpty());
    Methods::Controls = true;
    Methods::Recents.first()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.actions, QStringList{QStringLiteral("OpenFile Chosen.slp Recent")});
}

// The enabling pass rebuilds the menu time and again, with no event loop to run a deferred delete.
TEST_F(MethodsRecent, rebuildingKeepsOneSeparatorAndNoneToDeleteLater)
{
    Methods::addRecent(project(QStringLiteral("A.slp")));
    QMenu& menu = *App::instance().menuBar().findMenu(QStringLiteral("File"));
    // The values cover a rebuild with nothing changed, one that removes the entries, and one that
    // brings them back. No events are processed between the rounds.
    for (const int maxRecents : {4, 4, 0, 4}) {
        prefs().PutInteger(QStringLiteral("MaxRecents"), maxRecents);
        Methods::buildRecentMenu();
    }
    EXPECT_EQ(fileMenuFromPosition(14), (QStringList{QStringLiteral("A.slp"), QStringLiteral("-"),
                                                     QStringLiteral("Quit")}));
    // Objects waiting for a deferred delete would still be children of the menu at this point, so
    // leftovers from earlier rounds would raise the count above 1.
    EXPECT_EQ(menu.findChildren<RecentMenuItem*>(Qt::FindDirectChildrenOnly).size(), 1);
}
