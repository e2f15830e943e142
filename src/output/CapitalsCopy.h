#pragma once

#include <QString>

// A text in the capitals output shows, each character in place so positions stay, kept while the text is
// unchanged: lookups ask for it once per character of a run.
class CapitalsCopy
{
public:
    const QString& of(const QString& text);

private:
    QString mSource;
    QString mCapitals;
};
