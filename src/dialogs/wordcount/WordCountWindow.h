#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

#include <memory>

class Picture;
class QLabel;
class QPushButton;
class picCanvas;
struct WordCounts;
struct WordStatistics;

// The word count table: captions on the left, words and characters beside them, drawn over a picture of
// the table's bands and grid. It computes nothing; fill() writes the counts. Closing destroys it.
class WordCountWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    WordCountWindow();
    ~WordCountWindow() override;

    // The open window, or a new one (which hides the floating windows as it opens).
    static WordCountWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    // The table's picture: header band, caption column, grid and the two column titles.
    static std::shared_ptr<Picture> tablePicture(int width, int height);
    // Draws the table and writes the three step captions and the fourteen counts.
    void fill(const WordStatistics& stats);

    picCanvas* Canvas1 = nullptr;
    QLabel* SelectedLabel = nullptr;
    QLabel* OutlineLabel = nullptr;
    QLabel* ScriptLabel = nullptr;
    QLabel* NotesLabel = nullptr;
    QLabel* OStepLabel = nullptr;
    QLabel* SStepLabel = nullptr;
    QLabel* NStepLabel = nullptr;
    QLabel* SelectedWords = nullptr;
    QLabel* OStepWords = nullptr;
    QLabel* SStepWords = nullptr;
    QLabel* NStepWords = nullptr;
    QLabel* OutlineWords = nullptr;
    QLabel* ScriptWords = nullptr;
    QLabel* NotesWords = nullptr;
    QLabel* SelectedCharacters = nullptr;
    QLabel* OStepCharacters = nullptr;
    QLabel* SStepCharacters = nullptr;
    QLabel* NStepCharacters = nullptr;
    QLabel* OutlineCharacters = nullptr;
    QLabel* ScriptCharacters = nullptr;
    QLabel* NotesCharacters = nullptr;
    QPushButton* PushButton1 = nullptr;

protected:
    void done(int result) override;

private:
    void Layout();
    void CreateControls();
    QLabel* makeLabel(const QString& text, int left, int top, int width, bool caption);
    void Event_Open();
    void Event_Close();
    static void show(QLabel* words, QLabel* characters, const WordCounts& counts);

    bool mClosed = false;
};
