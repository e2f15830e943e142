#include "project/MethodsSections.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/EventYield.h"
#include "platform/FailureTrail.h"
#include "platform/SectionFields.h"
#include "project/SectionText.h"

#include <algorithm>
#include <array>

// The auto-complete section: the six lists (each entry ended by a NUL), the two scene-heading separators
// and the suggestion colour. Built from the editor's globals, never from the preference store.
namespace {

constexpr QChar nul{0};
constexpr int introSeparatorPosition = 7;
constexpr int colourPosition = 9;

std::array<QStringList*, 6> lists()
{
    using namespace CanvasFieldGlobals;
    return {&ACCharacters, &ACExtensions, &ACIntros, &ACLocations, &ACTimes, &ACTransitions};
}

bool isColourText(const QString& text)
{
    return text.size() == 9 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
           });
}

// The parts before the field's last NUL are the entries; what follows it is not one.
QStringList entries(const QString& field)
{
    QStringList parts = field.split(nul);
    parts.removeLast();
    return parts;
}

} // namespace

QString Methods::getACData()
{
    return withTrail("Methods.getACData", [] {
        using namespace CanvasFieldGlobals;
        SectionText section;
        for (const QStringList* list : lists()) {
            for (const QString& entry : *list) {
                section.addEntry(entry);
                yieldToEventLoop();
            }
            section.endField();
        }
        section.addText(ACIntroSeparator);
        section.addText(ACTimeSeparator);
        section.addText(getColorValue(ACColor.rgb() & 0xFFFFFFU));
        return section.text();
    });
}

void Methods::setAC(const QString& section)
{
    withTrail("Methods.setAC", [&] {
        using namespace CanvasFieldGlobals;
        const SectionFields fields(section);
        int position = 1;
        for (QStringList* list : lists()) {
            list->clear();
            for (const QString& entry : entries(fields.text(position++))) {
                list->append(entry);
                yieldToEventLoop();
            }
        }
        ACIntroSeparator = UtilityModule::convertText(fields.text(introSeparatorPosition));
        ACTimeSeparator = UtilityModule::convertText(fields.text(introSeparatorPosition + 1));
        // A colour that is not nine digits is no colour the program wrote: the one in use stays.
        if (const QString colour = fields.text(colourPosition); isColourText(colour)) {
            ACColor = QColor::fromRgb(getColor(colour));
            App::instance().prefs().PutColor(QStringLiteral("ACColor"), ACColor);
        }
    });
}
