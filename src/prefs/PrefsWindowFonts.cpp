/*
 * Fills the encoding menu and the five font menus of the preferences dialog and selects the stored
 * font in each. Two small tables pair menus with preference keys: setFonts walks one to find
 * stored font names and the other to attach a size to each row of the size menus. The stored
 * preferences are only read here. The encoding menu is left without a choice, and no row of a size
 * menu is selected.
 */
#include "prefs/PrefsWindow.h"

#include "app/Methods.h"
#include "app/MethodsFonts.h"
#include "app/PrefContainer.h"
#include "platform/FailureTrail.h"
#include "prefs/PrefsDialogHelpers.h"
#include "prefs/PrefsLook.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The export code pages with their menu texts (one ampersand shown where the stored caption doubles it).
const std::pair<const char*, const char*> exportEncodings[] = {
    {"Windows Latin (West European)", "1252"},
    {"Windows Latin (Central & East European)", "1250"},
    {"Windows Arabic", "1256"},
    {"Windows Baltic", "1257"},
    {"Windows Cyrillic", "1251"},
    {"Windows Greek", "1253"},
    {"Windows Hebrew", "1255"},
    {"Windows Korean (Johab)", "1361"},
    {"Windows Thai", "874"},
    {"Windows Turkish", "1254"},
    {"Windows Vietnamese", "1258"},
    {"Mac Roman (West European)", "10000"},
    {"Mac Roman (Central & East European)", "10029"},
    {"Mac Arabic", "10004"},
    {"Mac Chinese Traditional", "10002"},
    {"Mac Chinese Simplified", "10008"},
    {"Mac Croatian", "10082"},
    {"Mac Cyrillic", "10007"},
    {"Mac Hebrew", "10005"},
    {"Mac Greek", "10006"},
    {"Mac Icelandic", "10079"},
    {"Mac Japanese", "10001"},
    {"Mac Korean", "10003"},
    {"Mac Romanian", "10010"},
    {"Mac Thai", "10021"},
    {"Mac Turkish", "10081"},
};

// The row a menu falls back to when its stored font is not installed: Arial, else Times, else System,
// else none.
int fallbackFontRow()
{
    // The order of this list decides, not the size of the index: with Arial at -1, Times at 40 and
    // System at 3, the result is 40.
    for (const int index : {Methods::ArialIndex, Methods::TimesIndex, Methods::SystemIndex})
        if (index >= 0)
            return index;
    return -1;
}

} // namespace

void PrefsWindow::buildEncodingMenu()
{
    withTrail("PrefsWindow.buildEncodingMenu", [&] {
        ExportEncodingMenu->clear();
        for (const auto& entry : exportEncodings)
            ExportEncodingMenu->addItem(QString::fromUtf8(entry.first), QString::fromUtf8(entry.second));
        // Qt selects the first row added to an empty combo box by itself; -1 takes that choice
        // back.
        ExportEncodingMenu->setCurrentIndex(-1);
    });
}

void PrefsWindow::setFonts()
{
    withTrail("PrefsWindow.setFonts", [&] {
        const PrefContainer& prefs = PrefsDialogHelpers::store();
        const std::array<MenuKey, 4> fields = fieldFontMenus();
        // DSFont must stay last, since found[4] below stands for it.
        const std::array<MenuKey, 5> menus = {fields[0], fields[1], fields[2], fields[3],
                                              MenuKey{DefaultFontMenu, "DSFont"}};
        std::array<QString, 5> stored;
        std::array<bool, 5> found{};
        for (std::size_t i = 0; i < menus.size(); ++i) {
            stored[i] = prefs.GetString(QLatin1String(menus[i].second));
            // Silences the menu until this pass of the loop ends, so clearing and refilling raise
            // no change signals. The selections made further down are not silenced.
            const QSignalBlocker quiet(menus[i].first);
            menus[i].first->clear();
            menus[i].first->addItems(Methods::FontsArray);
            menus[i].first->setCurrentIndex(-1);
        }
        // One walk of the list finds every stored name, letter case ignored.
        std::size_t unfound = menus.size();
        for (int row = 0; row < Methods::FontsArray.size() && unfound > 0; ++row) {
            const QString& name = Methods::FontsArray.at(row);
            for (std::size_t i = 0; i < menus.size(); ++i) {
                // Once found, a menu is skipped, so the first of two names differing only in
                // letter case wins.
                if (found[i] || name.compare(stored[i], Qt::CaseInsensitive) != 0)
                    continue;
                menus[i].first->setCurrentIndex(row);
                found[i] = true;
                --unfound;
            }
        }
        const int fallback = fallbackFontRow();
        for (std::size_t i = 0; i < menus.size(); ++i)
            if (!found[i])
                menus[i].first->setCurrentIndex(fallback);

        // A stored font that is not installed counts as the system font, whatever the preference
        // says: with the preference false and DSFont missing, the menu shows the fallback row but
        // is disabled.
        const bool systemFont = prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont")) || !found[4];
        DefaultFontRadioButton->setChecked(systemFont);
        CustomFontRadioButton->setChecked(!systemFont);
        DefaultFontMenu->setEnabled(!systemFont);

        // Sizes are attached by position, so the rows of every size menu must follow the order of
        // pointSizes; the shorter of the two ends the loop.
        const QStringList& sizes = PrefsLook::pointSizes();
        for (const auto& sizeMenu : pointSizeMenus())
            for (int row = 0; row < sizeMenu.first->count() && row < sizes.size(); ++row)
                sizeMenu.first->setItemData(row, sizes.at(row));
    });
}

// Reads the control pointers at each call, so the menus must exist first.
std::array<PrefsWindow::MenuKey, 4> PrefsWindow::fieldFontMenus() const
{
    return {{{OutlineFontMenu, "OutlineFont"},
             {ScriptFontMenu, "ScriptFont"},
             {NotesFontMenu, "NotesFont"},
             {STFontMenu, "STFont"}}};
}

// Not fully parallel to fieldFontMenus: the fifth entry has no font menu there.
std::array<PrefsWindow::MenuKey, 5> PrefsWindow::pointSizeMenus() const
{
    return {{{OutlineSizeMenu, "OutlineFontSize"},
             {ScriptSizeMenu, "ScriptFontSize"},
             {NotesSizeMenu, "NotesFontSize"},
             {STSizeMenu, "STFontSize"},
             {PVSizeMenu, "PVFontSize"}}};
}
