#pragma once

#include <QMainWindow>

class CanvasField;
class Listbox;

// The main window: the hub that holds the open project in its lists and fields.
class OutlineWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit OutlineWindow(QWidget* parent = nullptr);
    ~OutlineWindow() override;

    // The single main window, made on first use.
    static OutlineWindow& instance();

    // The current step's title, content, script and notes; the current story task's title and
    // information; the title page; the reference step's fields (read-only).
    CanvasField* TitleField;
    CanvasField* SceneField;
    CanvasField* ScriptField;
    CanvasField* NotesField;
    CanvasField* STTitleField;
    CanvasField* STInfoField;
    CanvasField* TPField;
    CanvasField* RefSceneField;
    CanvasField* RefTitleField;
    // The four answers of the current step's chosen character.
    CanvasField* CharacterField1;
    CanvasField* CharacterField2;
    CanvasField* CharacterField3;
    CanvasField* CharacterField4;

    Listbox* OutlineList;
    Listbox* SceneList;
    Listbox* STList;
    Listbox* ReferenceList;
    Listbox* CharacterList;
    Listbox* StepCharacterList;
    Listbox* LibraryList;
};
