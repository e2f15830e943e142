#pragma once

#include "app/MethodsHelp.h"
#include "undo/UndoableAction.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class CanvasField;
class KillerToolBar;
class OutlineWindow;
class PanelTabClass;
class QComboBox;
class UndoablePopupMenu;

// The main window's command surface: the top toolbar and its buttons' state, the font, size and zoom
// boxes, the tab strip over the pages, the menu bar's commands and their enabling, and the commands of
// the fields' context menus. One per main window, a child of it, made before the window's controls so
// that it makes its own among them; the window reaches it through OutlineWindow::commandSurface().
class CommandSurface : public QObject
{
    Q_OBJECT

public:
    explicit CommandSurface(OutlineWindow& window);

    // The surface's controls, made in the window's creation order: the toolbar and the font and size
    // menus before the element menu, the zoom box after it, the tab strip after the step console.
    void createFormatMenus();
    void createZoomMenu();
    void createPanelToolbar();
    // Connects the handlers of the surface's controls.
    void install();

    // --- the surface's controls ---
    KillerToolBar* topToolbar = nullptr;
    UndoablePopupMenu* FontMenu = nullptr;
    UndoablePopupMenu* SizeMenu = nullptr;
    QComboBox* ZoomMenu = nullptr;
    PanelTabClass* panelToolbar = nullptr;

    // --- the top toolbar (CommandSurfaceToolbar.cpp, CommandSurfaceToolbarState.cpp) ---
    void topToolbar_Open();
    void topToolbar_Action(const QString& name, const QString& caption);
    void topToolbar_HelpTagText(const QString& text);
    void topToolbar_MouseEnter();
    void topToolbar_MouseExit();
    void setColorTB(const QColor& colour);
    void checkClipBoard();
    void setCutCopy(bool selected);
    void updateStyleTB(CanvasField* field);
    void updateAlignmentTB(CanvasField* field);
    // The colour the text colour button shows and applies.
    QColor ColorTBColor = Qt::black;

    // --- the font and size menus and the go-to list (CommandSurfaceFontMenus.cpp,
    //     CommandSurfaceGotoMenu.cpp) ---
    void FontMenu_Open();
    void SizeMenu_Open();
    void FontMenu_GotFocus();
    void SizeMenu_GotFocus();
    void FontMenu_MouseEnter();
    void SizeMenu_MouseEnter();
    void FontMenu_modified(const UndoableActionPtr& action);
    void SizeMenu_modified(const UndoableActionPtr& action);
    void FontMenu_Change();
    void SizeMenu_Change();
    void updateFontMenu();
    void updateGotoMenu();

    // --- the zoom box (CommandSurfaceZoom.cpp) ---
    void ZoomMenu_Change();
    bool ZoomMenu_KeyDown(const QString& key);
    // The zoom box's key filter: whether the key is kept out of the text (the whole text, the selection
    // from selStart, 0-based, and its length).
    static bool zoomKeyRefused(const QString& text, int selStart, int selLength, QChar key);
    // The zoom box's last item, which fits the page to the field's width.
    static inline const QString pageWidth = QStringLiteral("Page Width");
    static constexpr int pageWidthIndex = 4;
    // The percentage of a zoom text: its number without the "%".
    static double percentOf(QString text);
    // The zoom the box shows again when a page is shown.
    QString lastZoom;
    // Set while the zoom comes from the preferences rather than the user.
    bool settingZoom = false;

    // --- the tab strip over the pages ---
    void panelToolbar_Open();
    void panelToolbar_MouseDown();

    // --- the menu bar's commands and their enabling, Copy Step and Paste Step and the fields' own
    //     commands (CommandSurfaceMenuHandlers.cpp, OutlineWindowMenuCommands.cpp,
    //     CommandSurfaceMenuEnabling.cpp, CommandSurfaceCopyStep.cpp, CommandSurfaceContextCommands.cpp) ---
    // Fills the window's table of menu commands, item name to handler; a chosen item runs its handler
    // queued, after the key or mouse event that chose it.
    void AddMenuHandlers();
    bool hasMenuHandler(const QString& name) const { return mMenuHandlers.contains(name); }
    // Runs the handler of the item now; false when the window has none for it.
    bool runMenuHandler(const QString& name);
    // The window's part of each menu update: enabled items, check marks and second captions.
    void Event_EnableMenuItems();
    // Redraws the font, size, element and zoom controls before a list of the window takes a click.
    void refreshMenus();
    void _EditCopyStep_Action();
    void _EditPasteStep_Action();
    // A command chosen in a field's context menu: SmartSearch and the selected character's commands.
    void menuCall(CanvasField* field, const QString& command);
    // Hands a web page to the desktop's browser; tests replace it.
    static inline std::function<void(const QUrl&)> openWebPage = Methods::openWebAddress;

private:
    void bindToolbarAndMenus();
    // Every choice in the font (or size) menu, the row it showed included, after its Change if any.
    void fontMenuChosen(bool font);
    void bindZoomControls();
    void bindFieldMenuCommands();

    OutlineWindow& mWindow;
    // The menu commands by item name.
    QHash<QString, std::function<bool()>> mMenuHandlers;
};
