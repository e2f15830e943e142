#include "ShellFixture.h"

#include "app/SavePrompt.h"
#include "controls/KillerToolBar.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Cipher.h"
#include "platform/FlagGuard.h"
#include "text/SpellingModule.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QApplication>
#include <QPainter>
#include <QRadioButton>
#include <QWheelEvent>

namespace {

class Closing : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Methods::setModalShow([this](QWidget& shown) {
            if (auto* prompt = qobject_cast<SavePrompt*>(&shown)) {
                calls << QStringLiteral("prompt");
                prompt->ButtonPressed = answer;
            }
        });
        window->show();
    }

    // The close box: CancelClose decides, Close follows.
    bool closes() { return window->close(); }

    int answer = SavePrompt::Cancel;
};

} // namespace

TEST_F(Closing, anUnchangedProjectClosesWithoutAQuestionAndStopsTheTimers)
{
    window->KeyboardTimer->setMode(WindowTimer::Mode::Multiple);
    window->runGlitchTimer(QStringLiteral("NewFile"));
    EXPECT_TRUE(closes());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("closeProject"), QStringLiteral("endProgram 0")}));
    for (const WindowTimer* timer :
         {window->KeyboardTimer, window->AutoSaveTimer, window->scriptPage().sceneListPanel().SceneListTimer,
          window->deferredActions().GlitchTimer, window->scriptPage().sluglineTimer})
        EXPECT_EQ(timer->mode(), WindowTimer::Mode::Off) << timer->objectName().toStdString();
    EXPECT_EQ(prefs().GetString(QStringLiteral("Version")), QStringLiteral(STORYLOOM_VERSION));
    EXPECT_TRUE(prefs().GetString(QStringLiteral("SplitterPos")).toInt() > 0);
}

TEST_F(Closing, cancelOrASaveThatDidNotHappenKeepsTheWindowAndFocusesThePage)
{
    struct Case
    {
        int answer;
        int page;
        // The control that takes the focus, by its name.
        const char* focus;
    };
    const Case cases[] = {{SavePrompt::Cancel, 1, "ScriptField"},
                          {SavePrompt::Save, 9, "STTitleField"},
                          {SavePrompt::Cancel, 0, "TitleField"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Methods::ProjectModified = true;
        answer = c.answer;
        window->TabsPanel->setCurrentIndex(c.page);
        window->stepFields().NotesField->setFocus();
        takeCalls();
        EXPECT_FALSE(closes());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(Methods::ProjectModified);
        EXPECT_EQ(window->focusWidget(), window->control(QLatin1String(c.focus)));
        EXPECT_FALSE(calls.contains(QStringLiteral("endProgram 0")));
    }
}

TEST_F(Closing, dontSaveAndASavedProjectClose)
{
    Methods::ProjectModified = true;
    answer = SavePrompt::DontSave;
    EXPECT_TRUE(closes());
    EXPECT_FALSE(Methods::ProjectModified);

    ImplicitInstance<OutlineWindow>::release();
    window = &OutlineWindow::instance();
    window->show();
    UpperLayerStandIns::standInProjectFile(*window).saving = [this](bool) {
        window->Document = FolderItem(root + QStringLiteral("/Heist.story"));
        Methods::ProjectModified = false;
    };
    Methods::ProjectModified = true;
    answer = SavePrompt::Save;
    EXPECT_TRUE(closes());
}

TEST_F(Closing, aQuittingProgramIsNotAskedToQuitAgain)
{
    EXPECT_TRUE(App::instance().quitApplication());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(calls.contains(QStringLiteral("endProgram 0")));
    EXPECT_EQ(window->KeyboardTimer->mode(), WindowTimer::Mode::Off);
}

TEST_F(Closing, theUserDictionaryIsWrittenOnlyAfterAWholeLoad)
{
    const QString resources = root + QStringLiteral("/resources");
    QDir().mkpath(resources + QStringLiteral("/Spelling"));
    const FlagGuard resourcesFolder(Methods::MacResourcesFolder, FolderItem(resources));
    const FlagGuard userFolder(Methods::UserFolder, FolderItem(root));
    const QString userDictionary = root + QStringLiteral("/User.dic");
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        // Without its dictionary resource the load is not whole.
        if (loaded)
            AtomicFileWriter::writeWhole(
                resources + QStringLiteral("/Spelling/EnglishUS.dic"),
                Cipher::Encrypt("CAT\nDOG", SpellingModule::defaultResourcePassword, 0));
        QFile::remove(userDictionary);
        window->spellThread_Run();
        EXPECT_TRUE(window->projectFind().loadingDictionary);
        closes();
        EXPECT_FALSE(window->projectFind().loadingDictionary);
        EXPECT_EQ(QFile::exists(userDictionary), loaded);
        ImplicitInstance<OutlineWindow>::release();
        window = &OutlineWindow::instance();
        window->show();
    }
    SpellingModule::installEngine(nullptr);
    SpellingModule::userWordsLoaded = false;
    Methods::gotDictionary = false;
}

TEST_F(Closing, maximisingNearTheLeftEdgeMarksTheSplitter)
{
    for (const auto& [position, marked] : {std::pair{5, true}, std::pair{6, false}}) {
        window->panelSplitter().dockSplitterLeft = false;
        window->WindowSplitter1->setPosition(position);
        window->Event_Maximize();
        EXPECT_EQ(window->panelSplitter().dockSplitterLeft, marked) << position;
        EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("maximized")));
    }
    window->WindowSplitter1->setPosition(5);
    window->Event_Maximize();
    window->WindowSplitter1->setPosition(300);
    window->Event_Resized();
    EXPECT_EQ(window->WindowSplitter1->Position(), 1);
    EXPECT_FALSE(window->panelSplitter().dockSplitterLeft);
    window->WindowSplitter1->setPosition(0);
    window->Event_Resized();
    EXPECT_EQ(window->WindowSplitter1->Position(), 1);
}

TEST_F(Closing, tabOnTheFactorPageChoosesTheNextFactor)
{
    window->zeruDezeriPanel().factorButtons.back()->setChecked(true);
    window->TabsPanel->setCurrentIndex(4);
    EXPECT_FALSE(window->Event_KeyDown(QString(QChar(9))));
    EXPECT_TRUE(window->zeruDezeriPanel().factorButtons.front()->isChecked());
    window->TabsPanel->setCurrentIndex(0);
    EXPECT_FALSE(window->Event_KeyDown(QString(QChar(9))));
    EXPECT_TRUE(window->zeruDezeriPanel().factorButtons.front()->isChecked());
}

TEST_F(Closing, theWheelGoesToTheActiveFieldOrThePagesCanvas)
{
    CanvasFieldGlobals::ActiveCanvasField = nullptr;
    window->TabsPanel->setCurrentIndex(7);
    window->powerViewPanel().PVScrollbar->setRange(0, 100);
    window->powerViewPanel().PVScrollbar->setValue(10);
    EXPECT_TRUE(window->Event_MouseWheel(0, 0, 0, 3));
    EXPECT_EQ(window->powerViewPanel().PVScrollbar->value(), 13);
    window->TabsPanel->setCurrentIndex(0);
    EXPECT_TRUE(window->Event_MouseWheel(0, 0, 0, 3)) << "nothing scrolls, the wheel is taken all the same";

    // A turn over any control of the window is the window's: each notch down scrolls the desktop's lines
    // per notch.
    window->TabsPanel->setCurrentIndex(7);
    QWheelEvent wheel(QPointF(5, 5), window->powerViewPanel().PVCanvas->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->powerViewPanel().PVCanvas, &wheel);
    EXPECT_EQ(window->powerViewPanel().PVScrollbar->value(), 13 + 2 * QApplication::wheelScrollLines());
}

TEST_F(Closing, theBandBehindTheMenusShadesFromLightToGrey)
{
    const QImage band = window->formatMenuBand();
    ASSERT_EQ(band.size(), QSize(414, 30));
    for (const auto& [row, grey] : {std::pair{0, 160}, std::pair{12, 224}, std::pair{29, 240}})
        EXPECT_EQ(qRed(band.pixel(412, row)), grey) << row;
    EXPECT_EQ(qAlpha(band.pixel(window->commandSurface().FontMenu->x() + 5, 10)), 0)
        << "the menus show through";
}

// The band as a painter draws it, line by line, with the menus cleared out.
QImage paintedFormatBand(const OutlineWindow& window)
{
    QImage band(414, 30, QImage::Format_ARGB32);
    QPainter g(&band);
    for (int row = 0; row < 30; ++row) {
        const double t = row < 12 ? row / 12.0 : 12.0 / row;
        const int grey = static_cast<int>(252 * (1 - t) + (row < 12 ? 239 : 224) * t);
        g.setPen(QColor(grey, grey, grey));
        g.drawLine(0, row, 413, row);
    }
    g.setPen(QColor(160, 160, 160));
    g.drawLine(0, 0, window.width(), 0);
    g.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QWidget* menu : std::initializer_list<const QWidget*>{
             window.commandSurface().ZoomMenu, window.commandSurface().FontMenu,
             window.commandSurface().SizeMenu, window.ElementMenu})
        g.fillRect(QRect(menu->x(), 5, menu->width(), menu->height() + 2), Qt::transparent);
    return band;
}

TEST_F(Closing, theBandWrittenRowByRowMatchesThePaintedOneAtEveryWidth)
{
    for (const int width : {300, 780, 1600}) {
        window->setMinimumWidth(0);
        window->resize(width, window->height());
        const QImage written = window->formatMenuBand().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(written, paintedFormatBand(*window)) << width;
    }
}

// The splitter as a painter shades it, its gradient over the whole strip, and its grip.
QImage paintedSplitter(const QSize& size)
{
    QImage strip(size, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&strip);
    QLinearGradient shade(QPoint(0, 0), QPoint(size.width() - 1, 0));
    shade.setColorAt(0, QColor(236, 236, 236));
    shade.setColorAt(1, QColor(214, 214, 214));
    g.fillRect(strip.rect(), shade);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(150, 150, 150));
    g.setBrush(QColor(250, 250, 250));
    g.drawEllipse(QPointF(size.width() / 2.0 + 0.5, size.height() / 2.0), 2.5, 2.5);
    return strip;
}

TEST_F(Closing, theSplitterShadedRowByRowMatchesThePaintedOne)
{
    window->titlePagePanel().TitlePage = false;
    for (const int height : {1, 480, 900}) {
        window->WindowSplitter1->resize(window->WindowSplitter1->width(), height);
        const QImage shown = window->WindowSplitter1->grab().toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  paintedSplitter(window->WindowSplitter1->size()))
            << height;
    }
}

TEST_F(Closing, minimisingHidesTheFloatingWindowsAndRestoringBringsThemBack)
{
    Methods::FindOpen = true;
    Methods::helpTagOpen = true;
    Methods::noWindowUpdate = false;
    window->Event_Minimize();
    EXPECT_EQ(takeCalls(),
              QStringList({QStringLiteral("FindWindow.Hide"), QStringLiteral("helpTagWindow.Close")}));
    EXPECT_TRUE(Methods::noWindowUpdate);
    window->askAutoSave = true;
    prefs().PutBoolean(QStringLiteral("maximized"), true);
    window->Event_Restore();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("FindWindow.Show")});
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("maximized")));
    EXPECT_FALSE(window->askAutoSave);
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("askAutoSave"));
    Methods::FindOpen = false;
    Methods::helpTagOpen = false;
    Methods::noWindowUpdate = false;
}
