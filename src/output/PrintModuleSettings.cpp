#include "output/PrintModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/PreviewWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

namespace PrintModule {

namespace {

bool isKind(const char* kind)
{
    return printAction == QLatin1String(kind);
}

bool isOutlineKind()
{
    return isKind("Outline") || isKind("Script") || isKind("Notes");
}

// The field whose font the report's body prints in; none for the graph, which keeps the last.
CanvasField* bodyField()
{
    if (isKind("Outline") || isKind("Profile") || isKind("Arc"))
        return &OutputHost::titleField();
    if (isKind("Script") || isKind("Spotlight"))
        return &OutputHost::scriptField();
    if (isKind("Notes"))
        return &OutputHost::notesField();
    if (isKind("Tasks"))
        return &OutputHost::storyTaskTitleField();
    return nullptr;
}

int preference(const QString& name)
{
    return App::instance().prefs().GetInteger(printAction + name);
}

// The outline kinds have header and footer settings of their own; the other reports run their header
// between the page margins at their field's size.
void takeHeaderAndFooter()
{
    if (isOutlineKind()) {
        hSize = preference(QStringLiteral("HFontSize"));
        hLM = preference(QStringLiteral("HLM"));
        hRM = preference(QStringLiteral("HRM"));
        fSize = preference(QStringLiteral("FFontSize"));
        fLM = preference(QStringLiteral("FLM"));
        fRM = preference(QStringLiteral("FRM"));
        return;
    }
    CanvasField* header = nullptr;
    if (isKind("Tasks"))
        header = &OutputHost::storyTaskTitleField();
    else if (isKind("Spotlight"))
        header = &OutputHost::scriptField();
    else if (isKind("Profile") || isKind("Arc"))
        header = &OutputHost::titleField();
    if (!header)
        return;
    hSize = header->TextSize;
    hLM = leftMargin;
    hRM = rightMargin;
}

// A larger margin can leave the preview past its new last page.
void redrawPreview()
{
    const FlagGuard forcing(forcePreview, true);
    PreviewWindow& preview = PreviewWindow::instance();
    preview.Update();
    if (preview.pageCount < preview.currentPage)
        preview.currentPage = preview.pageCount;
    preview.Update();
}

} // namespace

void updateSettings(bool redraw)
{
    withTrail("PrintModule.updateSettings", [&] {
        if (const CanvasField* body = bodyField()) {
            printFont = body->TextFont;
            printSize = body->TextSize;
        }
        const CanvasField& titlePage = OutputHost::titlePageField();
        titlePageFont = titlePage.TextFont;
        titlePageSize = titlePage.TextSize;
        const PageSetup page = readPageSetup ? readPageSetup() : PageSetup{};
        leftMargin = page.leftMargin;
        rightMargin = page.rightMargin;
        topMargin = page.topMargin;
        bottomMargin = page.bottomMargin;
        pageWidth = page.pageWidth;
        pageHeight = page.pageHeight;
        takeHeaderAndFooter();
        if (redraw)
            redrawPreview();
    });
}

} // namespace PrintModule
