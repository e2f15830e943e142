#pragma once

#include <QList>

// The numbered scenes of a text: scene n is the n-th Scene Heading paragraph in text order, kept as the
// record that formats it, after a 0 that stands for no scene, so that a heading's number is its record's
// place in the list. The script field's wrap, the output's wrap and the Final Draft writer each build it
// over their own store with this one rule, line by line or paragraph by paragraph (a paragraph's lines
// share its record), and the script view and the output back ends look a heading's number up here.
class SceneIndex
{
public:
    // sharedOpening: the text opens with a break whose record formats its first line and its second, two
    // paragraphs, so the record may head two scenes.
    explicit SceneIndex(bool sharedOpening) : mSharedOpening(sharedOpening) {}

    // The text's next line (or paragraph), formatted by the record, a Scene Heading or not: the number of
    // the scene it opens, 0 when it opens none.
    int noteLine(int record, bool heading);

    const QList<int>& records() const { return mRecords; }

    // The number of the scene whose heading the record formats, 0 for none.
    static int numberOf(const QList<int>& records, int record);

    // The number of the scene a heading's first line opens, given the number its record has, the line
    // counted from 1: line 2 of a shared opening is scene 2, though its record numbers line 1 as scene 1.
    static int numberOfLine(int recordsNumber, int line, bool sharedOpening);

private:
    QList<int> mRecords{0};
    bool mSharedOpening;
    int mLine = 0;
};
