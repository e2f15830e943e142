#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

#include <memory>

class CanvasField;
class ChangeAction;

// A field's steps in the full script: every step's script in one text, each closed by its end marker and
// every character tagged with its step. An edit over a selection sets the markers inside it aside and
// puts them back after its own text, so no step is ever merged; steps come in from their stored form and
// go back to it.
class FieldSteps
{
public:
    explicit FieldSteps(CanvasField& field);

    // --- the step markers (FieldSteps.cpp) ---
    // The text's length without the full script's closing marker, which is never edited.
    int EditableTextLength() const;
    bool hasStepEndMarkers() const;
    void saveStepMarkers(const charProps* format);
    void addStepMarkers(std::shared_ptr<ChangeAction>& action, bool caretToInsertion, bool withCompletion,
                        const QString& afterText, int caretPos, int cueLength, const charProps* breakFormat);
    // Forgets markers saved from a selection; every operation that saves them ends with this.
    void clearStepMarkers();

    // --- the full script (FieldStepsFullScript.cpp) ---
    // Appends one step's text (closed by its end marker) and its style string, positions counted in the
    // whole text; step 1 empties the field first and the last step lays out and shows the whole.
    void setStepTextAndStyle(const QString& text, const QString& style, int step, int stepCount,
                             int caretPosition);
    // A step's text and style string in their stored form, or the not-found text (a lone null
    // character) when no character belongs to the step.
    QString getStepText(int step) const;
    QString getStepStyle(int step) const;
    // Replaces the full script by one step's script as one undoable entry (type 1: the script page).
    void restoreStepMode(const QString& text, const QString& style, int pos, int type);

    // The step breaks saved from a selection, one break and one record per marker.
    QString stepBreakText;
    QList<charProps> stepBreakProps;

private:
    void settleAfterMarkers(ChangeAction* action, int insertionPoint, int start, int inserted,
                            bool caretToInsertion, int caretPos);

    CanvasField& mField;
};
