#include "ProjectFixture.h"
#include "SaveFixture.h"

#include "app/MethodsOutlineState.h"
#include "controls/KeyboardState.h"
#include "mainwindow/ProjectFileHost.h"
#include "project/AutoSave.h"
#include "project/AutoSaveWindow.h"
#include "support/InkedRows.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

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
    void SetUp() override
    {
        ProjectFixture::SetUp();
        auto fake = std::make_unique<FakeChoosers>();
        choosers = fake.get();
        choosers->saveAnswer = FolderItem(root + QStringLiteral("/Chosen.slp"));
        ProjectChoosers::setCurrent(std::move(fake));
        Methods::ProjectFolder = FolderItem(root);
        Methods::BackupFolder = FolderItem(root + QStringLiteral("/Backups"));
        Methods::setModalShow([this](QWidget& shown) {
            auto& prompt = dynamic_cast<AutoSaveWindow&>(shown);
            prompts << prompt.StaticText1->text();
            // No tick can bring a second prompt while this one asks.
            EXPECT_EQ(window->AutoSaveTimer->mode(), WindowTimer::Mode::Off);
            EXPECT_EQ(prompt.askCheckbox->isChecked(), prefs().GetBoolean(QStringLiteral("askAutoSave")));
            prompt.askCheckbox->setChecked(answer.ask);
            prompt.autoSaveCheckbox->setChecked(answer.turnOff);
            (answer.save ? prompt.YesButton : prompt.NoButton)->click();
        });
        prefs().PutBoolean(QStringLiteral("askAutoSave"), true);
        window->setAutoSave();
        Methods::ProjectModified = true;
        realKeyClock = KeyboardState::tickCount;
        KeyboardState::tickCount = [this] { return keyClock; };
    }

    void TearDown() override
    {
        KeyboardState::tickCount = realKeyClock;
        ProjectChoosers::setCurrent(nullptr);
        ProjectFixture::TearDown();
    }

    // Ticks come minutes apart: a key pressed at the last question is long past.
    void tick()
    {
        keyClock += window->AutoSaveTimer->Period() * 60 / 1000;
        window->upperLayers().projectFile().autoSaveTimerAction();
        runDeferred();
    }

    // Whether the project was written into its file since the last look; the file goes again and the
    // project is modified again, for the next tick to find something to save.
    bool takeSave()
    {
        const QString file = window->Document.AbsolutePath();
        const bool saved = !Methods::ProjectModified && !file.isEmpty() && QFile::remove(file);
        Methods::ProjectModified = true;
        return saved;
    }

    void runDeferred()
    {
        if (!window->deferredActions().GlitchTimer->isActive())
            return;
        window->deferredActions().GlitchTimer->stop();
        window->GlitchTimer_Action();
    }

    bool armed() const { return window->AutoSaveTimer->mode() == WindowTimer::Mode::Multiple; }

    Answer answer;
    qint64 keyClock = 1'000'000;
    std::function<qint64()> realKeyClock;
    QStringList prompts;
    FakeChoosers* choosers = nullptr;
};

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

TEST_F(AutoSaveTest, anUntitledProjectIsAlwaysAskedAbout)
{
    prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
    answer = {false, false, false};
    tick();
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Do you want to save \"Untitled Project\"?")});
    EXPECT_FALSE(takeSave());
    EXPECT_TRUE(armed()) << "Don't Save arms the timer again";
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("askAutoSave")));
}

TEST_F(AutoSaveTest, turningAutoSaveOffInThePromptStopsItAfterEitherAnswer)
{
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        prefs().PutBoolean(QStringLiteral("AutoSave"), true);
        window->setAutoSave();
        answer = {true, true, save};
        tick();
        EXPECT_EQ(takeSave(), save);
        EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("AutoSave")));
        EXPECT_EQ(window->AutoSaveTimer->mode(), WindowTimer::Mode::Off);
    }
}

TEST_F(AutoSaveTest, aTickWhileMinimisedIsHeldAndAskedOnceOnRestore)
{
    window->show();
    window->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(window->isMinimized());
    tick();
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

TEST_F(AutoSaveTest, aFailingSaveLeavesAutoSaveOffWithItsTrail)
{
    window->Document = FolderItem(root + QStringLiteral("/Draft.slp"));
    prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
    choosers->failure = QStringLiteral("Disk full");
    window->Document = FolderItem(root + QStringLiteral("/Gone/Draft.slp"));
    try {
        window->upperLayers().projectFile().autoSaveTimerAction();
        FAIL() << "the failure must pass on";
    } catch (const RuntimeException& failure) {
        EXPECT_EQ(
            failure.Message,
            QStringLiteral(
                "Disk full\rSave Project File: Failed - OutlineWindow.SaveFile\rOutlineWindow.AutoSave"));
    }
    EXPECT_EQ(window->AutoSaveTimer->mode(), WindowTimer::Mode::Off);
}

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
        Methods::setModalShow([&](QWidget& shown) {
            auto& prompt = dynamic_cast<AutoSaveWindow&>(shown);
            prompts << prompt.StaticText1->text();
            prompt.show();
            c.act(prompt);
        });
        tick();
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
    const QColor background = shot.pixelColor(label.geometry().bottomLeft());

    // The line stands centred on one row; the capital's columns, a pixel in from either side, hold no
    // other letter's ink.
    const QFontMetricsF metrics(label.font());
    const QRectF contents = QRectF(label.contentsRect()).translated(label.pos());
    const qsizetype capital = text.indexOf(QStringLiteral("É"));
    const double left = contents.left() + (contents.width() - metrics.horizontalAdvance(text)) / 2 +
                        metrics.horizontalAdvance(text.left(capital));
    const QRect columns(int(left) + 1, label.y(), int(metrics.horizontalAdvance(QStringLiteral("É"))) - 2,
                        label.height());
    const InkedRows shown = inkedRows(shot, columns, background);
    EXPECT_GT(shown.top, label.y());
    EXPECT_EQ(shown.count(), wholeInkRows(QStringLiteral("É"), label.font()));
}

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
    EXPECT_FALSE(prompt.autoSaveCheckbox->isChecked());
}

} // namespace
