/*
 * Builds the complete set of preference defaults in a new container and then hands it to the App.
 * MakePreferences drives the work: it fills the font list, creates the container, gives it its
 * shared-file names and then runs the group functions one after another. The groups share no state
 * except the container passed to them, though the header margins also read
 * CanvasFieldGlobals::screenDPI. Both the sequence of the calls and the sequence of keys inside
 * each loop count towards the stored order, so merging loops or moving a single Put changes the
 * result.
 */
#include "app/App.h"

#include "app/CanvasFieldGlobals.h"
#include "app/ElementFormatDefaults.h"
#include "app/MethodsFonts.h"
#include "app/PrefContainer.h"
#include "app/RecoveredCopy.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"

// The defaults of a first run. Their order is the order of the first lines of every Prefs.dat, so each
// group below puts its names in a fixed sequence.
namespace {

// Keys mix their capitals, such as AutoSave beside autoBackup, so copy the exact spelling from
// here when reading one elsewhere.
void putWindowAndGeneralDefaults(PrefContainer& prefs)
{
    prefs.PutInteger(QStringLiteral("SplitterPos"), 227);
    prefs.PutBoolean(QStringLiteral("SplitterDocked"), false);
    prefs.PutBoolean(QStringLiteral("OutlineHFDefaultMargins"), true);
    prefs.PutBoolean(QStringLiteral("NotesHFDefaultMargins"), true);
    // Four integers joined by colons in one text. AppPreferencesLeast.cpp puts the same value
    // under this key, so a change belongs in both places.
    prefs.PutString(QStringLiteral("winSettings"), QStringLiteral("-1:-1:780:525"));
    prefs.PutBoolean(QStringLiteral("maximized"), false);
    prefs.PutBoolean(QStringLiteral("ResetElementStyle"), true);
    prefs.PutBoolean(QStringLiteral("ImportSlug"), false);
    prefs.PutColor(QStringLiteral("HighlightColor"), QColor(253, 227, 192));
    prefs.PutBoolean(QStringLiteral("AutoFind"), true);
    prefs.PutBoolean(QStringLiteral("AutoSave"), true);
    prefs.PutBoolean(QStringLiteral("autoBackup"), true);
    prefs.PutBoolean(QStringLiteral("askAutoSave"), true);
    prefs.PutInteger(QStringLiteral("AutoSaveIndex"), 1);
    prefs.PutBoolean(QStringLiteral("Tips"), true);
    prefs.PutBoolean(QStringLiteral("SmartReplace"), true);
    prefs.PutBoolean(QStringLiteral("Overtype"), true);
    prefs.PutBoolean(QStringLiteral("ImportCharacters"), true);
    prefs.PutBoolean(QStringLiteral("SortCharacters"), true);
    prefs.PutInteger(QStringLiteral("Tip#"), 0);
    prefs.PutString(QStringLiteral("lastRef"), QString());
    prefs.PutBoolean(QStringLiteral("liveSpell"), true);
    prefs.PutBoolean(QStringLiteral("PlaySound"), true);
    prefs.PutBoolean(QStringLiteral("contentIcons"), true);
    prefs.PutBoolean(QStringLiteral("titleSlug"), false);
    prefs.PutInteger(QStringLiteral("cardsAcross"), 3);
    prefs.PutBoolean(QStringLiteral("showPVColors"), false);
    prefs.PutBoolean(QStringLiteral("scriptPaste"), true);
    prefs.PutBoolean(QStringLiteral("retainFormat"), true);
    prefs.PutBoolean(QStringLiteral("checkUpdate"), true);
    prefs.PutString(QStringLiteral("updateChecked"), QString());
    prefs.PutBoolean(QStringLiteral("FullScriptMode"), false);
    prefs.PutBoolean(QStringLiteral("SlugAnimation"), true);
    prefs.PutBoolean(QStringLiteral("EmptyStepHighlight"), true);
    prefs.PutBoolean(QStringLiteral("ShowStepMarker"), false);
    prefs.PutInteger(QStringLiteral("slugAnimationSpeed"), 9);
    prefs.PutBoolean(QStringLiteral("SceneIndexScriptLink"), true);
    prefs.PutBoolean(QStringLiteral("autoCapitalize"), true);
    prefs.PutBoolean(QStringLiteral("autoCapitalizeException"), true);
    prefs.PutBoolean(QStringLiteral("IgnoreUKVariations"), true);
    prefs.PutBoolean(QStringLiteral("OpenLastProject"), true);
    prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
    // STORYLOOM_VERSION must expand to a quoted string literal, because QStringLiteral joins its
    // argument to a literal prefix at compile time; a bare number or a variable would not build.
    prefs.PutString(QStringLiteral("Version"), QStringLiteral(STORYLOOM_VERSION));
}

void putFontDefaults(PrefContainer& prefs)
{
    // The array order is the order of the stored keys, so a new font key goes where its line is
    // wanted, not simply where it reads well.
    for (const char* key : {"OutlineFont", "ScriptFont", "NotesFont", "STFont", "PVFont", "DSFont"}) {
        // qstrcmp compares the characters. Using == on two const char pointers would compare
        // addresses, which equal literals need not share.
        const bool script = qstrcmp(key, "ScriptFont") == 0;
        prefs.PutString(QLatin1String(key), script ? QStringLiteral("Courier") : QStringLiteral("Arial"));
    }
    // A second loop, so that the sizes follow all six families instead of alternating with them.
    // The list is one shorter: DSFont gets a family above but no size here.
    for (const char* key : {"OutlineFontSize", "ScriptFontSize", "NotesFontSize", "STFontSize", "PVFontSize"})
        prefs.PutInteger(QLatin1String(key), 12);
}

// Header and footer margins are whole screen pixels at the resolution known when the defaults are built.
void putHeaderAndFooterDefaults(PrefContainer& prefs)
{
    // styleA serves the Outline and Notes headers and styleB the Script header, while the three
    // footer properties start as null texts. Both end in U+00AC, written as an escape so that the
    // source file's encoding cannot alter it.
    const QString styleA = QStringLiteral("1|10100000000001110000.000.00\u00ac");
    const QString styleB = QStringLiteral("1|00000000000021100000.000.00\u00ac");
    prefs.PutBoolean(QStringLiteral("ScriptShowHeader"), true);
    prefs.PutBoolean(QStringLiteral("ScriptShowFooter"), false);
    // The names in angle brackets are stored literally as part of the text; nothing is filled in
    // at this point.
    prefs.PutString(QStringLiteral("OutlineHeader"),
                    QStringLiteral("<Title> by <Author> \u00a9 <Current Date> <Copyright>"));
    prefs.PutString(QStringLiteral("OutlineFooter"), QString());
    prefs.PutString(QStringLiteral("ScriptHeader"), QStringLiteral("<Page>."));
    prefs.PutString(QStringLiteral("ScriptFooter"), QString());
    prefs.PutString(QStringLiteral("NotesHeader"),
                    QStringLiteral("<Title> Notes by <Author> \u00a9 <Current Date> <Copyright>"));
    prefs.PutString(QStringLiteral("NotesFooter"), QString());
    prefs.PutString(QStringLiteral("OutlineHProps"), styleA);
    prefs.PutString(QStringLiteral("OutlineFProps"), QString());
    prefs.PutString(QStringLiteral("ScriptHProps"), styleB);
    prefs.PutString(QStringLiteral("ScriptFProps"), QString());
    prefs.PutString(QStringLiteral("NotesHProps"), styleA);
    prefs.PutString(QStringLiteral("NotesFProps"), QString());

    // The cast drops the fraction instead of rounding. At 72 pixels per inch, 1.25 gives 90 and
    // 0.75 gives 54; at 75, 0.75 gives 56.25 and is kept as 56. screenDPI starts at 0, so it has
    // to be set before the defaults are built, otherwise every margin below becomes 0.
    const auto pixels = [](double inches) {
        return static_cast<std::int32_t>(CanvasFieldGlobals::screenDPI * inches);
    };
    // Each document writes its four margins together: OutlineHLM, OutlineFLM, OutlineHRM,
    // OutlineFRM, then the same for Script and Notes. Only the left margins of Script differ, so
    // at 72 pixels per inch it gets 90 on the left and 54 on the right.
    for (const char* document : {"Outline", "Script", "Notes"}) {
        const bool script = qstrcmp(document, "Script") == 0;
        const QString prefix = QLatin1String(document);
        prefs.PutInteger(prefix + QStringLiteral("HLM"), pixels(script ? 1.25 : 0.75));
        prefs.PutInteger(prefix + QStringLiteral("FLM"), pixels(script ? 1.25 : 0.75));
        prefs.PutInteger(prefix + QStringLiteral("HRM"), pixels(0.75));
        prefs.PutInteger(prefix + QStringLiteral("FRM"), pixels(0.75));
    }
    // Kept apart from the loop above so that the six font sizes come after all twelve margins;
    // joining the loops would interleave them.
    for (const char* document : {"Outline", "Script", "Notes"}) {
        prefs.PutInteger(QLatin1String(document) + QStringLiteral("HFontSize"), 12);
        prefs.PutInteger(QLatin1String(document) + QStringLiteral("FFontSize"), 12);
    }
    prefs.PutBoolean(QStringLiteral("ScriptHOnFirstPage"), false);
    prefs.PutBoolean(QStringLiteral("ScriptFOnFirstPage"), false);
    // An integer, unlike the two booleans above whose names differ from it by only a few letters.
    // It must be read with the matching type.
    prefs.PutInteger(QStringLiteral("ScriptHFirstPage"), 1);
}

void putBreakDefaults(PrefContainer& prefs)
{
    for (const char* key : {"ResetHeaders", "ResetPageBreaks", "SmartBreaks", "DialogueBottom", "DialogueTop",
                            "SceneBottom", "SceneTop", "SceneContinueds"})
        prefs.PutBoolean(QLatin1String(key), true);
    // The parentheses and the colon belong to the stored labels, so code that shows them need not
    // add its own.
    prefs.PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(MORE)"));
    prefs.PutString(QStringLiteral("DTopLabel"), QStringLiteral("(cont'd)"));
    prefs.PutString(QStringLiteral("SBottomLabel"), QStringLiteral("(CONTINUED)"));
    prefs.PutString(QStringLiteral("STopLabel"), QStringLiteral("CONTINUED:"));
}

void putPageAndSceneNumberDefaults(PrefContainer& prefs)
{
    prefs.PutBoolean(QStringLiteral("USLetter"), true);
    // These margins are decimal texts, not whole pixels like the header and footer margins, and so
    // do not depend on screenDPI. The reader has to parse them, with a point as the decimal
    // separator.
    prefs.PutString(QStringLiteral("TM"), QStringLiteral("0.88"));
    prefs.PutString(QStringLiteral("BM"), QStringLiteral("0.88"));
    prefs.PutString(QStringLiteral("LM"), QStringLiteral("0.75"));
    prefs.PutString(QStringLiteral("RM"), QStringLiteral("0.75"));
    for (const char* key : {"ResetMargins", "ResetElements", "ShowPageBreak", "PageView", "ScriptMode"})
        prefs.PutBoolean(QLatin1String(key), true);
    // The percent sign is part of the value, so it has to be removed before the text is turned
    // into a number.
    prefs.PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
    prefs.PutBoolean(QStringLiteral("ShowRuler"), true);

    for (const char* key :
         {"NewProjectSceneNumbering", "sceneNumberLeft", "sceneNumberRight", "sceneNumberBold"})
        prefs.PutBoolean(QLatin1String(key), false);
    // The margins are put even though scene numbers start switched off, so both keys already hold
    // a value when numbering is turned on.
    prefs.PutString(QStringLiteral("sceneNumberLM"), QStringLiteral("0.75"));
    prefs.PutString(QStringLiteral("sceneNumberRM"), QStringLiteral("0.75"));
}

void putAutoCompleteDefaults(PrefContainer& prefs)
{
    // Only the container is written. The switches with the same names in CanvasFieldGlobals are
    // not assigned here and start out false.
    for (const char* key :
         {"ACSlug", "ACExtension", "ACTransition", "ACCharacter", "ACSeparator", "ACWindow"})
        prefs.PutBoolean(QLatin1String(key), true);
    // The colour stands between two loops that both put true, because its place is after ACWindow
    // and before ACGuessCharacter. One combined loop would move it.
    prefs.PutColor(QStringLiteral("ACColor"), QColor(128, 128, 128));
    for (const char* key : {"ACGuessCharacter", "TitleAC", "TitleACWindow"})
        prefs.PutBoolean(QLatin1String(key), true);
}

void putRecentsAndFolderDefaults(PrefContainer& prefs)
{
    prefs.PutInteger(QStringLiteral("MaxRecents"), 4);
    // Ten slots are put although MaxRecents starts at 4, so raising that number up to 10 finds its
    // keys already present. The names run from RecentlyOpened(1) to RecentlyOpened(10), counted
    // from one and without padding.
    for (int i = 1; i <= 10; ++i)
        prefs.PutString(QStringLiteral("RecentlyOpened(%1)").arg(i), QString());
    for (const char* key : {"SaveToDirectory", "BackupDirectory", "TemplateDirectory", "DefaultTemplate"})
        prefs.PutString(QLatin1String(key), QString());

    prefs.PutBoolean(QStringLiteral("lockPVSections"), false);
    prefs.PutBoolean(QStringLiteral("ShowRefList"), true);
    prefs.PutBoolean(QStringLiteral("ShowRefPanel"), true);
}

void putExportAndPrintDefaults(PrefContainer& prefs)
{
    // These rows of digits are texts in which position and length matter. The Export and Print
    // texts of one subject are not interchangeable: ExportProfile has ten digits and PrintProfile
    // six. A changed length has to be matched by the code that reads that key.
    prefs.PutString(QStringLiteral("ExportOutline"), QStringLiteral("10000100011000010001000100101000"));
    prefs.PutString(QStringLiteral("ExportProfile"), QStringLiteral("1000111111"));
    prefs.PutString(QStringLiteral("ExportArc"), QStringLiteral("1000100100010001000"));
    prefs.PutString(QStringLiteral("ExportSpotlight"), QStringLiteral("1000"));
    prefs.PutString(QStringLiteral("ExportZeruDezeri"), QStringLiteral("10100"));
    prefs.PutString(QStringLiteral("ExportTasks"), QStringLiteral("10001000110000001"));
    prefs.PutBoolean(QStringLiteral("launchExport"), true);
    prefs.PutBoolean(QStringLiteral("splitHTML"), true);
    prefs.PutColor(QStringLiteral("ExportColor"), QColor(0, 0, 0));
    prefs.PutInteger(QStringLiteral("ExportEncoding"), 10000);
    prefs.PutInteger(QStringLiteral("PlainTextEncoding"), 0);
    prefs.PutString(QStringLiteral("PrintOutline"), QStringLiteral("100110000100010000"));
    prefs.PutString(QStringLiteral("PrintProfile"), QStringLiteral("111111"));
    prefs.PutString(QStringLiteral("PrintArc"), QStringLiteral("100100010001000"));
    prefs.PutString(QStringLiteral("PrintSpotlight"), QStringLiteral("1000"));
    prefs.PutString(QStringLiteral("PrintZeruDezeri"), QStringLiteral("100"));
    prefs.PutString(QStringLiteral("PrintTasks"), QStringLiteral("1000110000001"));
    prefs.PutColor(QStringLiteral("PrintColor"), QColor(0, 0, 0));
}

} // namespace

// The container stays local until every group has been written. If a step throws, the unique_ptr
// destroys the partly filled container and setPrefs is not reached, so the App never receives half
// a set of defaults.
void App::MakePreferences()
{
    withTrail("App.MakePreferences", [&] {
        Methods::fillFontsArray(FontFamilies::menuFamilies());

        auto prefs = std::make_unique<PrefContainer>(QStringLiteral("Prefs"));
        // The names are handed over before the first Put, while the container is still new; keep
        // this call ahead of the groups.
        prefs->shareThroughFile(RecoveredCopy::listNames());
        putWindowAndGeneralDefaults(*prefs);
        putFontDefaults(*prefs);
        putHeaderAndFooterDefaults(*prefs);
        putBreakDefaults(*prefs);
        putPageAndSceneNumberDefaults(*prefs);
        // The element formats are put by another unit, but their place between the page and the
        // auto-complete groups is fixed here like that of any other group.
        ElementFormatDefaults::put(*prefs);
        putAutoCompleteDefaults(*prefs);
        putRecentsAndFolderDefaults(*prefs);
        putExportAndPrintDefaults(*prefs);
        // Ownership passes to the App and the local pointer is null afterwards, so no further Put
        // may follow this line.
        setPrefs(std::move(prefs));
    });
}
