#pragma once

#include "platform/Dictionary.h"

#include <QList>
#include <QString>
#include <QStringList>

// The join of several steps into one: titles and contents into one outline text, scripts and notes into
// one each, the characters once each, as the merged step's twelve cells. Pure text work on the rows as
// stored; nothing here touches a list.
class StepMerge
{
public:
    // Adds the next chosen step (its twelve cells) to the join.
    void addStep(const QStringList& cells, const QList<QStringList>& laterSteps);
    // The merged row: label from the first chosen step, the joined texts trimmed of trailing breaks.
    QStringList mergedRow(const QString& label, const Dictionary<QString>& characters);

    // The characters cell for the keys, in order: only keys the dictionary knows, the first one selected.
    static QString getCharacterData(const QStringList& keys, const Dictionary<QString>& characters);

    static const QString mergedTitleStyle;

private:
    struct Joined
    {
        QString text;
        QString style;
    };
    void joinText(Joined& into, const QString& text, QString style);
    void takeDigits(const QString& style, bool element);
    QString formatBreak(int position) const;
    QString scriptBreak(int position) const;
    void collectKeys(const QString& characters);

    Joined mOutline, mScript, mNotes;
    QStringList mKeys;
    // The separator format: the digits last copied during this merge.
    QChar mAlignment = QLatin1Char('0'), mElement = QLatin1Char('0'), mSpaceBefore = QLatin1Char('0'),
          mLineSpacing = QLatin1Char('0');
};
