#include "WriterSession.h"

#include "app/App.h"
#include "app/HelpTags.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/StatusBarClass.h"
#include "controls/picCanvas.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/output/PrintWindow.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"
#include "output/PrintPage.h"
#include "platform/Picture.h"
#include "support/ScriptedOutputDesktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <random>

// The print preview over the real main window: opened for a Script job, paged and zoomed with the
// toolbar, the zoom box, the page field, the canvas and the wheel, set up again, and closed back to the
// print wizard.

namespace {

// A Letter page of 792 pixels with a new project's 63-pixel margins holds 55 lines of 12 pixels: 520 lines
// fill ten pages; with half-inch margins (36 pixels) a page holds 60 lines, and they fill nine.
constexpr int tenPages = 520;

// What a Script print entry leaves before it opens its preview: the pages set up from the script field
// and its body gathered, one line a paragraph.
std::shared_ptr<PrintRun> prepareScriptJob(int lines)
{
    auto run = std::make_shared<PrintRun>();
    run->gathered.action = QStringLiteral("Script");
    run->printPreview = true;
    PrintModule::setUpPrinter(*run);
    PrintModule::resetPrint(*run);
    GatheredText& gathered = run->gathered;
    QStringList paragraphs;
    for (int line = 1; line <= lines; ++line)
        paragraphs << QStringLiteral("Line %1.").arg(line);
    gathered.text = paragraphs.join(QChar(13));
    charProps plain;
    plain.setLM(QStringLiteral("0.00"));
    plain.setRM(QStringLiteral("0.00"));
    gathered.props = QList<charProps>(gathered.text.size() + 1, plain);
    gathered.props[0] = charProps{};
    gathered.props[1].isLineBreak = true;
    for (int at = 0; at < gathered.text.size(); ++at)
        if (gathered.text.at(at) == QChar(13))
            gathered.props[at + 1].isLineBreak = true;
    gathered.propsCount = gathered.upperBound();
    return run;
}

// A graph preview run with every factor ticked, as the print wizard would start it.
std::shared_ptr<PrintRun> everyFactor()
{
    auto run = std::make_shared<PrintRun>();
    run->gathered.action = QStringLiteral("ZeruDezeri");
    run->printPreview = true;
    run->printFactors.fill(true);
    return run;
}

void openScriptPreview(int lines)
{
    const std::shared_ptr<PrintRun> run = prepareScriptJob(lines);
    PrintModule::showPreview(run);
    PrintModule::finalizePrint(*run);
}

PreviewWindow& preview()
{
    return PreviewWindow::instance();
}

// A person's preview has long rested after it was sized; in a scenario its resting timer (200 ms after
// the last resize) could refit a fitted page between two steps. It runs its handler now instead.
void letThePreviewRest(PreviewWindow& window)
{
    for (QTimer* timer : window.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (timer->isActive()) {
            timer->stop();
            window.Event_Resized();
        }
    }
}

QStringList catalogueNames(const KillerToolBar& bar)
{
    QStringList names;
    for (const KTBList& entry : bar.ButtonsAvail)
        names << (entry.IsSpace ? QStringLiteral("|") : entry.Name);
    return names;
}

bool selected(const QString& name)
{
    return preview().PreviewToolbar->ButtonSelected(name);
}

bool enabled(const QString& name)
{
    return preview().PreviewToolbar->ButtonEnabled(name);
}

const Picture* composedCanvas()
{
    return preview().previewCanvas->myPic.get();
}

bool isPrintWizard(QWidget& modal)
{
    return qobject_cast<PrintWindow*>(&modal) != nullptr;
}

// The wizard on its last page for the graph, where Next reads Print and Preview is offered.
void walkToPrint(PrintWindow& wizard, const std::function<void(QWidget&)>& click)
{
    click(*wizard.FactorRadioButton);
    while (wizard.NextButton->text() != QLatin1String("&Print"))
        click(*wizard.NextButton);
}

} // namespace

WRITER_SCENARIO(PrintPreviewSession, opensOnePageFittedWithItsToolbar)
{
    App::instance().prefs().PutBoolean(QStringLiteral("maximized"), true);
    openScriptPreview(tenPages);
    PreviewWindow& window = preview();
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(this->window().isVisible()) << "the preview stands in for the main window";
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(catalogueNames(*window.PreviewToolbar),
              (QStringList{"Print",   "Setup",      "|", "First",   "Previous",  "Next", "Last",     "|",
                           "Single",  "Double",     "|", "FitPage", "FitWidth",  "|",    "ZoomMenu", "ZoomIn",
                           "ZoomOut", "FullScreen", "|", "text1",   "GotoField", "|",    "Close"}));
    EXPECT_TRUE(selected("Single"));
    EXPECT_TRUE(selected("FitPage"));
    for (const char* off : {"Double", "FitWidth", "FullScreen"})
        EXPECT_FALSE(selected(QLatin1String(off))) << off;
    ASSERT_EQ(window.run->pageHeight, 792);
    EXPECT_DOUBLE_EQ(window.zoomRatio, 462.0 / 832) << "fitted to the canvas at the design size";
    // The render at the opening zoom, which also counted the pages.
    EXPECT_EQ(window.pageCount, 10);
    EXPECT_EQ(preview().run->previewPic->Height(), int(792 * 462.0 / 832));
    EXPECT_EQ(window.statusBar->label(), QStringLiteral("  Page 1 of 10"));
    EXPECT_TRUE(waitUntil([&] { return window.ZoomMenu->currentText() == QStringLiteral("55%"); }));

    // The window's size has rested: the fitted zoom follows the maximized window.
    const int room = window.height() - window.PreviewToolbar->height() - window.statusBar->height();
    EXPECT_TRUE(waitUntil([&] { return window.zoomRatio == room / 832.0; }));
    window.close();
}

WRITER_SCENARIO(PrintPreviewSession, theGraphsToolbarHasNoPagesOrViews)
{
    PrintModule::printZeruDezeri(everyFactor());
    PreviewWindow& window = preview();
    EXPECT_EQ(catalogueNames(*window.PreviewToolbar),
              (QStringList{"Print", "Setup", "|", "FitPage", "FitWidth", "|", "ZoomMenu", "ZoomIn", "ZoomOut",
                           "FullScreen", "|", "Close"}));
    EXPECT_TRUE(selected("FitPage"));
    EXPECT_DOUBLE_EQ(window.zoomRatio, window.previewCanvas->height() / double(window.run->pageWidth + 40));
    window.close();
}

WRITER_SCENARIO(PrintPreviewSession, buttonsFollowThePageTheViewAndTheZoom)
{
    openScriptPreview(1);
    for (const char* off : {"First", "Previous", "Next", "Last", "Double"})
        EXPECT_FALSE(enabled(QLatin1String(off))) << "page 1 of 1: " << off;
    preview().close();

    openScriptPreview(tenPages / 2);
    PreviewWindow& window = preview();
    ASSERT_EQ(window.pageCount, 5);
    clickButton(*window.PreviewToolbar, QStringLiteral("Double"));
    EXPECT_EQ(window.pagesViewed, 2);
    EXPECT_FALSE(enabled("FitPage"));
    window.vScrollbar->setValue(3);
    EXPECT_EQ(window.currentPage, 3);
    EXPECT_TRUE(enabled("Next")) << "page 3 of 5";
    EXPECT_TRUE(enabled("Last"));
    window.vScrollbar->setValue(4);
    EXPECT_EQ(window.currentPage, 5) << "one step forward turns to the next pair";
    clickButton(*window.PreviewToolbar, QStringLiteral("Previous"));
    EXPECT_EQ(window.currentPage, 3);
    window.vScrollbar->setValue(2);
    window.vScrollbar->setValue(4);
    EXPECT_EQ(window.currentPage, 4);
    EXPECT_FALSE(enabled("Next")) << "pages 4 and 5 are shown";
    EXPECT_FALSE(enabled("Last"));
    EXPECT_TRUE(enabled("Previous"));
    window.PreviewToolbar_Action(QStringLiteral("Next"));
    EXPECT_EQ(window.currentPage, 5) << "two pages would pass the end: one step";

    // A click on the canvas leaves two pages for one fitted page.
    const double fitted = window.previewCanvas->height() / double(window.run->pageHeight + 40);
    click(*window.previewCanvas, {50, 50});
    EXPECT_EQ(window.pagesViewed, 1);
    EXPECT_TRUE(selected("Single"));
    EXPECT_TRUE(enabled("FitPage"));
    EXPECT_DOUBLE_EQ(window.zoomRatio, fitted);

    letThePreviewRest(window);
    window.setZoom(0.1);
    EXPECT_EQ(window.zoomRatio, 0.25);
    EXPECT_FALSE(enabled("ZoomOut"));
    EXPECT_TRUE(enabled("ZoomIn"));
    const Picture* canvas = composedCanvas();
    window.setZoom(0.1);
    EXPECT_EQ(composedCanvas(), canvas) << "at 25 % a smaller zoom runs no update";
    window.setZoom(5);
    EXPECT_EQ(window.zoomRatio, 3.0);
    EXPECT_FALSE(enabled("ZoomIn"));
    click(*window.previewCanvas, {50, 50}, {}, Qt::RightButton);
    EXPECT_EQ(window.zoomRatio, 2.75) << "a contextual click zooms out a step";
    window.close();
}

WRITER_SCENARIO(PrintPreviewSession, theZoomBoxAndThePageFieldTakeWhatIsTyped)
{
    openScriptPreview(tenPages);
    PreviewWindow& window = preview();
    const auto typeZoom = [&](const QString& text) {
        click(*window.ZoomMenu->lineEdit());
        window.ZoomMenu->lineEdit()->selectAll();
        type(text);
        press(Qt::Key_Return);
    };
    struct ZoomCase
    {
        const char* typed;
        double zoom;
        const char* shown;
    };
    const ZoomCase cases[] = {
        {"150", 1.5, "150%"}, {"150%", 1.5, "150%"}, {"abc", 0.25, "25%"}, {"57", 0.57, "57%"}};
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.typed);
        typeZoom(QLatin1String(c.typed));
        EXPECT_EQ(window.zoomRatio, c.zoom);
        EXPECT_TRUE(waitUntil([&] { return window.ZoomMenu->currentText() == QLatin1String(c.shown); }))
            << window.ZoomMenu->currentText().toStdString();
        EXPECT_FALSE(selected("FitWidth"));
    }
    typeZoom(QStringLiteral("page WIDTH"));
    EXPECT_TRUE(window.fitWidth);
    EXPECT_EQ(window.zoomRatio, window.width() / double(window.run->pageWidth + 50));

    // Tab goes from the zoom box to the page field and back.
    click(*window.ZoomMenu->lineEdit());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), window.GotoField);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), window.ZoomMenu);

    window.PreviewToolbar_Action(QStringLiteral("FitPage"));
    struct GotoCase
    {
        const char* typed;
        Qt::Key key;
        int page;
    };
    const GotoCase pages[] = {{"2", Qt::Key_Return, 2},
                              {"17", Qt::Key_Return, 2},
                              {"0", Qt::Key_Return, 2},
                              {"10", Qt::Key_Return, 10},
                              {"3", Qt::Key_Enter, 3}};
    for (const GotoCase& c : pages) {
        SCOPED_TRACE(c.typed);
        click(*window.GotoField);
        press(Qt::Key_A, Qt::ControlModifier);
        type(QLatin1String(c.typed));
        press(c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(window.currentPage, c.page);
        EXPECT_EQ(window.GotoField->Text(), QString::number(c.page)) << "the field shows the page shown";
        EXPECT_EQ(window.statusBar->label(), QStringLiteral("  Page %1 of 10").arg(c.page));
    }
    window.close();
}

WRITER_SCENARIO(PrintPreviewSession, theButtonsTagsThePointerAndFullScreen)
{
    openScriptPreview(tenPages);
    PreviewWindow& window = preview();
    Q_EMIT window.PreviewToolbar->HelpTagText(QStringLiteral("Next Page"));
    ASSERT_NE(HelpTags::shownTag(), nullptr);
    EXPECT_EQ(static_cast<QLabel*>(HelpTags::shownTag())->text(), QStringLiteral("Next Page"));
    Q_EMIT window.PreviewToolbar->MouseExit();
    EXPECT_EQ(HelpTags::shownTag(), nullptr) << "leaving the toolbar hides the tag";
    Q_EMIT window.PreviewToolbar->HelpTagText(QString());
    EXPECT_EQ(HelpTags::shownTag(), nullptr) << "an empty text shows none";

    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(window.previewCanvas, &enter);
    EXPECT_EQ(window.previewCanvas->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(window.previewCanvas->cursor().pixmap().isNull()) << "the magnifying glass";
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.previewCanvas, &leave);
    EXPECT_EQ(window.previewCanvas->cursor().shape(), Qt::ArrowCursor);

    QMenuBar* menus = this->window().menuBar();
    clickButton(*window.PreviewToolbar, QStringLiteral("FullScreen"));
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_TRUE(menus->isHidden());
    clickButton(*window.PreviewToolbar, QStringLiteral("FullScreen"));
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(menus->isHidden()) << "twice: the normal window with the menu bar";
    window.close();
}

// The keyboard on the page canvas turns the pages: the page keys as the toolbar's buttons do and the arrows
// as the wheel does over a fitted page. Over a page larger than the canvas the arrows scroll it instead.
WRITER_SCENARIO(PrintPreviewSession, theKeysTurnThePagesAndScrollALargePage)
{
    openScriptPreview(tenPages);
    PreviewWindow& window = preview();
    activate(window);
    ASSERT_EQ(focused(), window.previewCanvas);
    const struct
    {
        Qt::Key key;
        int page;
    } turns[] = {{Qt::Key_PageDown, 2},  {Qt::Key_Right, 3}, {Qt::Key_Down, 4}, {Qt::Key_End, 10},
                 {Qt::Key_PageDown, 10}, {Qt::Key_Up, 9},    {Qt::Key_Left, 8}, {Qt::Key_PageUp, 7},
                 {Qt::Key_Home, 1},      {Qt::Key_PageUp, 1}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(QKeySequence(turn.key).toString().toStdString());
        press(turn.key);
        EXPECT_EQ(window.currentPage, turn.page);
        EXPECT_EQ(window.statusBar->label(), QStringLiteral("  Page %1 of 10").arg(turn.page));
    }

    letThePreviewRest(window);
    window.setZoom(PreviewWindow::maximumZoom);
    ASSERT_TRUE(window.hScrollbar->isVisible() && window.vScrollbar->isVisible());
    for (QScrollBar* bar : {window.vScrollbar, window.hScrollbar}) {
        const int before = bar->value();
        press(bar == window.vScrollbar ? Qt::Key_Down : Qt::Key_Right);
        EXPECT_GT(bar->value(), before) << (bar == window.vScrollbar ? "Down" : "Right");
    }
    EXPECT_EQ(window.currentPage, 1) << "scrolling within the page turned it";
    window.close();
}

// Paging and zooming by any road ends on the picture that opening there straight away draws.
WRITER_SCENARIO(PrintPreviewSession, randomTurnsAndZoomsEndOnThePictureOfThatPage)
{
    openScriptPreview(tenPages);
    std::mt19937 random(5811);
    const QStringList buttons = {"First",  "Previous", "Next",     "Last",   "Single",
                                 "Double", "FitPage",  "FitWidth", "ZoomIn", "ZoomOut"};
    for (int round = 0; round < 8; ++round) {
        for (int step = 0; step < 6; ++step)
            preview().PreviewToolbar_Action(buttons.at(int(random() % buttons.size())));
        SCOPED_TRACE(QStringLiteral("page %1, %2 pages, zoom %3")
                         .arg(preview().currentPage)
                         .arg(preview().pagesViewed)
                         .arg(preview().zoomRatio)
                         .toStdString());
        const QImage travelled = preview().run->previewPic->image();
        const QImage second = preview().pagesViewed == 2 ? preview().run->previewPic2->image() : QImage();
        const int page = preview().currentPage;
        const int pages = preview().pagesViewed;
        const double zoom = preview().zoomRatio;
        preview().close();

        // A new window, opened straight at the view the turns reached.
        openScriptPreview(tenPages);
        PreviewWindow& window = preview();
        window.pagesViewed = pages;
        window.currentPage = page;
        window.zoomRatio = zoom;
        window.fitPage = false;
        window.Update();
        EXPECT_EQ(preview().run->previewPic->image(), travelled);
        if (pages == 2) {
            EXPECT_EQ(preview().run->previewPic2->image(), second);
        }
    }
    preview().close();
}

// Closing ends the window: the next preview is a window of its own, its toolbar filled once for its kind.
WRITER_SCENARIO(PrintPreviewSession, aReopenedPreviewIsANewWindowWithItsOwnToolbar)
{
    openScriptPreview(tenPages);
    QPointer<PreviewWindow> first = &preview();
    EXPECT_EQ(first->frameGeometry(), window().frameGeometry()) << "it covers the main window";
    first->close();
    EXPECT_FALSE(PreviewWindow::exists()) << "a closed preview is done with";

    openScriptPreview(tenPages);
    EXPECT_TRUE(first.isNull()) << "the closed preview is destroyed";
    EXPECT_EQ(catalogueNames(*preview().PreviewToolbar).size(), 23);
    EXPECT_EQ(preview().pageCount, 10);
    preview().close();

    PrintModule::printZeruDezeri(everyFactor());
    EXPECT_EQ(catalogueNames(*preview().PreviewToolbar).size(), 12)
        << "the graph's toolbar after a Script one";
    preview().close();
}

WRITER_SCENARIO(PrintPreviewSession, aSmallerMarginFromPageSetupTakesTheLastPageBack)
{
    openScriptPreview(tenPages);
    PreviewWindow& window = preview();
    clickButton(*window.PreviewToolbar, QStringLiteral("Last"));
    ASSERT_EQ(window.statusBar->label(), QStringLiteral("  Page 10 of 10"));
    answerModal(
        QStringLiteral("Page Setup with half-inch margins"),
        [](QWidget& modal) { return qobject_cast<LayoutWindow*>(&modal) != nullptr; },
        [](QWidget& modal) {
            auto& dialog = static_cast<LayoutWindow&>(modal);
            dialog.TMField->setText(QStringLiteral("0.50\""), false);
            dialog.BMField->setText(QStringLiteral("0.50\""), false);
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        });
    clickButton(*window.PreviewToolbar, QStringLiteral("Setup"));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !LayoutWindow::isOpen(); }));
    EXPECT_EQ(window.statusBar->label(), QStringLiteral("  Page 9 of 9"));
    EXPECT_EQ(window.currentPage, 9);
    window.close();
}

WRITER_SCENARIO(PrintPreviewSession, closingBringsTheWizardBackAndItsPrintRunsOnce)
{
    QTemporaryDir folder;
    int printed = 0;
    const ScopedOutputDesktop desktop;
    desktop->printerPage = [&] {
        ++printed;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder.filePath(QStringLiteral("graph.pdf")));
        return std::unique_ptr<PrintPage>(std::make_unique<PrinterPage>(std::move(printer)));
    };
    const auto clicker = [this](QWidget& widget) { click(widget); };
    QPointer<PrintWindow> wizard;
    answerModal(QStringLiteral("the print wizard"), isPrintWizard, [&](QWidget& modal) {
        wizard = static_cast<PrintWindow*>(&modal);
        walkToPrint(*wizard, clicker);
        click(*wizard->PreviewButton);
    });
    ASSERT_TRUE(choose(QStringLiteral("FilePrint")));
    ASSERT_TRUE(waitUntil([] { return PreviewWindow::exists() && preview().isVisible(); }));
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(wizard->isVisible());

    bool modalAgain = false;
    answerModal(QStringLiteral("the same wizard after Close"), isPrintWizard, [&](QWidget& modal) {
        modalAgain = &modal == wizard.data() && modal.isModal();
        click(*wizard->PreviewButton);
    });
    Q_EMIT preview().PreviewToolbar->HelpTagText(QStringLiteral("Close Print Preview"));
    clickButton(*preview().PreviewToolbar, QStringLiteral("Close"));
    EXPECT_TRUE(
        waitUntil([&] { return modalsAnswered() && PreviewWindow::exists() && preview().isVisible(); }));
    EXPECT_TRUE(modalAgain);
    EXPECT_EQ(HelpTags::shownTag(), nullptr) << "the button's tag went with the closed preview";
    EXPECT_EQ(printed, 0) << "closing prints nothing";

    answerModal(QStringLiteral("the wizard printing the job"), isPrintWizard, [&](QWidget& modal) {
        EXPECT_TRUE(waitUntil([&] { return printed > 0; }));
        click(*static_cast<PrintWindow&>(modal).ClosePushButton);
    });
    Q_EMIT preview().PreviewToolbar->HelpTagText(QStringLiteral("Print"));
    clickButton(*preview().PreviewToolbar, QStringLiteral("Print"));
    EXPECT_TRUE(waitUntil([&] { return modalsAnswered() && !PrintWindow::exists(); }));
    settle();
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(window().isVisible()) << "the program goes on with its main window";
    EXPECT_EQ(HelpTags::shownTag(), nullptr) << "no tag of the preview over the main window";
}

// The preview closed by the window manager, then the wizard it came back to by Escape: the script that
// had the keyboard before Print has it again, with Edit's items as they were over it.
WRITER_SCENARIO(PrintPreviewSession, theScriptHasTheKeyboardAgainAfterThePreviewAndTheWizard)
{
    CanvasField& script = *window().scriptPage().ScriptField;
    showPage(OutlinePages::script);
    clickToEnd(script);
    type(QStringLiteral("INT. HALL - DAY"));
    for (int letter = 0; letter < 3; ++letter)
        press(Qt::Key_Left, Qt::ShiftModifier);
    const QStringList editItems{QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
                                QStringLiteral("EditSelectAll")};
    for (const QString& item : editItems)
        ASSERT_TRUE(itemEnabled(item)) << "over the script: " << item.toStdString();

    const auto clicker = [this](QWidget& widget) { click(widget); };
    answerModal(QStringLiteral("the print wizard"), isPrintWizard, [&](QWidget& modal) {
        walkToPrint(static_cast<PrintWindow&>(modal), clicker);
        click(*static_cast<PrintWindow&>(modal).PreviewButton);
    });
    ASSERT_TRUE(choose(QStringLiteral("FilePrint")));
    ASSERT_TRUE(waitUntil([] { return PreviewWindow::exists() && preview().isVisible(); }));
    answerModal(QStringLiteral("the wizard after the preview"), isPrintWizard, [this](QWidget& modal) {
        activate(modal);
        QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_Escape);
    });
    QCloseEvent windowManagersClose;
    QCoreApplication::sendEvent(preview().windowHandle(), &windowManagersClose);
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !PrintWindow::exists(); }));
    settle();
    QCoreApplication::processEvents();

    EXPECT_TRUE(waitUntil([this] { return QApplication::activeWindow() == &window(); }))
        << "no window has the keyboard";
    EXPECT_EQ(focused(), &script);
    for (const QString& item : editItems)
        EXPECT_TRUE(itemEnabled(item)) << item.toStdString();
    type(QStringLiteral("x"));
    EXPECT_TRUE(script.Text().endsWith(QStringLiteral("HALL - x"))) << script.Text().toStdString();
}
