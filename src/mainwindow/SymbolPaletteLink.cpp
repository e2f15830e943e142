#include "mainwindow/SymbolPaletteLink.h"

#include "app/Methods.h"
#include "app/MethodsWindows.h"
#include "editor/CanvasField.h"
#include "editor/SymbolWindow.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"

#include <QStackedWidget>

namespace {

// The palette's operation while it is open; a closed palette has nothing to hide or point.
template <class... A> std::function<void(A...)> onOpenPalette(void (*operation)(SymbolWindow&, A...))
{
    return [operation](A... args) {
        if (Methods::symbolOpen && ImplicitInstance<SymbolWindow>::exists())
            operation(ImplicitInstance<SymbolWindow>::get(), args...);
    };
}

} // namespace

SymbolPaletteLink::SymbolPaletteLink(OutlineWindow& window) : mWindow(window)
{
    SymbolWindow::setHost(this);
    installServices();
}

SymbolPaletteLink::~SymbolPaletteLink()
{
    SymbolWindow::setHost(nullptr);
}

QWidget* SymbolPaletteLink::mainWindow() const
{
    return &mWindow;
}

int SymbolPaletteLink::currentPage() const
{
    return mWindow.TabsPanel->currentIndex();
}

CanvasField* SymbolPaletteLink::pageField(int page) const
{
    switch (page) {
    case OutlinePages::outline:
        return mWindow.TitleField;
    case OutlinePages::script:
        return mWindow.ScriptField;
    case OutlinePages::notes:
        return mWindow.NotesField;
    case OutlinePages::storyTasks:
        return mWindow.STTitleField;
    case OutlinePages::titlePage:
        return mWindow.TPField;
    default:
        return nullptr;
    }
}

void SymbolPaletteLink::closeTextWindows()
{
    const std::pair<bool, const char*> textWindows[] = {{Methods::FindOpen, "FindWindow.Close"},
                                                        {Methods::thesOpen, "ThesWindow.Close"},
                                                        {Methods::SpellOpen, "SpellCheckWindow.Close"}};
    for (const auto& [open, close] : textWindows)
        if (open)
            mWindow.services.call<void>(QLatin1String(close));
}

void SymbolPaletteLink::installServices()
{
    NamedServices& services = mWindow.services;
    services.set<void>(QStringLiteral("SymbolWindow.Show"), std::function<void()>([] {
                           Methods::showWindow(&ImplicitInstance<SymbolWindow>::get(), false);
                       }));
    services.set<void>(QStringLiteral("SymbolWindow.Hide"),
                       onOpenPalette(+[](SymbolWindow& palette) { palette.hide(); }));
    services.set<void>(QStringLiteral("SymbolWindow.Close"),
                       onOpenPalette(+[](SymbolWindow& palette) { palette.close(); }));
    services.set<void, CanvasField*>(
        QStringLiteral("SymbolWindow.setCurrentField"),
        onOpenPalette(+[](SymbolWindow& palette, CanvasField* field) { palette.CurrentField = field; }));
    services.set<void, int>(
        QStringLiteral("SymbolWindow.updateControls"),
        onOpenPalette(+[](SymbolWindow& palette, int page) { palette.updateControls(page); }));
}
