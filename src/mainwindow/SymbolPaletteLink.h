#pragma once

#include "editor/SymbolPaletteHost.h"

class OutlineWindow;

// The insert-symbol palette's view of the main window, and the main window's operations that open, hide,
// close and point the palette.
class SymbolPaletteLink : public SymbolPaletteHost
{
public:
    explicit SymbolPaletteLink(OutlineWindow& window);
    ~SymbolPaletteLink() override;
    SymbolPaletteLink(const SymbolPaletteLink&) = delete;
    SymbolPaletteLink& operator=(const SymbolPaletteLink&) = delete;

    QWidget* mainWindow() const override;
    int currentPage() const override;
    CanvasField* pageField(int page) const override;
    void closeTextWindows() override;

    static void Show();
    // A closed palette has nothing to hide, close or point.
    static void Hide();
    static void Close();
    static void setCurrentField(CanvasField* field);
    static void updateControls(int page);

private:
    OutlineWindow& mWindow;
};
