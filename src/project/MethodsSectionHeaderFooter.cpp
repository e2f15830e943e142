#include "project/MethodsSections.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/SectionFields.h"
#include "project/SectionText.h"

// The header and footer section: 41 values. Texts and style strings of outline, script and notes (1 to
// 12), their sizes (13 to 18) and margins in groups of header left, footer left, header right, footer
// right (19 to 30), the script field's two alignments (31, 32, held by the field alone), the shown flags
// and the script's first-page flags (33 to 40) and the script's first page number (41).
namespace {

constexpr const char* textKeys[] = {"OutlineHeader", "OutlineFooter", "ScriptHeader",  "ScriptFooter",
                                    "NotesHeader",   "NotesFooter",   "OutlineHProps", "OutlineFProps",
                                    "ScriptHProps",  "ScriptFProps",  "NotesHProps",   "NotesFProps"};
constexpr const char* integerKeys[] = {
    "OutlineHFontSize", "OutlineFFontSize", "ScriptHFontSize", "ScriptFFontSize", "NotesHFontSize",
    "NotesFFontSize",   "OutlineHLM",       "OutlineFLM",      "OutlineHRM",      "OutlineFRM",
    "ScriptHLM",        "ScriptFLM",        "ScriptHRM",       "ScriptFRM",       "NotesHLM",
    "NotesFLM",         "NotesHRM",         "NotesFRM"};
constexpr const char* flagKeys[] = {"OutlineShowHeader",  "OutlineShowFooter", "ScriptShowHeader",
                                    "ScriptShowFooter",   "NotesShowHeader",   "NotesShowFooter",
                                    "ScriptHOnFirstPage", "ScriptFOnFirstPage"};
constexpr int alignmentPosition = 31;
constexpr int flagPosition = 33;
constexpr int firstPagePosition = 41;

QString key(const char* name)
{
    return QLatin1String(name);
}

// The first page number as the dialog's field takes it, three digits at most. A larger or negative one
// was never written by the program, and every page number is counted from it: it reads as no number.
std::int32_t firstPage(const SectionFields& fields)
{
    constexpr std::int32_t largestFirstPage = 999;
    const std::int32_t number = fields.integer(firstPagePosition);
    return number >= 0 && number <= largestFirstPage ? number : 0;
}

// The script field draws the script's header and footer; the store keeps what printing reads.
void applyToScriptField(CanvasField& field, const PrefContainer& prefs, const SectionFields& fields)
{
    FieldPageSettings& page = field.pageSettings();
    page.HFontSize = prefs.GetInteger(key("ScriptHFontSize"));
    page.FFontSize = prefs.GetInteger(key("ScriptFFontSize"));
    page.HOnFirstPage = prefs.GetBoolean(key("ScriptHOnFirstPage"));
    page.FOnFirstPage = prefs.GetBoolean(key("ScriptFOnFirstPage"));
    page.HFirstPage = prefs.GetInteger(key("ScriptHFirstPage"));
    page.ShowHeader = prefs.GetBoolean(key("ScriptShowHeader"));
    page.ShowFooter = prefs.GetBoolean(key("ScriptShowFooter"));
    page.HLM = prefs.GetInteger(key("ScriptHLM"));
    page.HRM = prefs.GetInteger(key("ScriptHRM"));
    page.FLM = prefs.GetInteger(key("ScriptFLM"));
    page.FRM = prefs.GetInteger(key("ScriptFRM"));
    page.HAlignment = fields.integer(alignmentPosition);
    page.FAlignment = fields.integer(alignmentPosition + 1);
    field.setHTextAndStyle(prefs.GetString(key("ScriptHeader")), prefs.GetString(key("ScriptHProps")));
    field.setFTextAndStyle(prefs.GetString(key("ScriptFooter")), prefs.GetString(key("ScriptFProps")));
}

} // namespace

QString Methods::getHFData()
{
    return withTrail("Methods.getHFData", [] {
        const PrefContainer& prefs = App::instance().prefs();
        const CanvasField& script = requireObject(OutlineWindow::instance().scriptPage().ScriptField);
        SectionText section;
        for (const char* name : textKeys)
            section.addText(prefs.GetString(key(name)));
        for (const char* name : integerKeys)
            section.addInteger(prefs.GetInteger(key(name)));
        section.addInteger(script.pageSettings().HAlignment);
        section.addInteger(script.pageSettings().FAlignment);
        for (const char* name : flagKeys)
            section.addFlag(prefs.GetBoolean(key(name)));
        section.addInteger(prefs.GetInteger(key("ScriptHFirstPage")));
        return section.text();
    });
}

void Methods::setHFData(const QString& section)
{
    withTrail("Methods.setdata", [&] {
        PrefContainer& prefs = App::instance().prefs();
        const SectionFields fields(section);
        int position = 1;
        for (const char* name : textKeys)
            prefs.PutString(key(name), fields.text(position++));
        for (const char* name : integerKeys)
            prefs.PutInteger(key(name), fields.integer(position++));
        position = flagPosition;
        for (const char* name : flagKeys)
            prefs.PutBoolean(key(name), fields.flag(position++));
        prefs.PutInteger(key("ScriptHFirstPage"), firstPage(fields));

        OutlineWindow& window = OutlineWindow::instance();
        applyToScriptField(requireObject(window.scriptPage().ScriptField), prefs, fields);
        if (window.referencePanel().RefScriptView) {
            CanvasField& reference = requireObject(window.referencePanel().RefSceneField);
            FieldPageSettings& page = reference.pageSettings();
            page.HOnFirstPage = prefs.GetBoolean(key("ScriptHOnFirstPage"));
            page.HFirstPage = prefs.GetInteger(key("ScriptHFirstPage"));
            page.ShowHeader = prefs.GetBoolean(key("ScriptShowHeader"));
        }
    });
}
