/*
 * Fills the preview's toolbar from a table and turns button names and the zoom box's text into
 * changes of the window's page, view and zoom. The run must be set before the toolbar is filled,
 * since a graph leaves out the page entries. Page and view commands set their fields first and
 * then call Update, while zoom commands end in setZoom, which renders as well. The zoom box and
 * the Fit Width button meet in ZoomMenu_Change, so the fit flags follow the box's text there.
 */
#include "output/PreviewWindow.h"

#include "app/App.h"
#include "app/HelpTags.h"
#include "app/MainWindowHost.h"
#include "controls/KTBStyleFudge.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "output/PrintModule.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QComboBox>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

// The pictures sit in a library of their own; naming it here keeps the linker from dropping them.
static void loadPreviewArt()
{
    // Qt's macro declares an outside function and does not work inside a namespace, so this
    // function stands at file scope instead of with the helpers below.
    Q_INIT_RESOURCE(art);
}

namespace {

std::shared_ptr<Picture> buttonPicture(const QString& fileName)
{
    return std::make_shared<Picture>(PreviewWindow::previewArt(fileName));
}

enum class Entry
{
    Button,
    Toggle,
    Spacer,
    Control
};

// One toolbar entry. A spacer has no strings at all, and a control has no picture because it
// brings its own widget.
struct CatalogueEntry
{
    Entry kind;
    // PreviewToolbar_Action and the SelectButton and EnableButton calls use this same name, so a
    // rename here must be made there too.
    const char* name;
    const char* caption;
    const char* help;
    const char* picture;
    // Page navigation and views, which the graph's one page lying on its side has none of.
    bool pagesOnly;
};

// The order here is the order on the toolbar. Spacers carry pagesOnly with the group they close: a
// graph keeps three of the six, and no two of them end up side by side.
const CatalogueEntry catalogue[] = {
    {Entry::Button, "Print", "Print", "Print", "printerpreview.gif", false},
    {Entry::Button, "Setup", "Page Setup", "Page Setup", "cog.gif", false},
    {Entry::Spacer, nullptr, nullptr, nullptr, nullptr, false},
    {Entry::Button, "First", "First", "First Page", "firstIcon.gif", true},
    {Entry::Button, "Previous", "Previous", "Previous Page", "backIcon.gif", true},
    {Entry::Button, "Next", "Next", "Next Page", "forwardIcon.gif", true},
    {Entry::Button, "Last", "Last", "Last Page", "lastIcon.gif", true},
    {Entry::Spacer, nullptr, nullptr, nullptr, nullptr, true},
    {Entry::Toggle, "Single", "Single Page", "Single Page View", "singlepage.gif", true},
    {Entry::Toggle, "Double", "Two Page", "Two Page View", "doublepage.gif", true},
    {Entry::Spacer, nullptr, nullptr, nullptr, nullptr, true},
    {Entry::Toggle, "FitPage", "Fit Page", "Full Page View", "fullpageicon.gif", false},
    {Entry::Toggle, "FitWidth", "Fit Width", "Page Width View", "pagewidthicon.gif", false},
    {Entry::Spacer, nullptr, nullptr, nullptr, nullptr, false},
    {Entry::Control, "ZoomMenu", "Zoom", "Zoom", nullptr, false},
    {Entry::Button, "ZoomIn", "Zoom In", "Zoom In", "zoomin.gif", false},
    {Entry::Button, "ZoomOut", "Zoom Out", "Zoom Out", "zoomout.gif", false},
    {Entry::Toggle, "FullScreen", "Full Screen", "Full Screen View", "fullscreenicon.gif", false},
    {Entry::Spacer, nullptr, nullptr, nullptr, nullptr, false},
    {Entry::Control, "text1", "Goto Page", "Goto Page", nullptr, true},
    {Entry::Control, "GotoField", "Goto Page", "Goto Page", nullptr, true},
    {Entry::Spacer, nullptr, nullptr, nullptr, nullptr, true},
    {Entry::Button, "Close", "Close", "Close Print Preview", "closepreview.gif", false},
};

// The typed or picked zoom: the text's leading number in percent, its first "%" removed.
double typedZoom(QString text)
{
    // "150%" becomes "150" and gives 1.5. Without a sign the count is 0, so nothing is removed.
    // The result is not limited here: "500%" gives 5.0, and setZoom brings it into range.
    text.remove(text.indexOf(u'%'), text.contains(u'%') ? 1 : 0);
    return val(text) / 100;
}

// Case does not matter because the zoom box can be typed into. The entry comes as a parameter
// since pageWidthEntry is private to the window.
bool isPageWidth(const QString& text, const QString& entry)
{
    return text.compare(entry, Qt::CaseInsensitive) == 0;
}

} // namespace

QImage PreviewWindow::previewArt(const QString& fileName)
{
    // The static's initialiser registers the pictures on the first call only; the comma expression
    // merely gives it a value to hold.
    static const bool loaded = (loadPreviewArt(), true);
    Q_UNUSED(loaded);
    const QImage image(QStringLiteral(":/") + fileName);
    if (image.isNull())
        throw RuntimeException::nilObject(QStringLiteral("The picture ") + fileName +
                                          QStringLiteral(" cannot be read."));
    return image;
}

void PreviewWindow::openToolbar()
{
    toolbarStyle = std::make_shared<KTBStyleFudge>();
    PreviewToolbar->Setup(QStringLiteral("Main Toolbar"), 0, 0, PreviewToolbar->width(), 0, false,
                          toolbarStyle, 2, true, 22);
    fillToolbar();
}

void PreviewWindow::fillToolbar()
{
    // Any name other than the first two gets the page field, so a further control in the table
    // needs a test of its own here.
    const auto control = [this](const char* name) -> QWidget* {
        if (qstrcmp(name, "ZoomMenu") == 0)
            return ZoomMenu;
        if (qstrcmp(name, "text1") == 0)
            return StaticText1;
        return GotoField;
    };
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.pagesOnly && showsGraph())
            continue;
        // A spacer's null name becomes an empty string, so this is harmless ahead of the kind
        // test.
        const QString name = QLatin1String(entry.name);
        if (entry.kind == Entry::Spacer) {
            PreviewToolbar->CreateSpacer(true);
        } else if (entry.kind == Entry::Control) {
            PreviewToolbar->CreateControl(name, QLatin1String(entry.caption), QLatin1String(entry.help), true,
                                          control(entry.name), false);
        } else {
            const std::shared_ptr<Picture> picture = buttonPicture(QLatin1String(entry.picture));
            // One picture serves all four picture arguments. Buttons and toggles share this call
            // and differ only in its last argument.
            PreviewToolbar->CreateButton(name, QLatin1String(entry.caption), QLatin1String(entry.help),
                                         picture, picture, picture, picture, true, true, nullptr,
                                         entry.kind == Entry::Toggle);
        }
    }
}

// Carries out a toolbar command by name, ignoring case; the canvas's page keys come through here
// as well. An unknown name does nothing.
void PreviewWindow::PreviewToolbar_Action(const QString& name)
{
    withTrail("PreviewWindow.toolbarAction", [&] {
        const auto is = [&](const char* button) {
            return name.compare(QLatin1String(button), Qt::CaseInsensitive) == 0;
        };
        if (is("Close")) {
            close();
        } else if (is("Print")) {
            // The request is stored on the run before the window closes, so it is already there
            // while the close is handled.
            shownRun().doPrint = true;
            close();
        } else if (is("Setup")) {
            pageSetup();
        } else if (is("Single")) {
            showOneFittedPage();
            Update();
        } else if (is("Double")) {
            KillerToolBar& bar = *PreviewToolbar;
            bar.SelectButton(QStringLiteral("Single"), false, false);
            bar.SelectButton(QStringLiteral("Double"), true, false);
            // Both fits go off before the render, as their buttons are disabled for two pages. The
            // zoom itself stays as it was.
            fitPage = fitWidth = false;
            bar.EnableButton(QStringLiteral("FitPage"), false, false);
            bar.EnableButton(QStringLiteral("FitWidth"), false, false);
            pagesViewed = 2;
            Update();
        } else if (is("First") || is("Last")) {
            resetScroll();
            // Last makes the final page the first one shown, also in the two-page view: of 7
            // pages, currentPage becomes 7, not 6.
            currentPage = is("First") ? 1 : pageCount;
            Update();
        } else if (is("Previous")) {
            turnBack();
        } else if (is("Next")) {
            turnForward();
        } else if (is("FitPage")) {
            // Both flags are settled before setZoom because that call already renders.
            fitWidth = false;
            fitPage = true;
            setZoom(fitPageZoom());
        } else if (is("FitWidth")) {
            // Only the buttons change here; the flags follow in ZoomMenu_Change, reached through
            // selectPageWidth.
            PreviewToolbar->SelectButton(QStringLiteral("FitPage"), false, false);
            PreviewToolbar->SelectButton(QStringLiteral("FitWidth"), true, false);
            selectPageWidth();
        } else if (is("ZoomIn") || is("ZoomOut")) {
            magnify(is("ZoomIn"));
        } else if (is("FullScreen")) {
            toggleFullScreen();
        }
    });
}

// The page layout dialog sets the script field's paper and margins, which the new render reads.
void PreviewWindow::pageSetup()
{
    App::instance().mainWindowHost().showLayoutWindow();
    if (showsGraph()) {
        // Page, view and zoom are unchanged after the dialog, so without this flag Update would
        // not draw the graph again. The guard limits it to this one update.
        const FlagGuard force(forcePreview, true);
        Update();
    } else {
        PrintModule::updateSettings(shownRun(), true);
    }
}

// Goes back a whole view, or a single page where a view no longer fits. With two pages shown, page
// 4 leads to 2 and page 2 to 1. On page 1 the scroll is reset but nothing is rendered.
void PreviewWindow::turnBack()
{
    resetScroll();
    if (currentPage - pagesViewed >= 1)
        currentPage -= pagesViewed;
    else if (currentPage > 1)
        --currentPage;
    else
        return;
    Update();
}

// The mirror of turnBack: with two of 5 pages shown, page 3 leads to 5, and page 4 also to 5 by
// the single step. On the last page only the scroll is reset.
void PreviewWindow::turnForward()
{
    resetScroll();
    if (currentPage + pagesViewed <= pageCount)
        currentPage += pagesViewed;
    else if (currentPage < pageCount)
        ++currentPage;
    else
        return;
    Update();
}

// The menu bar is the main window's: it goes with full screen and comes back with the normal view.
void PreviewWindow::toggleFullScreen()
{
    // Read before the switch, since it also decides below whether the menu bar is shown again.
    const bool leaving = isFullScreen();
    if (leaving)
        showNormal();
    else
        showFullScreen();
    if (App::instance().hasMainWindowHost() && App::instance().mainWindowHost().exists())
        App::instance().mainWindowHost().window().menuBar()->setVisible(leaving);
}

// Qt announces no change for the entry already chosen, so selecting it runs the change handling itself.
void PreviewWindow::selectPageWidth()
{
    // The entry has to be chosen first, as ZoomMenu_Change reads the box's current text.
    ZoomMenu->setCurrentIndex(ZoomMenu->findText(pageWidthEntry));
    ZoomMenu_Change();
}

void PreviewWindow::PreviewToolbar_HelpTagText(const QString& text)
{
    withTrail("PreviewToolbar.HelpTagText", [&] {
        const QPoint at = QCursor::pos();
        HelpTags::ShowTag(*PreviewToolbar, at.x(), at.y(), text);
    });
}

// Returns true when the key is used up, which the event filter passes on so that the box never
// sees it.
bool PreviewWindow::ZoomMenu_KeyDown(int key)
{
    return withTrail("PreviewWindow.ZoomMenu.KeyDown", [&] {
        // A graph's toolbar has no page field, so Tab is left to Qt there.
        if (key == Qt::Key_Tab && !showsGraph()) {
            GotoField->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (pagesViewed == 2)
            leaveTwoPages();
        if (!isPageWidth(ZoomMenu->currentText(), pageWidthEntry)) {
            fitWidth = false;
            setZoom(typedZoom(ZoomMenu->currentText()));
        } else {
            selectPageWidth();
        }
        return true;
    });
}

// Picking "75%" turns both fits off and sets 0.75; picking the page width entry turns fitWidth on
// and takes the zoom from the window. The two-page view is left first, so the width is worked out
// for the view that will be rendered.
void PreviewWindow::ZoomMenu_Change()
{
    withTrail("PreviewWindow.ZoomMenu.Change", [&] {
        if (pagesViewed == 2)
            leaveTwoPages();
        fitPage = false;
        fitWidth = isPageWidth(ZoomMenu->currentText(), pageWidthEntry);
        setZoom(fitWidth ? fitWidthZoom() : typedZoom(ZoomMenu->currentText()));
    });
}
