/*
 * Tests auto-save from the timer's tick to the file on disk without waiting for real time. The
 * fixture replaces what would need a user or a clock: the prompt is answered from the answer
 * member, the save dialog by fake choosers, and the keyboard clock by a counter. tick() calls the
 * timer's handler and then runs the action it posted, so a test can check prompts, file, timer
 * mode and status line straight afterwards. takeSave() both checks for a save and prepares the
 * next one, so its place between two ticks matters. Tests needing other behaviour from the prompt
 * install their own handler over the fixture's.
 */
#include "ProjectFixture.h"
#include "SaveFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "app/MsgWindow.h"
#include "controls/KeyboardState.h"
#include "controls/StatusBarClass.h"
#include "mainwindow/ProjectFileHost.h"
#include "project/AutoSave.h"
#include "project/AutoSaveWindow.h"
#include "support/FileSizeLimit.h"
#include "support/InkedRows.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// What the scripted user leaves behind in the prompt: the state of the "ask" box, the state of the
// box that turns auto-save off, and Yes or No. The defaults keep asking, keep auto-save on and
// save.
struct Answer
{
    bool ask = true;
    bool turnOff = false;
    bool save = true;
};

// Auto-save through its handlers: the timer's tick, the prompt answered by a scripted user, the save
// dialog answered with a file of the test's folder, and the deferred actions it posts run at once.
class AutoSaveTest : public ProjectFixture
{
protected:
    // The base fixture comes first because the window and the test's folder are used below. Timer
    // and project are set up last: auto-save is started after its preference is stored, and the
    // project is marked as modified so that the first tick has something to save.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The note is global, so one left by an earlier test would show up in this one.
        Methods::AutoSaveNote.clear();
        auto fake = std::make_unique<FakeChoosers>();
        // The plain pointer is kept because ownership moves to ProjectChoosers below; it is good
        // until TearDown takes the fake out.
        choosers = fake.get();
        choosers->saveAnswer = FolderItem(root + QStringLiteral("/Chosen.slp"));
        ProjectChoosers::setCurrent(std::move(fake));
        Methods::ProjectFolder = FolderItem(root);
        Methods::BackupFolder = FolderItem(root + QStringLiteral("/Backups"));
        Methods::setModalShow([this](QWidget& shown) {
            // The cast is to a reference, so any other modal window arriving here throws instead
            // of being answered like the prompt.
            auto& prompt = dynamic_cast<AutoSaveWindow&>(shown);
            prompts << prompt.StaticText1->text();
            // No tick can bring a second prompt while this one asks.
            EXPECT_EQ(window->AutoSaveTimer->mode(), WindowTimer::Mode::Off);
            EXPECT_EQ(prompt.askCheckbox->isChecked(), prefs().GetBoolean(QStringLiteral("askAutoSave")));
            // Both boxes are set before the click, because the click is what ends the prompt and
            // makes it act on them.
            prompt.askCheckbox->setChecked(answer.ask);
            prompt.autoSaveCheckbox->setChecked(answer.turnOff);
            (answer.save ? prompt.YesButton : prompt.NoButton)->click();
        });
        prefs().PutBoolean(QStringLiteral("askAutoSave"), true);
        window->setAutoSave();
        Methods::ProjectModified = true;
        // The real clock is kept for TearDown. The replacement refers to this fixture, so it must
        // not stay installed once the fixture is gone.
        realKeyClock = KeyboardState::tickCount;
        KeyboardState::tickCount = [this] { return keyClock; };
    }

    void TearDown() override
    {
        // Clock and choosers are put back before the base fixture takes the window down.
        KeyboardState::tickCount = realKeyClock;
        ProjectChoosers::setCurrent(nullptr);
        ProjectFixture::TearDown();
    }

    // Ticks come minutes apart: a key pressed at the last question is long past.
    void tick()
    {
        // The period is in milliseconds and the key clock counts sixtieths of a second: a period
        // of 600000 advances it by 600000 * 60 / 1000 = 36000.
        keyClock += window->AutoSaveTimer->Period() * 60 / 1000;
        window->upperLayers().projectFile().autoSaveTimerAction();
        runDeferred();
    }

    // Whether the project was written into its file since the last look; the file goes again and the
    // project is modified again, for the next tick to find something to save.
    bool takeSave()
    {
        const QString file = window->Document.AbsolutePath();
        // Removing succeeds only if the file exists, so it is the proof that something was
        // written. It comes last in the chain, so a file is left alone while the project still
        // counts as modified.
        const bool saved = !Methods::ProjectModified && !file.isEmpty() && QFile::remove(file);
        Methods::ProjectModified = true;
        return saved;
    }

    // Does by hand what the event loop would do when the timer fires, and nothing if no action is
    // waiting. The timer is stopped first so that it does not fire for the same action later.
    void runDeferred()
    {
        if (!window->deferredActions().GlitchTimer->isActive())
            return;
        window->deferredActions().GlitchTimer->stop();
        window->GlitchTimer_Action();
    }

    // Multiple is the repeating mode, so true means that ticks will go on coming.
    bool armed() const { return window->AutoSaveTimer->mode() == WindowTimer::Mode::Multiple; }

    Answer answer;
    // The starting value has no meaning of its own; only the distance between ticks counts.
    qint64 keyClock = 1'000'000;
    std::function<qint64()> realKeyClock;
    QStringList prompts;
    FakeChoosers* choosers = nullptr;
};

// The two conditions are tested one after the other, each with the other one out of the way. The
// timer must stay armed, or a tick at a bad moment would end auto-save altogether.
TEST_F(AutoSaveTest, aTickWithoutChangesOrInsideAnotherSaveDoesNothing)
{
    Methods::ProjectModified = false;
    tick();
    Methods::ProjectModified = true;
    Methods::ProcessingData = true;
    tick();
    Methods::ProcessingData = false;
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_TRUE(choosers->asked.isEmpty());
    EXPECT_TRUE(armed());
}

// A project with a file needs no save dialog in either case; the preference decides only whether
// the prompt comes first. takeSave between the ticks marks the project as modified again, without
// which the second tick would find nothing to do.
TEST_F(AutoSaveTest, aTitledProjectSavesUnaskedOnlyWhenAskingIsOff)
{
    window->Document = FolderItem(root + QStringLiteral("/Draft.slp"));
    prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
    tick();
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(takeSave());
    EXPECT_TRUE(armed());

    prefs().PutBoolean(QStringLiteral("askAutoSave"), true);
    tick();
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Do you want to save \"Draft.slp\"?")});
    EXPECT_TRUE(takeSave());
    EXPECT_TRUE(choosers->asked.isEmpty());
    EXPECT_TRUE(armed());
}

// Without a file there is no place to save to unasked, so the prompt comes even with asking turned
// off.
TEST_F(AutoSaveTest, anUntitledProjectIsAlwaysAskedAbout)
{
    prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
    // The "ask" box is left unchecked as the preference has it, so the last check sees that
    // answering No does not turn asking on again.
    answer = {false, false, false};
    tick();
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Do you want to save \"Untitled Project\"?")});
    EXPECT_FALSE(takeSave());
    EXPECT_TRUE(armed()) << "Don't Save arms the timer again";
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("askAutoSave")));
}

// The box in the prompt counts for both buttons. With Yes, the project is still saved this once
// before the timer stops.
TEST_F(AutoSaveTest, turningAutoSaveOffInThePromptStopsItAfterEitherAnswer)
{
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        // The round before turned auto-save off, so preference and timer are both started again.
        prefs().PutBoolean(QStringLiteral("AutoSave"), true);
        window->setAutoSave();
        answer = {true, true, save};
        tick();
        EXPECT_EQ(takeSave(), save);
        EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("AutoSave")));
        EXPECT_EQ(window->AutoSaveTimer->mode(), WindowTimer::Mode::Off);
    }
}

// A minimised window cannot show its prompt usefully, so the tick only sets the window's
// askAutoSave flag and the timer stops. Restoring takes up the flag and clears it, which is why a
// second restore asks nothing.
TEST_F(AutoSaveTest, aTickWhileMinimisedIsHeldAndAskedOnceOnRestore)
{
    window->show();
    window->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(window->isMinimized());
    tick();
    // The handler is called a second time although the timer is off, to show that two held ticks
    // still lead to one prompt.
    tick();
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(window->askAutoSave);
    EXPECT_EQ(window->AutoSaveTimer->mode(), WindowTimer::Mode::Off);

    window->setWindowState(Qt::WindowNoState);
    runDeferred();
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_FALSE(window->askAutoSave);
    window->Event_Restore();
    runDeferred();
    EXPECT_EQ(prompts.size(), 1) << "restoring again asks nothing more";
}

// An auto-save that cannot reach the project's file opens nothing (a dialog would take the keys of a
// writer typing on), says why in the status line, keeps the changes, the old file and the backups as they
// were, and tries again at the next tick; once a save gets through the note goes. The note of a folder
// that is gone goes as soon as the folder is back.
TEST_F(AutoSaveTest, aSaveThatCannotReachTheFileAsksNothingAndTriesAgain)
{
    prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
    prefs().PutBoolean(QStringLiteral("autoBackup"), true);
    // The text for the fake to report if a chooser is opened after all.
    choosers->failure = QStringLiteral("the auto-save opened a dialog");
    const QString disk = root + QStringLiteral("/Disk");
    const QString file = disk + QStringLiteral("/Draft.slp");
    QDir().mkpath(disk);
    window->Document = FolderItem(file);
    Methods::ProjectTitle = QStringLiteral("Draft");
    // This save goes through and puts the old file in place that the failures below must leave
    // intact.
    tick();
    ASSERT_FALSE(Methods::ProjectModified);
    const QDir backups(Methods::BackupFolder.AbsolutePath());
    QStringList messages;
    // Collects and closes any message box; the list must stay empty, since failures belong in the
    // status line only. The runner is taken out at the end because it refers to this local list.
    MsgWindow::setModalRunner([&messages](MsgWindow& box) {
        messages << box.TitleText->text();
        box.Button1->click();
    });
    // A file that is missing or cannot be read gives no bytes. In the case of the removed folder
    // both readings are therefore empty, which shows that no file appeared there.
    const auto bytesOf = [](const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };

    // Holds the limit while the disk counts as full: emplace starts it and reset ends it. It is
    // declared ahead of the table because the functions there refer to it.
    std::optional<FileSizeLimit> fullDisk;
    // make brings the fault about and mend takes it away. seenMended marks a fault whose end is
    // noticed without a further save.
    const struct
    {
        const char* fault;
        std::function<void()> make;
        std::function<void()> mend;
        QString reason;
        bool seenMended = false;
    } cases[] = {
        {"the folder is gone", [&] { QDir(disk).removeRecursively(); }, [&] { QDir().mkpath(disk); },
         QStringLiteral("The folder \"") + disk + QStringLiteral("\" is gone"), true},
        // The old file fits under the limit, the longer project does not.
        {"the disk is full", [&] { fullDisk.emplace(QFileInfo(file).size()); }, [&] { fullDisk.reset(); },
         FileSizeLimit::reason()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Adds 200 characters to what has to be written. The limit is the old file's size, so the
        // longer project cannot fit under it. The title keeps growing from case to case.
        Methods::ProjectTitle += QString(200, QLatin1Char('x'));
        Methods::ProjectModified = true;
        // Listed before the failing attempts, so that a backup made by either of them shows up as
        // a new name.
        const QStringList backedUp = backups.entryList(QDir::Files);
        c.make();
        const QByteArray before = bytesOf(file);
        // The second attempt shows that the first one left the timer armed and the changes
        // waiting, and that a repeated failure gives the same note.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ASSERT_NO_THROW(tick());
            EXPECT_TRUE(choosers->asked.isEmpty());
            EXPECT_EQ(Methods::AutoSaveNote, QStringLiteral("The last auto-save failed: ") + c.reason +
                                                 QStringLiteral(". Your changes are kept here and saved at "
                                                                "the next try."));
            EXPECT_EQ(window->StatusBar->label(), Methods::AutoSaveNote);
            EXPECT_TRUE(Methods::ProjectModified);
            EXPECT_TRUE(armed());
        }
        c.mend();
        if (c.seenMended) {
            // Runs the event loop without a tick, so the note must go because the folder is back.
            // The project is still modified at that point: nothing has been saved yet.
            EXPECT_TRUE(QTest::qWaitFor([] { return Methods::AutoSaveNote.isEmpty(); }))
                << "the note outlived its reason";
            EXPECT_FALSE(window->StatusBar->label().contains(QStringLiteral("auto-save failed")));
            EXPECT_TRUE(Methods::ProjectModified);
        }
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(backups.entryList(QDir::Files), backedUp) << "a failed save made a backup";
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        // With the fault mended, the next ordinary tick has to save into the same file and clear
        // the note.
        tick();
        EXPECT_FALSE(Methods::ProjectModified);
        EXPECT_TRUE(Methods::AutoSaveNote.isEmpty());
        EXPECT_FALSE(window->StatusBar->label().contains(QStringLiteral("auto-save failed")));
        EXPECT_EQ(window->Document, FolderItem(file));
    }
    MsgWindow::setModalRunner({});
}

// Return means Yes even with the focus on Don't Save or on a check box, and both Escape and
// closing the window mean No. Whichever way the prompt ends, the timer must be armed again.
TEST_F(AutoSaveTest, escapeAnswersDontSaveAndReturnSavesWhateverHasTheFocus)
{
    window->Document = FolderItem(root + QStringLiteral("/Draft.slp"));
    struct Case
    {
        const char* what;
        std::function<void(AutoSaveWindow&)> act;
        bool saves;
    };
    const Case cases[] = {
        {"Escape", [](AutoSaveWindow& p) { QTest::keyClick(&p, Qt::Key_Escape); }, false},
        {"closing the window", [](AutoSaveWindow& p) { p.close(); }, false},
        {"Return on Don't Save", [](AutoSaveWindow& p) { QTest::keyClick(p.NoButton, Qt::Key_Return); },
         true},
        {"Return on a check box", [](AutoSaveWindow& p) { QTest::keyClick(p.askCheckbox, Qt::Key_Return); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the place of the fixture's scripted answer. The prompt is really shown here
        // because the cases send key presses and a close to it.
        Methods::setModalShow([&](QWidget& shown) {
            auto& prompt = dynamic_cast<AutoSaveWindow&>(shown);
            prompts << prompt.StaticText1->text();
            prompt.show();
            c.act(prompt);
        });
        tick();
        // Also removes the saved file and marks the project as modified again, so the next case
        // starts like this one.
        EXPECT_EQ(takeSave(), c.saves);
        EXPECT_TRUE(armed());
    }
    EXPECT_EQ(prompts.first(), "Do you want to save \"Draft.slp\"?");
}

// The acute over the capital of "Éclair" keeps every row it inks: the label's edge cuts none of it.
TEST_F(AutoSaveTest, thePromptShowsTheWholeAccentOverACapitalInTheProjectsName)
{
    window->Document = FolderItem(root + QStringLiteral("/Café Éclair.slp"));
    AutoSaveWindow prompt(*window);
    prompt.show();
    const QLabel& label = *prompt.StaticText1;
    const QString text = label.text();
    ASSERT_EQ(text, QStringLiteral("Do you want to save \"Café Éclair.slp\"?"));
    const QImage shot = prompt.grab().toImage();
    // The label's bottom left corner serves as the sample of plain background against which ink is
    // told apart.
    const QColor background = shot.pixelColor(label.geometry().bottomLeft());

    // The line stands centred on one row; the capital's columns, a pixel in from either side, hold no
    // other letter's ink.
    const QFontMetricsF metrics(label.font());
    // Moves the label's inner rectangle into the coordinates of the prompt, which are those of the
    // picture.
    const QRectF contents = QRectF(label.contentsRect()).translated(label.pos());
    const qsizetype capital = text.indexOf(QStringLiteral("É"));
    // A centred line starts at half the space left over, and the width of the text before the
    // capital is added to that. In contents 343 wide, a text 243 wide would start 50 from the
    // left.
    const double left = contents.left() + (contents.width() - metrics.horizontalAdvance(text)) / 2 +
                        metrics.horizontalAdvance(text.left(capital));
    const QRect columns(int(left) + 1, label.y(), int(metrics.horizontalAdvance(QStringLiteral("É"))) - 2,
                        label.height());
    const InkedRows shown = inkedRows(shot, columns, background);
    // At least one row above the accent must be free of ink; ink in the label's top row could mean
    // that more was cut off.
    EXPECT_GT(shown.top, label.y());
    // The second count comes from the letter with all its inked rows, so a single row lost at the
    // edge makes the two differ.
    EXPECT_EQ(shown.count(), wholeInkRows(QStringLiteral("É"), label.font()));
}

// Pins the layout to the pixel. The buttons share a row, with Yes ending at 279 + 90 = 369, 14
// short of the width of 383, and No ending at 267, 12 before Yes.
TEST_F(AutoSaveTest, thePromptsControlsSitAtTheirPlaces)
{
    AutoSaveWindow prompt(*window);
    EXPECT_EQ(prompt.size(), QSize(383, 153));
    const std::pair<QWidget*, QRect> places[] = {
        {prompt.YesButton, QRect(279, 117, 90, 20)},       {prompt.NoButton, QRect(177, 117, 90, 20)},
        {prompt.StaticText1, QRect(20, 20, 343, 37)},      {prompt.askCheckbox, QRect(20, 69, 349, 20)},
        {prompt.autoSaveCheckbox, QRect(20, 91, 349, 20)},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    // The focus chain also holds widgets that Tab passes over, such as labels, so these are
    // skipped. The chain is a ring, and the search ends because the prompt has controls that
    // accept Tab.
    const auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextTabStop(prompt.YesButton), prompt.NoButton);
    EXPECT_EQ(nextTabStop(prompt.NoButton), prompt.askCheckbox);
    EXPECT_EQ(nextTabStop(prompt.askCheckbox), prompt.autoSaveCheckbox);
    EXPECT_TRUE(prompt.StaticText1->alignment() & Qt::AlignHCenter);
    // The box that turns auto-save off starts unchecked, so a quick answer does not stop auto-save
    // by accident.
    EXPECT_FALSE(prompt.autoSaveCheckbox->isChecked());
}

} // namespace

// The auto-save of a project without a file asks for one, as agreed at its question; a file there that
// cannot be written is refused in a failure box that names the auto-save.
TEST_F(AutoSaveTest, aRefusedFileForAnUntitledProjectIsSaidToBeTheAutoSaves)
{
    // The folder "Gone" is not created, so the chosen file cannot be written.
    choosers->saveAnswer = FolderItem(root + QStringLiteral("/Gone/Chosen.slp"));
    QStringList told;
    MsgWindow::setModalRunner([&told](MsgWindow& box) {
        told << box.TitleText->text() + QStringLiteral(" / ") + box.icon;
        box.Button1->click();
    });
    tick();
    MsgWindow::setModalRunner({});
    // One chooser and one message: the refusal does not lead to another question within the same
    // tick.
    EXPECT_EQ(choosers->asked.size(), 1);
    EXPECT_EQ(told, QStringList{QStringLiteral("The auto-save could not save the file. / Caution")});
    EXPECT_TRUE(Methods::ProjectModified);
    // The refused file must not become the project's document, or later saves would aim at a place
    // that was not reached.
    EXPECT_TRUE(window->Document.isNull());
}
