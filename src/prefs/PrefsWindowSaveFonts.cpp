#include "prefs/PrefsWindow.h"

#include "app/Methods.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Listbox.h"
#include "prefs/PrefsDialogHelpers.h"
#include "undo/UndoableListbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>

namespace {

const QString systemFontName = QStringLiteral("System");

bool sameFont(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Gives the main window's lists, answer fields, cards, panels and status bar a new display font.
void applyDisplayFontGroup(OutlineWindow& window, const QString& listFont, const QString& answerFont,
                           bool customFont)
{
    for (Listbox* list :
         std::initializer_list<Listbox*>{window.OutlineList, window.scriptPage().sceneListPanel().SceneList,
                                         window.STList, window.ReferenceList})
        list->setTextFont(listFont);
    for (Listbox* list : std::initializer_list<Listbox*>{
             window.OutlineList, window.scriptPage().sceneListPanel().SceneList, window.STList,
             window.characterPanel().CharacterList, window.characterPanel().StepCharacterList,
             window.ReferenceList, window.referencePanel().LibraryList})
        list->InvalidateCell(-1, -1);
    for (CanvasField* field :
         {window.characterPanel().CharacterField1, window.characterPanel().CharacterField2,
          window.characterPanel().CharacterField3, window.characterPanel().CharacterField4})
        field->updateFont(answerFont);
    window.referencePanel().RefTitleField->options().useCustomFont = customFont;
    window.referencePanel().RefTitleField->refreshField(true);
    window.generateFactorGraph();
    window.stepCardsPanel().CardCanvas->refreshCanvas();
    window.powerViewPanel().PVCanvas->updateCanvas();
    Methods::ShowStatusBar(true);
}

} // namespace

void PrefsWindow::saveFontsAndSizes(PrefContainer& prefs)
{
    // A menu without a row (no installed fall-back font) leaves its stored font as it was.
    const auto saveFont = [&prefs](const QComboBox* menu, const char* key) {
        if (menu->currentIndex() >= 0)
            prefs.PutString(QLatin1String(key), menu->currentText());
    };
    for (const auto& [menu, key] : fieldFontMenus())
        saveFont(menu, key);
    for (const auto& [menu, key] : pointSizeMenus())
        prefs.PutInteger(QLatin1String(key), PrefsDialogHelpers::tagNumber(menu, menu->currentIndex()));

    // The custom font is stored even while the system font is chosen, so a later switch back finds it.
    prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), DefaultFontRadioButton->isChecked());
    saveFont(DefaultFontMenu, "DSFont");
    applyDisplayFont(prefs);
}

// The step list's font stands for the whole group: the group is set again only when it differs from the
// display font now chosen.
void PrefsWindow::applyDisplayFont(const PrefContainer& prefs)
{
    OutlineWindow& window = OutlineWindow::instance();
    const bool systemFont = prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"));
    const QString customFont = prefs.GetString(QStringLiteral("DSFont"));
    const QString shown = window.OutlineList->TextFont();
    if (systemFont && !sameFont(shown, systemFontName))
        applyDisplayFontGroup(window, systemFontName, QStringLiteral("Arial"), false);
    else if (!systemFont && !sameFont(shown, customFont))
        applyDisplayFontGroup(window, customFont, customFont, true);
    applyReferenceListFont(prefs, systemFont);
}

// A reference outline marked "Publisher" is always listed in the system font; any other follows the
// display font.
void PrefsWindow::applyReferenceListFont(const PrefContainer& prefs, bool systemFont)
{
    OutlineWindow& window = OutlineWindow::instance();
    const Listbox& library = *window.referencePanel().LibraryList;
    if (!Methods::refAvailable || library.ListCount() == 0)
        return;
    const int chosen = library.ListIndex();
    const bool publisherOutline = chosen >= 0 && library.Cell(chosen, 5) == QLatin1String("Publisher");
    const QString wanted =
        publisherOutline || systemFont ? systemFontName : prefs.GetString(QStringLiteral("DSFont"));
    if (sameFont(window.ReferenceList->TextFont(), wanted))
        return;
    window.ReferenceList->setTextFont(wanted);
    window.ReferenceList->InvalidateCell(-1, -1);
}

void PrefsWindow::saveSwitches(PrefContainer& prefs)
{
    saveChecks(prefs, {"lockPVSections",    "ShowPageBreak", "ResetMargins",     "SmartReplace",
                       "Overtype",          "ResetHeaders",  "ResetPageBreaks",  "ResetElements",
                       "ResetElementStyle", "ImportSlug",    "ImportCharacters", "SortCharacters",
                       "SmartBreaks",       "AutoFind",      "liveSpell",        "scriptPaste",
                       "retainFormat",      "checkUpdate",   "SlugAnimation",    "EmptyStepHighlight",
                       "ShowStepMarker"});
    prefs.PutInteger(QStringLiteral("slugAnimationSpeed"), slugSpeedSlider->value());
    saveChecks(prefs, {"SceneIndexScriptLink", "autoCapitalize", "autoCapitalizeException"});
}
