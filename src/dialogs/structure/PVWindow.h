#pragma once

#include "platform/WheelSteps.h"
#include "undo/UndoWindow.h"

#include <QString>

#include <functional>

class CanvasField;
class Listbox;
class Picture;
class PopupMenuButton;
class QLabel;
class QPainter;
class QPushButton;
class SelectColorBevel;
class StructureList;
class UpDownArrows;
class VerticalScrollbar;
class picCanvas;

// The structure editor: a modal window that edits a copy of the PowerView structure the main window
// shows (its sections, each with sub-section points at an offset inside it), names the first and last
// step of the selected row, draws the structure map, and applies the copy back as one undoable change.
//
// Sources by concern: PVWindow.cpp (the window, its controls, opening and applying), PVWindowLists.cpp
// (selection in the two lists, the detail fields, the points of a section), PVWindowEditing.cpp (adding,
// deleting, arranging, the options menu, the structure text), PVWindowLengths.cpp (lengths, boundaries
// and start steps), PVWindowMap.cpp (the start, end and map pictures).
class PVWindow : public UndoWindow
{
    Q_OBJECT

public:
    PVWindow();
    ~PVWindow() override;

    // The one editor, made (and opened) on first use after the last one closed.
    static PVWindow& instance();
    static bool exists();
    bool closedForGood() const { return mClosed; }

    // --- model and life (PVWindow.cpp) ---
    Listbox* targetListbox = nullptr;
    bool settingFields = false;
    int lastSetIndex = -1;
    bool dragReorder = false;
    QString startData;

    void Event_Open();
    void getStartData();
    void OKButton_Action();
    void CancelButton_Action();
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // The Edit commands while the editor is in front: Undo and Redo on its own history, which the text
    // fields record on, the others to the focused field.
    void AddMenuHandlers();

    // --- controls, in creation order ---
    StructureList* StructureListbox() const { return mStructureListbox; }
    StructureList* SubListbox() const { return mSubListbox; }
    CanvasField* LabelField() const { return mLabelField; }
    CanvasField* InfoField() const { return mInfoField; }
    VerticalScrollbar* InfoScrollbar() const { return mInfoScrollbar; }
    picCanvas* StartCanvas() const { return mStartCanvas; }
    picCanvas* mapCanvas() const { return mMapCanvas; }
    QPushButton* OKButton() const { return mOKButton; }
    QPushButton* CancelButton() const { return mCancelButton; }
    QLabel* StaticText1() const { return mStaticText1; }
    QLabel* StaticText2() const { return mStaticText2; }
    QLabel* StaticText3() const { return mStaticText3; }
    PopupMenuButton* AddButton() const { return mAddButton; }
    PopupMenuButton* DeleteButton() const { return mDeleteButton; }
    QLabel* StaticText5() const { return mStaticText5; }
    picCanvas* EndCanvas() const { return mEndCanvas; }
    UpDownArrows* startArrows() const { return mStartArrows; }
    UpDownArrows* endArrows() const { return mEndArrows; }
    SelectColorBevel* colorButton() const { return mColorButton; }
    PopupMenuButton* ArrangeButton() const { return mArrangeButton; }
    PopupMenuButton* OptionsButton() const { return mOptionsButton; }

    // --- the two lists (PVWindowLists.cpp) ---
    bool StructureListbox_CellTextPaint(QPainter& g, int row, int column);
    bool SubListbox_CellTextPaint(QPainter& g, int row, int column);
    bool StructureListbox_CellBackgroundPaint(QPainter& g, int row, int column);
    bool SubListbox_CellBackgroundPaint(QPainter& g, int row, int column);
    bool StructureListbox_HeaderPressed(int column);
    bool StructureListbox_SortColumn(int column);
    bool SubListbox_SortColumn(int column);
    void StructureListbox_Change();
    void SubListbox_Change();
    bool StructureListbox_DragReorderRows(int newPosition);
    bool SubListbox_DragReorderRows(int newPosition);

    // --- detail fields (PVWindowLists.cpp) ---
    void setFields();
    void clearFields();
    void LabelField_GotFocus();
    void LabelField_TextChange();
    void LabelField_KeyDown(const QString& key);
    void InfoField_GotFocus();
    void InfoField_TextChange();
    void InfoField_KeyDown(const QString& key);
    void InfoField_SetControls();
    void colorButton_ColorChanged();
    void colorButton_MouseEnter();

    // --- points of a section (PVWindowLists.cpp) ---
    void setPoints(const QString& points);
    void savePoints();

    // --- lengths and boundaries (PVWindowLengths.cpp) ---
    void updateValues();
    bool increaseLength(const QString& which);
    bool decreaseLength(const QString& which);
    void startArrows_Up();
    void startArrows_Down();
    void endArrows_Up();
    void endArrows_Down();

    // --- pictures (PVWindowMap.cpp) ---
    void updateCanvases();

    // --- editing and the structure text (PVWindowEditing.cpp) ---
    void setStructure(const QString& text);
    QString getStructure();
    void AddButton_MouseDown();
    void AddButton_Action();
    void DeleteButton_MouseDown();
    void DeleteButton_Action();
    void ArrangeButton_MouseDown();
    void ArrangeButton_Action();
    void OptionsButton_MouseDown();
    void OptionsButton_Action();
    void updateOffsets(int row);
    void swapRows(int a, int b);
    QString row2String(int row) const;

    // The injectable outside world: the template file to load (empty when the user cancels), and the
    // source of a new row's colour components (each 0 to 255).
    using TemplateChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& folder)>;
    static void setTemplateChooser(TemplateChooser chooser);
    static void setRandomComponent(std::function<int()> source);

    // The row picture of a section with points, 36 x 18.
    static const QImage& sectionsPicture();

protected:
    void Close() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    WheelSteps wheelSteps;
    void createControls();
    void bindControls();
    QString contentsString(const QStringList& names, const QStringList& lengths, const QStringList& notes,
                           const QStringList& colours, const QStringList& points) const;
    QString structureContents() const;
    void selectOpeningRows();
    void copyStore();
    bool isSectionTarget() const;
    int descriptionColumn() const;
    int colourColumn() const;
    QString randomColour() const;
    void addSection();
    void addSubSection();
    void deleteSection();
    void deleteSubSection();
    void loadTemplate();
    void saveTemplate();
    void pointArrow(bool start, bool up);
    void drawStepCanvas(picCanvas* canvas, int step, const QString& pastOutline);
    void drawMap();
    void showBlankCanvases();

    StructureList* mStructureListbox = nullptr;
    StructureList* mSubListbox = nullptr;
    CanvasField* mLabelField = nullptr;
    CanvasField* mInfoField = nullptr;
    VerticalScrollbar* mInfoScrollbar = nullptr;
    picCanvas* mStartCanvas = nullptr;
    picCanvas* mMapCanvas = nullptr;
    QPushButton* mOKButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    QLabel* mStaticText1 = nullptr;
    QLabel* mStaticText2 = nullptr;
    QLabel* mStaticText3 = nullptr;
    PopupMenuButton* mAddButton = nullptr;
    PopupMenuButton* mDeleteButton = nullptr;
    QLabel* mStaticText5 = nullptr;
    picCanvas* mEndCanvas = nullptr;
    UpDownArrows* mStartArrows = nullptr;
    UpDownArrows* mEndArrows = nullptr;
    SelectColorBevel* mColorButton = nullptr;
    PopupMenuButton* mArrangeButton = nullptr;
    PopupMenuButton* mOptionsButton = nullptr;
    bool mClosed = false;
};
