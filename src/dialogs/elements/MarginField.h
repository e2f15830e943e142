#pragma once

#include "editor/CanvasField.h"

// A one-line margin field: a paste or drop is taken only when its text could be a margin (digits, points
// and inch marks), so no sign or letter gets around the key rules.
class MarginField : public CanvasField
{
    Q_OBJECT

public:
    explicit MarginField(QWidget* parent = nullptr);

    void Paste() override;

    // Sets the field up the way the margin dialogs show it: one boxed line of five characters in the
    // system font, its edits not undoable, with the Edit menu's commands.
    void setUpForDialog();

    // Applies the margin key rules to a key typed into the field; true when the field should insert the
    // key itself.
    static bool takeKey(CanvasField& field, const QString& key);
    // Writes each field's value in its held form between the first and last step.
    static void formatAll(const QList<MarginField*>& fields, const QStringList& steps);
    // Selects the field's value after its leading character, as the dialogs' selection timer does once
    // the mouse is up; false when there is no field or it is empty.
    static bool selectValue(CanvasField* field);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
