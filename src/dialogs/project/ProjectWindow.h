#pragma once

#include "platform/WheelSteps.h"
#include "undo/UndoWindow.h"

#include <array>

class CanvasField;
class QLabel;
class QPushButton;
class VerticalScrollbar;

// The project information dialog: the seven project-wide texts (title, author, creation date, copyright,
// genre, theme, logline). Typing is undone inside the dialog only; OK stores the trimmed texts in the
// project globals and marks the project modified, Cancel and the close box change nothing. Every opening
// builds a fresh window from the current globals.
class ProjectWindow : public UndoWindow
{
    Q_OBJECT

public:
    ProjectWindow();
    ~ProjectWindow() override;

    // The open dialog, or a new one filled from the globals with the caret in the title.
    static ProjectWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    CanvasField* TitleField = nullptr;
    CanvasField* AuthorField = nullptr;
    CanvasField* DateField = nullptr;
    CanvasField* CopyrightField = nullptr;
    CanvasField* GenreField = nullptr;
    CanvasField* ThemeField = nullptr;
    CanvasField* LoglineField = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    std::array<QLabel*, 7> StaticText{};
    VerticalScrollbar* vScrollBar = nullptr;

    // The seven fields in their order.
    std::array<CanvasField*, 7> fields() const;

    // Removes the selection of every field but the given one.
    void deselect(const CanvasField* field);
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void OKButton_Action();
    void CancelButton_Action();

protected:
    bool CancelClose(bool) override { return false; }
    void Close() override { endWindow(); }
    void setFonts();
    void setText();
    void keyPressEvent(QKeyEvent* event) override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    WheelSteps wheelSteps;
    void Layout();
    void CreateControls();
    CanvasField* makeField(const QRect& rect, int limit);
    QLabel* makeLabel(const QString& text, const QRect& rect);
    QPushButton* makeButton(const QString& caption, const QRect& rect);
    void bindControls();
    void Event_Open();
    void Event_Close();
    void field_KeyDown(CanvasField* field, const QString& key);
    void endWindow();

    bool mFilled = false;
    bool mClosed = false;
};
