#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/SectionFields.h"

#include <QApplication>
#include <QPointer>

#include <array>
#include <deque>
#include <vector>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

void OutlineWindow::setAutoSave()
{
    withTrail("OutlineWindow.setAutoSave", [&] {
        // "AutoSaveIndex" picks 5, 10, 15, 20, 30, 40 or 60 minutes; any other index keeps the period.
        constexpr std::array<int, 7> periods = {300000, 600000, 900000, 1200000, 1800000, 2400000, 3600000};
        const std::int32_t index = prefs().GetInteger(QStringLiteral("AutoSaveIndex"));
        if (index >= 0 && index < static_cast<std::int32_t>(periods.size()))
            AutoSaveTimer->setPeriod(periods[index]);
        AutoSaveTimer->setMode(prefs().GetBoolean(QStringLiteral("AutoSave")) ? WindowTimer::Mode::Multiple
                                                                              : WindowTimer::Mode::Off);
    });
}

bool OutlineWindow::autoSaveQuestionWaits()
{
    return UtilityModule::isMinimized(this) || KeyboardState::instance().typing() ||
           QApplication::activeModalWidget();
}

void OutlineWindow::dropHeldAutoSave()
{
    if (std::exchange(askAutoSave, false))
        setAutoSave();
}

namespace {

struct FieldFont
{
    CanvasField* field;
    QString font;
    int size;
};

bool offeredSize(std::int32_t size)
{
    return size >= 1 && size <= CanvasFieldGlobals::largestTextSize;
}

// The fonts section of a project: four font names and five sizes, Tab-separated; a missing value reads
// as empty. An empty name or a size outside the menus' keeps the field's own, so a damaged section cannot
// leave a field without a font, with no height or with pictures of a giant's.
std::vector<FieldFont> sectionFonts(const OutlineWindow& window, const QString& section, int& pvSize)
{
    const SectionFields values(section);
    const auto fieldFont = [&](CanvasField* field, int fontPosition) {
        const QString font = values.text(fontPosition);
        const std::int32_t size = values.integer(fontPosition + 4);
        return FieldFont{field, font.isEmpty() ? field->TextFont : font,
                         offeredSize(size) ? size : field->TextSize};
    };
    if (const std::int32_t size = values.integer(9); offeredSize(size))
        pvSize = size;
    return {fieldFont(window.stepFields().TitleField, 1),
            fieldFont(window.stepFields().SceneField, 1),
            fieldFont(window.scriptPage().ScriptField, 2),
            fieldFont(window.stepFields().NotesField, 3),
            fieldFont(window.storyTaskPanel().STTitleField, 4),
            fieldFont(window.storyTaskPanel().STInfoField, 4)};
}

std::vector<FieldFont> preferredFonts(const OutlineWindow& window, int& pvSize)
{
    const auto fieldFont = [](CanvasField* field, const char* fontKey) {
        return FieldFont{field, prefs().GetString(QLatin1String(fontKey)),
                         prefs().GetInteger(QLatin1String(fontKey) + QStringLiteral("Size"))};
    };
    pvSize = prefs().GetInteger(QStringLiteral("PVFontSize"));
    return {fieldFont(window.stepFields().TitleField, "OutlineFont"),
            fieldFont(window.stepFields().SceneField, "OutlineFont"),
            fieldFont(window.scriptPage().ScriptField, "ScriptFont"),
            fieldFont(window.stepFields().NotesField, "NotesFont"),
            fieldFont(window.titlePagePanel().TPField, "ScriptFont"),
            fieldFont(window.storyTaskPanel().STTitleField, "STFont"),
            fieldFont(window.storyTaskPanel().STInfoField, "STFont")};
}

} // namespace

// An empty section means the fonts of the preferences; a project's own section leaves the title page,
// whose font travels with its own section.
void OutlineWindow::setFonts(const QString& fontsSection)
{
    withTrail("OutlineWindow.setFonts", [&] {
        int pvSize = mPowerViewPanel->PVCanvas->TextSize;
        const std::vector<FieldFont> fonts = fontsSection.isEmpty()
                                                 ? preferredFonts(*this, pvSize)
                                                 : sectionFonts(*this, fontsSection, pvSize);
        // No field draws until every field has its new font; each is laid out once, by its size.
        std::deque<FlagGuard<bool>> quiet;
        for (CanvasField* field : editingFields())
            quiet.emplace_back(field->editPass().dataChange, true);
        const QPointer<QWidget> focused = QApplication::focusWidget();
        for (const FieldFont& wanted : fonts) {
            // A field already in this font gains nothing from a new layout, and each layout costs.
            if (wanted.field->TextFont == wanted.font && wanted.field->TextSize == wanted.size)
                continue;
            wanted.field->TextFont = wanted.font;
            // A field not opened yet builds its tables from these when it opens.
            if (wanted.field->isOpen())
                wanted.field->setSize(wanted.size);
            else
                wanted.field->TextSize = wanted.size;
        }
        if (focused)
            focused->setFocus();
        mPowerViewPanel->PVCanvas->setTextSize(pvSize, false);
    });
}

QList<CanvasField*> OutlineWindow::editingFields() const
{
    return {mStepFields->TitleField,     mStepFields->SceneField,  mScriptPage->ScriptField,
            mStepFields->NotesField,     mTitlePagePanel->TPField, mStoryTaskPanel->STTitleField,
            mStoryTaskPanel->STInfoField};
}

void OutlineWindow::setFieldPrefs()
{
    withTrail("OutlineWindow.setFieldPrefs", [&] {
        const bool smartReplace = prefs().GetBoolean(QStringLiteral("SmartReplace"));
        const bool overtype = prefs().GetBoolean(QStringLiteral("Overtype"));
        const bool liveSpell = prefs().GetBoolean(QStringLiteral("liveSpell"));
        for (CanvasField* field : editingFields()) {
            field->SmartReplace = smartReplace;
            field->AllowOverType = overtype;
            field->spelling().setLiveSpell(liveSpell);
        }
        const bool showPageBreak = prefs().GetBoolean(QStringLiteral("ShowPageBreak"));
        scriptPage().ScriptField->options().ShowPageBreak = showPageBreak;
        mTitlePagePanel->TPField->options().ShowPageBreak = showPageBreak;
    });
}
