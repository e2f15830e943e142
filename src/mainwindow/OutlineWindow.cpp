#include "mainwindow/OutlineWindow.h"

#include "editor/CanvasField.h"
#include "platform/ImplicitInstance.h"
#include "platform/Listbox.h"

OutlineWindow::OutlineWindow(QWidget* parent)
    : UndoWindow(0, parent),
      TitleField(new CanvasField(this)),
      SceneField(new CanvasField(this)),
      ScriptField(new CanvasField(this)),
      NotesField(new CanvasField(this)),
      STTitleField(new CanvasField(this)),
      STInfoField(new CanvasField(this)),
      TPField(new CanvasField(this)),
      RefSceneField(new CanvasField(this)),
      RefTitleField(new CanvasField(this)),
      CharacterField1(new CanvasField(this)),
      CharacterField2(new CanvasField(this)),
      CharacterField3(new CanvasField(this)),
      CharacterField4(new CanvasField(this)),
      OutlineList(new Listbox(this, 12)),
      SceneList(new Listbox(this)),
      STList(new Listbox(this)),
      ReferenceList(new Listbox(this)),
      CharacterList(new Listbox(this)),
      StepCharacterList(new Listbox(this)),
      LibraryList(new Listbox(this, 6))
{
    // The panels that place these controls come with the main window's layout; until then they stay out
    // of sight rather than pile up under the menu bar.
    for (QWidget* control : std::initializer_list<QWidget*>{
             STTitleField, STInfoField, TPField, RefSceneField, RefTitleField, CharacterField1, CharacterField2, CharacterField3, CharacterField4,
             OutlineList, SceneList, STList, ReferenceList, CharacterList, StepCharacterList, LibraryList,
             CardCanvas, PVCanvas})
        control->hide();
    setUpShell();
}

OutlineWindow::~OutlineWindow() = default;

OutlineWindow& OutlineWindow::instance()
{
    return ImplicitInstance<OutlineWindow>::get();
}
