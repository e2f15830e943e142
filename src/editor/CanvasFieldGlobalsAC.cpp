#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "editor/CanvasFieldGlobalsEditor.h"

namespace CanvasFieldGlobals {

void resetAC()
{
    // An intro is completed with its separator (". "), a location with the time separator (" - ").
    ACIntros = {QStringLiteral("INT"), QStringLiteral("EXT"), QStringLiteral("INT/EXT"),
                QStringLiteral("EXT/INT"), QStringLiteral("I/E")};
    ACLocations.clear();
    ACTimes = {QStringLiteral("DAY"),          QStringLiteral("NIGHT"), QStringLiteral("MORNING"),
               QStringLiteral("EVENING"),      QStringLiteral("LATER"), QStringLiteral("CONTINUOUS"),
               QStringLiteral("MOMENTS LATER")};
    ACTransitions = {QStringLiteral("CUT TO:"),      QStringLiteral("DISSOLVE TO:"),
                     QStringLiteral("FADE IN:"),     QStringLiteral("FADE OUT."),
                     QStringLiteral("FADE TO:"),     QStringLiteral("MATCH CUT TO:"),
                     QStringLiteral("SMASH CUT TO:")};
    ACCharacters.clear();
    ACExtensions = {QStringLiteral("V.O."), QStringLiteral("O.S."), QStringLiteral("O.C."),
                    QStringLiteral("CONT'D")};
    ACTimeSeparator = QStringLiteral(" - ");
    ACIntroSeparator = QStringLiteral(". ");
    ACColor = QColor(128, 128, 128);
    App::instance().prefs().PutColor(QStringLiteral("ACColor"), ACColor);
}

} // namespace CanvasFieldGlobals
