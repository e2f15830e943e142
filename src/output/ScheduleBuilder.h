#pragma once

#include "app/charProps.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The scheduling file of a laid-out script: the fixed head, then per scene its heading record (page,
// number, heading text), its cast (the character cues, cut at their first "("), and its length in pages
// and eighths measured from the laid-out line heights. Numbers are big-endian, texts UTF-8.
class ScheduleBuilder
{
public:
    struct Layout
    {
        const QString& text;
        // One record per character from 1, each with the laid-out line that holds it. A paragraph's format
        // is read only from the record that formats it: its break, or record 1 for the first.
        const QList<charProps>& props;
        int propsCount = 0;
        // The page of each laid-out line, from line 1.
        const QList<int>& pageAtLine;
        int lineHeight = 0;
        // The pixels of one eighth of the page's text area; 0 gives every scene the length 0.
        int eighthHeight = 0;
    };

    // The magic, the header record of the 21 breakdown categories and the tag of the record after it.
    static QByteArray header();

    explicit ScheduleBuilder(const Layout& layout);
    // The whole file; progress advances by one per character other than a carriage return.
    QByteArray build();

private:
    void visit(int position);
    void startParagraph(int position);
    void flushHeading();
    void flushCue();
    void closeScene();
    void appendCast();
    void appendLength();
    int pageOfHeading(int position) const;
    int lineHeightInForce(const CharFormats::Entry& format) const;

    const Layout& mLayout;
    QByteArray mOut;
    QString mCollected;
    QStringList mCast;
    int mScene = 0;
    int mScenePage = 0;
    int mSceneHeight = 0;
    // The element of the paragraph of mLastBreak, which collects its characters into a heading or a cue.
    int mElementInForce = 0;
    int mLineInForce = 0;
    // The blank lines before the paragraph of mLastBreak.
    int mSpaceBeforeInForce = 0;
    int mLastBreak = 0;
    int mLastCountedLine = 0;
    bool mHeadingPending = false;
    bool mCuePending = false;
};
