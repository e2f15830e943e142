#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "mainwindow/PageFieldEvents.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <QStackedWidget>

// The project's title page: one styled page-view field, loaded from the project's title-page section or
// laid out as the default cover page, and its events.

namespace {

constexpr int titlePage = 10;
constexpr int pageInfoSection = 1;

const QString centred = QStringLiteral("00000000000011100000.000.00");
const QString leftAligned = QStringLiteral("00000000000001100000.000.00");

QString breaks(int count)
{
    return QString(count, QChar(13));
}

// The placeholder cover page: title block centred, contact block at the left.
QString defaultTitleText()
{
    return breaks(6) + QStringLiteral("Project Title") + breaks(2) + QStringLiteral("by") + breaks(2) +
           QStringLiteral("Project Author") + breaks(22) + QStringLiteral("DRAFT #") + breaks(1) +
           QStringLiteral("\u00A9 Draft Date") + breaks(7) + QStringLiteral("Name") + breaks(1) +
           QStringLiteral("Address") + breaks(1) + QStringLiteral("Phone") + breaks(1) +
           QStringLiteral("Email");
}

// One record per break; a paragraph's format sits on the break before it.
QString defaultTitleStyle(const QString& text)
{
    QString style;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k) != QChar(13))
            continue;
        const int position = static_cast<int>(k) + 1;
        style += QString::number(position) + QLatin1Char('|') + (position <= 87 ? centred : leftAligned) +
                 QStringLiteral("¬");
    }
    return style;
}

int wholeNumber(const QString& text)
{
    return NumberText::toInt32(val(text));
}

} // namespace

void OutlineWindow::setTitlePage(const QString& section)
{
    withTrail("OutlineWindow.setTitlePage", [&] {
        CanvasField& field = *TPField;
        field.updateBackground = true;
        const int dpi = CanvasFieldGlobals::screenDPI;
        if (section.isEmpty()) {
            field.LeftMargin = static_cast<int>(dpi * 0.75);
            field.RightMargin = static_cast<int>(dpi * 0.75);
            field.TopMargin = static_cast<int>(dpi * 0.88);
            field.BottomMargin = static_cast<int>(dpi * 0.88);
            if (field.myRuler)
                field.myRuler->rulerWidth = field.PageWidth;
            const PrefContainer& prefs = App::instance().prefs();
            field.PageView = prefs.GetBoolean(QStringLiteral("PageView"));
            field.ShowPageBreak = prefs.GetBoolean(QStringLiteral("ShowPageBreak"));
            const QString text = UtilityModule::convertText(defaultTitleText());
            field.setTextAndStyle(text, defaultTitleStyle(text));
            field.SelStart = 7;
            Methods::ProjectModified = false;
            return;
        }
        const QStringList values = section.split(QLatin1Char('\t'));
        // A margin no page layout gives is damage too: the field keeps its own, as the line widths
        // and the page's pictures are worked out from it.
        const auto margin = [&values](int position, bool side, int own) {
            const int stored = wholeNumber(values.value(position));
            const bool possible =
                side ? CanvasField::possibleSideMargin(stored) : CanvasField::possibleVerticalMargin(stored);
            return possible ? stored : own;
        };
        field.LeftMargin = margin(4, true, field.LeftMargin);
        field.RightMargin = margin(5, true, field.RightMargin);
        field.TopMargin = margin(6, false, field.TopMargin);
        field.BottomMargin = margin(7, false, field.BottomMargin);
        if (field.myRuler)
            field.myRuler->rulerWidth = field.PageWidth;
        const QString text = UtilityModule::convertText(UtilityModule::checkEncoding(values.value(0)));
        // A damaged section keeps the field's own font rather than an empty name, no size or a size no
        // menu offers, whose page picture alone could take gigabytes.
        if (!values.value(2).isEmpty())
            field.TextFont = values.value(2);
        const int size = wholeNumber(values.value(3));
        if (size > 0 && size <= CanvasFieldGlobals::largestTextSize)
            field.TextSize = size;
        field.createFontArrays();
        field.setTextAndStyle(text, values.value(1));
        const double caret = val(values.value(8));
        const int end = field.textLength() + 1;
        field.SelStart = caret <= 0 ? 1 : caret > end ? end : static_cast<int>(caret);
    });
}

void OutlineWindow::TPField_UpdateField(const QString& what)
{
    if (what == QLatin1String("Zoom"))
        mScriptPage->handOverZoom(*TPField);
}

void OutlineWindow::bindTitlePageEvents()
{
    PageFieldEvents::bindFieldAndRuler(*this, *this, TPField, TPRuler, TPvScrollbar, TPhScrollbar,
                                       {QStringLiteral("SmartSearch")});
    const auto on = [this](auto signal, auto handler) { connect(TPField, signal, this, std::move(handler)); };
    on(&CanvasField::GotFocus, [this] {
        ActiveField = 7;
        PageFieldEvents::fieldGotFocus(*this, *TPField);
    });
    on(&CanvasField::LostFocus, [this] {
        if (SelectedText)
            mCommandSurface->setCutCopy(false);
    });
    on(&CanvasField::SelChange, [this] {
        PageFieldEvents::followCaretTools(*this, *TPField);
        PageFieldEvents::checkFindReplace(*this, *TPField);
    });
    on(&CanvasField::TextChange, [this] { markTextChanged(TPField); });
    on(&CanvasField::FieldModified, [] { Methods::ProjectModified = true; });
    on(&CanvasField::UpdateStatusBar, [this](const QString& text) {
        if (TabsPanel->currentIndex() == titlePage)
            StatusBar->setLabel(text, pageInfoSection);
    });
    on(&CanvasField::MenuAction, [this](const QString& item) {
        if (item != QLatin1String("SmartSearch"))
            return;
        noPVExecute = true;
        mCommandSurface->menuCall(TPField, item);
    });
    on(&CanvasField::UpdateField, [this](const QString& what) { TPField_UpdateField(what); });
}
