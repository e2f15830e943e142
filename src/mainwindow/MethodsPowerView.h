#pragma once

#include <QList>
#include <QString>

// The built-in story structure that PowerView lays the steps against, and the conversion of an older
// project's structure field onto it.
namespace Methods {

struct StructurePoint
{
    QString name;
    QString colour; // nine digits: red, green, blue
    int offset = 0; // steps from the start of its section
    int length = 0;
    QString description;
};

struct StructureSection
{
    QString name;
    QString colour;
    int length = 0; // in steps
    QString description;
    QList<StructurePoint> points;
};

// The separators of a structure text.
inline const QString sectionSeparator = QStringLiteral("<|>\t<|>");
inline const QString pointsMarker = QStringLiteral("<#>\t<#>");
inline const QString pointEnd = QStringLiteral("<||>\t<||>");

// Lengths, offsets and starts of a structure count steps. A file may hold any number there, but no
// outline holds more steps than this, so a number read from a structure is bounded to it before any
// sum, and a sum of two bounded numbers stays far inside an int.
constexpr int largestStructureStep = 100'000;
// A structure cell's number of steps: its leading number made whole, bounded to 0 .. the largest step.
int structureSteps(const QString& cell);
// The step that follows a run of length steps from start, bounded to the step after the largest.
int stepAfter(int start, int length);

// Prologue, Act I, Act II, Act III and Denouement, with their turning points.
const QList<StructureSection>& defaultStructure();
// The default structure as a structure text: sections joined by the separator, none after the last.
QString defaultStructureText();

// An older project's structure field ("prologue:act I:act II:turning point I:mid-point:turning point
// II:act III:denouement", step positions) as a structure text laid on the default structure.
QString convertPV(const QString& field);

} // namespace Methods
