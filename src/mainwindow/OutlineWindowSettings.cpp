#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

#include <array>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

void OutlineWindow::setAutoSave()
{
    // "AutoSaveIndex" picks 5, 10, 15, 20, 30, 40 or 60 minutes; any other index keeps the period.
    constexpr std::array<int, 7> periods = {300000, 600000, 900000, 1200000, 1800000, 2400000, 3600000};
    const std::int32_t index = prefs().GetInteger(QStringLiteral("AutoSaveIndex"));
    if (index >= 0 && index < static_cast<std::int32_t>(periods.size()))
        AutoSaveTimer->setInterval(periods[index]);
    AutoSaveTimer->setSingleShot(false);
    if (prefs().GetBoolean(QStringLiteral("AutoSave")))
        AutoSaveTimer->start();
    else
        AutoSaveTimer->stop();
}

// The fonts a project carries in its own section are applied by the project reader; an empty section
// means the fonts of the preferences.
void OutlineWindow::setFonts(const QString& fontsSection)
{
    withTrail("OutlineWindow.setFonts", [&] {
        if (!fontsSection.isEmpty())
            return;
        const auto apply = [](std::initializer_list<CanvasField*> fields, const char* fontKey) {
            const QString font = prefs().GetString(QLatin1String(fontKey));
            const std::int32_t size = prefs().GetInteger(QLatin1String(fontKey) + QStringLiteral("Size"));
            for (CanvasField* field : fields) {
                // A field already in this font gains nothing from a new layout, and each layout costs.
                if (field->TextFont == font && field->TextSize == size)
                    continue;
                field->TextSize = size;
                field->updateFont(font);
            }
        };
        apply({TitleField, SceneField}, "OutlineFont");
        apply({ScriptField, TPField}, "ScriptFont");
        apply({NotesField}, "NotesFont");
        apply({STTitleField, STInfoField}, "STFont");
        PVCanvas->TextSize = prefs().GetInteger(QStringLiteral("PVFontSize"));
        PVCanvas->updateCanvas();
    });
}

void OutlineWindow::setFieldPrefs()
{
    withTrail("OutlineWindow.setFieldPrefs", [&] {
        const bool smartReplace = prefs().GetBoolean(QStringLiteral("SmartReplace"));
        const bool overtype = prefs().GetBoolean(QStringLiteral("Overtype"));
        const bool liveSpell = prefs().GetBoolean(QStringLiteral("liveSpell"));
        for (CanvasField* field :
             {TitleField, SceneField, ScriptField, NotesField, TPField, STTitleField, STInfoField}) {
            field->SmartReplace = smartReplace;
            field->AllowOverType = overtype;
            field->liveSpell = liveSpell;
        }
        const bool showPageBreak = prefs().GetBoolean(QStringLiteral("ShowPageBreak"));
        ScriptField->ShowPageBreak = showPageBreak;
        TPField->ShowPageBreak = showPageBreak;
    });
}

void OutlineWindow::generateFactorGraph()
{
    update();
}
