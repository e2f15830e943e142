/*
 * Builds the title page's text field with its ruler and scroll bars, fills it from a saved section
 * or with a placeholder, and changes the window's title and splitter as the page comes and goes.
 * The two create methods must run before install, which connects to the controls they make. Edits
 * raise Methods::ProjectModified through the field's FieldModified signal. followTitlePage
 * compares the current tab with the TitlePage flag, so the splitter's state is saved on entry and
 * given back on leaving, once for a visit.
 */
#include "mainwindow/titlepage/TitlePagePanel.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/FieldViewport.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/PageFieldEvents.h"
#include "output/TitlePageText.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "platform/WindowSplitter.h"

#include <QStackedWidget>

namespace {

// The title page among the window's control pages, counted from 1 (the tab's index is one less).
constexpr int controlPage = 11;
constexpr int pageInfoSection = 1;
constexpr Locks leftTopRight = Lock::Left | Lock::Top | Lock::Right;

const QString centred = QStringLiteral("00000000000011100000.000.00");
const QString leftAligned = QStringLiteral("00000000000001100000.000.00");

// One record per break; a paragraph's format sits on the break before it.
QString defaultTitleStyle(const QString& text)
{
    // Positions count from 1 and only carriage returns get a record: "AB", a return and "C" give
    // one record starting "3|", and text without a return gives an empty style.
    QString style;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k) != QChar(13))
            continue;
        const int position = static_cast<int>(k) + 1;
        // The limit of 87 is a place in the text, so a longer or shorter placeholder can change
        // which paragraphs come out centred.
        style += QString::number(position) + QLatin1Char('|') + (position <= 87 ? centred : leftAligned) +
                 QStringLiteral("¬");
    }
    return style;
}

int wholeNumber(const QString& text)
{
    return NumberText::toInt32(val(text));
}

FieldSettings titlePageField()
{
    FieldSettings s = editableFieldSettings();
    s.TextFont = QStringLiteral("Courier");
    s.Multiline = true;
    s.PageView = true;
    s.PrintWrap = true;
    s.BorderOffset = 10;
    s.ShowPageBreak = true;
    s.HAlignment = 2;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}

} // namespace

TitlePagePanel::TitlePagePanel(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void TitlePagePanel::createTitleField()
{
    OutlineControls& controls = mWindow.outlineControls();
    // The areas meet edge to edge: the ruler starts at 79 and is 16 high, so the field starts at
    // 95; its height of 389 ends at 484, where the horizontal bar begins, and both bars end at
    // 500.
    TPRuler = controls.makeRuler("TPRuler", {0, 79, 535, 16}, leftTopRight, controlPage, 79, 0.5F);
    TPField =
        controls.makeField("TPField", {0, 95, 535, 389}, leftTopRight, controlPage, 80, titlePageField(),
                           {"MouseDown", "FieldModified", "UpdateStatusBar", "MenuAction", "UpdateField",
                            "LostFocus", "SelChange", "TextChange", "GotFocus", "Open", "SetControls"});
}

void TitlePagePanel::createTitleScrollbars()
{
    OutlineControls& controls = mWindow.outlineControls();
    TPvScrollbar = controls.makeScrollbar<VerticalScrollbar>("TPvScrollbar", {535, 79, 16, 421},
                                                             Lock::Top | Lock::Right, controlPage, 81, 1, 20);
    TPhScrollbar = controls.makeScrollbar<HorizontalScrollBar>(
        "TPhScrollbar", {0, 484, 535, 16}, Lock::Left | Lock::Right, controlPage, 82, 20, 100);
}

void TitlePagePanel::setTitlePage(const QString& section)
{
    withTrail("OutlineWindow.setTitlePage", [&] {
        CanvasField& field = *TPField;
        field.editPass().updateBackground = true;
        const int dpi = CanvasFieldGlobals::screenDPI;
        if (section.isEmpty()) {
            // The casts cut fractions off: at 96 dots per inch the side margins become 72, and the
            // top and bottom ones 84 from 84.48.
            field.LeftMargin = static_cast<int>(dpi * 0.75);
            field.RightMargin = static_cast<int>(dpi * 0.75);
            field.TopMargin = static_cast<int>(dpi * 0.88);
            field.BottomMargin = static_cast<int>(dpi * 0.88);
            if (field.myRuler())
                field.myRuler()->rulerWidth = field.PageWidth;
            const PrefContainer& prefs = App::instance().prefs();
            field.PageView = prefs.GetBoolean(QStringLiteral("PageView"));
            field.options().ShowPageBreak = prefs.GetBoolean(QStringLiteral("ShowPageBreak"));
            const QString text = TitlePageText::placeholderText();
            field.setTextAndStyle(text, defaultTitleStyle(text));
            field.SelStart = 7;
            // The FieldModified handler raises this flag, so it is lowered after the text is set
            // and a fresh placeholder page counts as unchanged. The branch for a stored section
            // leaves the flag alone.
            Methods::ProjectModified = false;
            return;
        }
        // QStringList::value gives an empty string past the end, so a section cut short reads as
        // empty values below, not as an access out of range.
        const QStringList values = section.split(QLatin1Char('\t'));
        // A margin no page layout gives is damage too: the field keeps its own, as the line widths
        // and the page's pictures are worked out from it.
        const auto margin = [&values](int position, bool side, int own) {
            const int stored = wholeNumber(values.value(position));
            const bool possible = side ? FieldViewport::possibleSideMargin(stored)
                                       : FieldViewport::possibleVerticalMargin(stored);
            return possible ? stored : own;
        };
        field.LeftMargin = margin(4, true, field.LeftMargin);
        field.RightMargin = margin(5, true, field.RightMargin);
        field.TopMargin = margin(6, false, field.TopMargin);
        field.BottomMargin = margin(7, false, field.BottomMargin);
        if (field.myRuler())
            field.myRuler()->rulerWidth = field.PageWidth;
        const QString text = UtilityModule::convertText(UtilityModule::checkEncoding(values.value(0)));
        // A damaged section keeps the field's own font rather than an empty name, no size or a size no
        // menu offers, whose page picture alone could take gigabytes.
        if (!values.value(2).isEmpty())
            field.TextFont = values.value(2);
        const int size = wholeNumber(values.value(3));
        if (size > 0 && size <= CanvasFieldGlobals::largestTextSize)
            field.TextSize = size;
        // Comes after both font and size are settled, so that it works with the section's values,
        // and before the text goes in.
        field.createFontArrays();
        field.setTextAndStyle(text, values.value(1));
        // Compared as a double, so a number too large for int is cut to the end before the cast.
        // With 120 characters the end is 121: a stored 500 gives 121, and 0 or less gives 1.
        const double caret = val(values.value(8));
        const int end = field.textLength() + 1;
        field.SelStart = caret <= 0 ? 1 : caret > end ? end : static_cast<int>(caret);
    });
}

void TitlePagePanel::TPField_UpdateField(const QString& what)
{
    if (what == QLatin1String("Zoom"))
        mWindow.scriptPage().handOverZoom(*TPField);
}

void TitlePagePanel::install()
{
    PageFieldEvents::bindFieldAndRuler(mWindow, *this, TPField, TPRuler, TPvScrollbar, TPhScrollbar,
                                       {QStringLiteral("SmartSearch")});
    const auto on = [this](auto signal, auto handler) { connect(TPField, signal, this, std::move(handler)); };
    on(&CanvasField::GotFocus, [this] {
        mWindow.ActiveField = 7;
        PageFieldEvents::fieldGotFocus(mWindow, *TPField);
    });
    on(&CanvasField::LostFocus, [this] {
        if (mWindow.SelectedText)
            mWindow.commandSurface().setCutCopy(false);
    });
    on(&CanvasField::SelChange, [this] {
        PageFieldEvents::followCaretTools(mWindow, *TPField);
        PageFieldEvents::checkFindReplace(mWindow, *TPField);
    });
    on(&CanvasField::TextChange, [this] { mWindow.stepFields().markTextChanged(TPField); });
    on(&CanvasField::FieldModified, [] { Methods::ProjectModified = true; });
    // The field's text goes to the shared status section only while its own page is shown, so it
    // cannot replace what another page has put there.
    on(&CanvasField::UpdateStatusBar, [this](const QString& text) {
        if (mWindow.TabsPanel->currentIndex() == OutlinePages::titlePage)
            mWindow.StatusBar->setLabel(text, pageInfoSection);
    });
    on(&CanvasField::MenuAction, [this](const QString& item) {
        if (item != QLatin1String("SmartSearch"))
            return;
        // Set before menuCall, so that it is already in force when the command runs.
        mWindow.powerViewPanel().noPVExecute = true;
        mWindow.commandSurface().menuCall(TPField, item);
    });
    on(&CanvasField::UpdateField, [this](const QString& what) { TPField_UpdateField(what); });
}

void TitlePagePanel::followTitlePage()
{
    const int page = mWindow.TabsPanel->currentIndex();
    // Acts only when the tab and the flag disagree; a call that finds them in agreement, such as a
    // switch between two other pages, does nothing.
    if (page == OutlinePages::titlePage && !TitlePage) {
        showTitlePage();
    } else if (TitlePage && page != OutlinePages::titlePage) {
        TitlePage = false;
        mWindow.setWindowTitle(QStringLiteral("Storyloom - ") + Methods::CurrentProject +
                               QStringLiteral("[*]"));
        WindowSplitter& splitter = *mWindow.WindowSplitter1;
        splitter.setEnabled(true);
        splitter.WinStyle = 0;
        splitter.DoubleClickAction = 2;
        // Undocked only if it was so before the page was shown; a splitter that was docked then
        // stays docked.
        if (!mWindow.panelSplitter().splitterDocked)
            splitter.Undock();
    }
}

// Meant for the moment the page is entered: a second call while it is shown would store the
// docking made here as the earlier state, and leaving would not undock the splitter.
void TitlePagePanel::showTitlePage()
{
    TitlePage = true;
    WindowSplitter& splitter = *mWindow.WindowSplitter1;
    mWindow.panelSplitter().splitterDocked = splitter.IsDocked();
    // The title page's field takes the focus as it is redrawn.
    mWindow.ActiveField = 7;
    TPField->redrawField(true);
    // Qt shows an asterisk in place of [*] while the window is marked modified.
    mWindow.setWindowTitle(Methods::CurrentProject + QStringLiteral(" - Title Page[*]"));
    splitter.setToolTip(QString());
    splitter.WinStyle = 2;
    splitter.DoubleClickAction = 0;
    splitter.Dock(false);
    splitter.setEnabled(false);
}
