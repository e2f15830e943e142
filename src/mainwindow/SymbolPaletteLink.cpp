/*
 * Links the main window and the symbol palette in both directions. As the palette's host it
 * answers which page is shown and which field belongs to it, and closes the other text windows;
 * for the main window it shows, hides, closes and updates the palette. Apart from Show, the calls
 * to the palette go through openPalette and do nothing while it is closed.
 */
#include "mainwindow/SymbolPaletteLink.h"

#include "app/Methods.h"
#include "app/MethodsWindows.h"
#include "editor/CanvasField.h"
#include "editor/SymbolWindow.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SpellingHost.h"
#include "platform/ImplicitInstance.h"

#include <QStackedWidget>

namespace {

// The palette while it is open; none while it is closed.
SymbolWindow* openPalette()
{
    // Both tests come before get(), so a closed palette is never fetched just to be hidden or
    // updated.
    return Methods::symbolOpen && ImplicitInstance<SymbolWindow>::exists()
               ? &ImplicitInstance<SymbolWindow>::get()
               : nullptr;
}

} // namespace

SymbolPaletteLink::SymbolPaletteLink(OutlineWindow& window) : mWindow(window)
{
    // Set on the class, so no palette needs to exist yet; the destructor takes the pointer back
    // before it dangles.
    SymbolWindow::setHost(this);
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
        return mWindow.stepFields().TitleField;
    case OutlinePages::script:
        return mWindow.scriptPage().ScriptField;
    case OutlinePages::notes:
        return mWindow.stepFields().NotesField;
    case OutlinePages::storyTasks:
        return mWindow.storyTaskPanel().STTitleField;
    case OutlinePages::titlePage:
        return mWindow.titlePagePanel().TPField;
    default:
        // A page without a field here gives null, which the caller has to expect.
        return nullptr;
    }
}

void SymbolPaletteLink::closeTextWindows()
{
    // Each flag is tested on its own, as several of these windows may be open at once.
    if (Methods::FindOpen)
        mWindow.upperLayers().find().close();
    if (Methods::thesOpen)
        mWindow.upperLayers().spelling().closeThesWindow();
    if (Methods::SpellOpen)
        mWindow.upperLayers().spelling().closeSpellCheckWindow();
}

void SymbolPaletteLink::Show()
{
    Methods::showWindow(&ImplicitInstance<SymbolWindow>::get(), false);
}

void SymbolPaletteLink::Hide()
{
    if (SymbolWindow* palette = openPalette())
        palette->hide();
}

void SymbolPaletteLink::Close()
{
    if (SymbolWindow* palette = openPalette())
        palette->close();
}

void SymbolPaletteLink::setCurrentField(CanvasField* field)
{
    // The field is not kept here: a call made while the palette is closed leaves nothing behind
    // for a later Show.
    if (SymbolWindow* palette = openPalette())
        palette->CurrentField = field;
}

void SymbolPaletteLink::updateControls(int page)
{
    if (SymbolWindow* palette = openPalette())
        palette->updateControls(page);
}
