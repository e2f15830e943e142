#include "project/MethodsSections.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/SectionFields.h"
#include "project/SectionText.h"

// The mores and continueds section: the five label switches and the four label texts. Built from the
// store; applied to the script field first, and the store then takes the field's values.
namespace {

constexpr const char* flagKeys[] = {"DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop",
                                    "SceneContinueds"};
constexpr const char* labelKeys[] = {"DBottomLabel", "DTopLabel", "SBottomLabel", "STopLabel"};

} // namespace

QString Methods::getMCData()
{
    return withTrail("Methods.getMCData", [] {
        const PrefContainer& prefs = App::instance().prefs();
        SectionText section;
        for (const char* name : flagKeys)
            section.addFlag(prefs.GetBoolean(QLatin1String(name)));
        for (const char* name : labelKeys)
            section.addText(prefs.GetString(QLatin1String(name)));
        return section.text();
    });
}

void Methods::setMCData(const QString& section)
{
    withTrail("Methods.setMCData", [&] {
        const SectionFields fields(section);
        CanvasField& script = requireObject(OutlineWindow::instance().scriptPage().ScriptField);
        FieldPageSettings& page = script.pageSettings();
        bool* const flags[] = {&page.showDBottom, &page.showDTop, &page.showSBottom, &page.showSTop,
                               &page.numberContinueds};
        QString* const labels[] = {&page.DBottomLabel, &page.DTopLabel, &page.SBottomLabel, &page.STopLabel};
        int position = 1;
        for (bool* flag : flags)
            *flag = fields.flag(position++);
        for (QString* label : labels)
            *label = fields.text(position++);

        PrefContainer& prefs = App::instance().prefs();
        for (std::size_t i = 0; i < std::size(flagKeys); ++i)
            prefs.PutBoolean(QLatin1String(flagKeys[i]), *flags[i]);
        for (std::size_t i = 0; i < std::size(labelKeys); ++i)
            prefs.PutString(QLatin1String(labelKeys[i]), *labels[i]);
    });
}
