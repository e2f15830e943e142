#include "mainwindow/OutlineWindow.h"

#include "editor/CanvasField.h"
#include "platform/ImplicitInstance.h"
#include "platform/Listbox.h"

OutlineWindow::OutlineWindow(QWidget* parent)
    : QMainWindow(parent),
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
    setUpShell();
}

OutlineWindow::~OutlineWindow() = default;

OutlineWindow& OutlineWindow::instance()
{
    return ImplicitInstance<OutlineWindow>::get();
}
