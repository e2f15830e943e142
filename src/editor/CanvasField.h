#pragma once

#include <QString>
#include <QWidget>

// The self-drawn styled text control; every text field of the program is one.
class CanvasField : public QWidget
{
    Q_OBJECT

public:
    explicit CanvasField(QWidget* parent = nullptr);

    QString Text() const { return mText; }
    // Replaces the whole text; with resetScroll the field also scrolls to the top and redraws whole.
    void setText(const QString& text, bool resetScroll);

    void refreshField(bool full);
    void redrawField(bool focus);
    void updateFont(const QString& fontName);

    QString TextFont = QStringLiteral("System");
    bool Redraw = false;
    bool useCustomFont = false;
    bool ShowPageBreak = false;
    bool SmartBreaks = false;
    bool AutoCompletable = false;
    bool showACWindow = false;
    bool liveSpell = false;
    bool FullContentMode = false;
    bool EmptyStepHighlight = false;
    bool showStepMarker = false;
    bool SmartReplace = false;
    bool AllowOverType = false;

    bool sceneNumberLeft = false;
    bool sceneNumberRight = false;
    bool sceneNumberBold = false;
    float sceneNumberLM = 0; // pixels at 100 % zoom
    float sceneNumberRM = 0;

    // The point size the font preferences give the field's text.
    int TextSize = 12;

private:
    QString mText;
};
