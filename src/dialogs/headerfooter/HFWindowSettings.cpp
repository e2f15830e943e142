/*
 * Moves the dialog's values between the preferences and the controls. setFields first repairs
 * missing sizes and margins in the store, then gives each field its font, page width, margins and
 * text, and only then checks that the text fits. saveFields writes the controls back and copies
 * the script's header and footer into the script field's page settings, reading margins and texts
 * from the store. Group prefixes build most of the keys, so both directions meet at the same
 * entries.
 */
#include "dialogs/headerfooter/HFWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "dialogs/headerfooter/FirstPageField.h"
#include "editor/CanvasField.h"
#include "editor/FieldViewport.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/NumberText.h"

#include <QCheckBox>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

QString key(const HFWindow::Group& group, const char* suffix)
{
    // "ScriptH" with "LM" gives "ScriptHLM", the name rulerMoved also writes and saveFields spells
    // out in full.
    return group.prefix + QLatin1String(suffix);
}

// "ScriptHeader" for the group "ScriptH", "NotesFooter" for "NotesF".
QString textKey(const HFWindow::Group& group)
{
    const bool header = group.prefix.endsWith(QLatin1Char('H'));
    return group.prefix.chopped(1) + (header ? QStringLiteral("Header") : QStringLiteral("Footer"));
}

// The main window's field whose font a kind's header and footer take.
CanvasField& mainField(const HFWindow::Group& group)
{
    OutlineWindow& window = OutlineWindow::instance();
    if (group.tab == HFWindow::outlineTab)
        return *window.stepFields().TitleField;
    if (group.tab == HFWindow::notesTab)
        return *window.stepFields().NotesField;
    return *window.scriptPage().ScriptField;
}

// The margin a missing or zero key is repaired with.
int defaultMargin(const HFWindow::Group& group, bool left)
{
    // Outline and notes get three quarters of an inch, 54 at a screenDPI of 72; the script's
    // header and footer take the margins of the script text itself.
    if (group.tab != HFWindow::scriptTab)
        return NumberText::toInt32(CanvasFieldGlobals::screenDPI * 0.75);
    const CanvasField& script = *OutlineWindow::instance().scriptPage().ScriptField;
    return left ? script.LeftMargin : script.RightMargin;
}

// The field's records, in order, as copies.
QList<charProps> records(const CanvasField& field)
{
    QList<charProps> copies;
    copies.reserve(field.textLength());
    // Records count from 1 like the letters. The second bound stops the copy if the field holds
    // fewer records than letters.
    for (int k = 1; k <= field.textLength() && k <= field.propsBound(); ++k)
        copies.append(field.wholeRecord(k));
    return copies;
}

int firstAlignment(const CanvasField& field)
{
    // One alignment stands for the whole header or footer, that of its first paragraph; an empty
    // field has no paragraph to ask and gives its default.
    return field.textLength() > 0 && field.propsBound() >= 1 ? field.paragraphFormatOn(1).alignment
                                                             : field.DefaultAlignment;
}

} // namespace

void HFWindow::setFields()
{
    // dataChange stays true on all six fields for the whole load and is cleared near the end, so a
    // return added in between would leave it set.
    for (const Group& group : mGroups)
        group.field->editPass().dataChange = true;
    outlineMarginsCheckbox->setChecked(prefs().GetBoolean(QStringLiteral("OutlineHFDefaultMargins")));
    notesMarginsCheckbox->setChecked(prefs().GetBoolean(QStringLiteral("NotesHFDefaultMargins")));
    // Called directly because setChecked emits no signal when the state stays the same, and the
    // rulers must match the box in either case.
    outlineMarginsCheckbox_Action();
    notesMarginsCheckbox_Action();
    // A size below 1 counts as missing. The main field's size is written to the store at once, so
    // the next loop reads a usable value: a stored 0 with a main field of 12 becomes 12, and
    // Cancel does not take it back.
    for (const Group& group : mGroups)
        if (prefs().GetInteger(key(group, "FontSize")) < 1)
            prefs().PutInteger(key(group, "FontSize"), mainField(group).TextSize);
    for (const Group& group : mGroups) {
        // Only the size has a key of its own; the font name is taken from the main field at every
        // opening.
        const QString font = mainField(group).TextFont;
        const int size = prefs().GetInteger(key(group, "FontSize"));
        if (group.field->TextFont != font || group.field->TextSize != size) {
            group.field->TextFont = font;
            group.field->setSize(size);
        }
    }
    // The script's header and footer are as wide as the script's page; the others take the width
    // of the chosen paper. checkWidth needs this width, so it is set before the fit is tested.
    const int paperWidth = FieldViewport::paperSize(prefs().GetBoolean(QStringLiteral("USLetter"))).width();
    for (const Group& group : mGroups)
        group.field->PageWidth = group.tab == scriptTab
                                     ? OutlineWindow::instance().scriptPage().ScriptField->PageWidth
                                     : paperWidth;
    for (const Group& group : mGroups)
        for (const bool left : {true, false}) {
            const QString marginKey = key(group, left ? "LM" : "RM");
            // Zero counts as not set, so a margin stored as 0 is replaced by the default at the
            // next opening.
            if (prefs().GetInteger(marginKey) == 0)
                prefs().PutInteger(marginKey, defaultMargin(group, left));
        }
    for (const Group& group : mGroups) {
        // These take the stored whole numbers as they are, unlike setLM and setRM, which
        // rulerMoved calls with inches.
        group.field->LeftMargin = prefs().GetInteger(key(group, "LM"));
        group.field->RightMargin = prefs().GetInteger(key(group, "RM"));
    }
    for (const Group& group : mGroups)
        group.field->SmartReplace = prefs().GetBoolean(QStringLiteral("SmartReplace"));
    for (const Group& group : mGroups)
        group.field->AllowOverType = prefs().GetBoolean(QStringLiteral("Overtype"));
    // The texts are read out before the next loop may blank their keys, so the fields still
    // receive them. OK then stores such a text again, together with the formats its field has by
    // then.
    std::array<QString, 6> texts;
    for (std::size_t i = 0; i < mGroups.size(); ++i)
        texts[i] = prefs().GetString(textKey(mGroups[i]));
    // A text without its formats draws nothing: the store forgets it, the field still shows it.
    for (std::size_t i = 0; i < mGroups.size(); ++i)
        if (!texts[i].isEmpty() && prefs().GetString(key(mGroups[i], "Props")).isEmpty())
            prefs().PutString(textKey(mGroups[i]), QString());
    for (std::size_t i = 0; i < mGroups.size(); ++i)
        mGroups[i].field->setTextAndStyle(texts[i], prefs().GetString(key(mGroups[i], "Props")));
    // This has to follow the font, page width, margins and text, since the measurement uses them
    // all. A size reduced here reaches the store only through OK.
    for (const Group& group : mGroups)
        if (!checkWidth(group.field, QString(), false))
            reduceFont(group.field);
    for (const Group& group : mGroups)
        group.field->refreshField(false);
    ScriptShowHCheckbox->setChecked(prefs().GetBoolean(QStringLiteral("ScriptShowHeader")));
    ScriptShowFCheckbox->setChecked(prefs().GetBoolean(QStringLiteral("ScriptShowFooter")));
    ScriptHFirstPageCheckbox->setChecked(prefs().GetBoolean(QStringLiteral("ScriptHOnFirstPage")));
    ScriptFFirstPageCheckbox->setChecked(prefs().GetBoolean(QStringLiteral("ScriptFOnFirstPage")));
    ScriptShowHCheckbox_Action();
    ScriptShowFCheckbox_Action();
    ScriptFirstPageField->setText(QString::number(prefs().GetInteger(QStringLiteral("ScriptHFirstPage"))));
    for (const Group& group : mGroups)
        group.field->editPass().dataChange = false;
    // The focus and the undo reset come last, after the fields have their final contents; the
    // script header is where the user starts.
    ScriptHField->setFocus();
    ResetUndo();
}

void HFWindow::saveFields()
{
    prefs().PutBoolean(QStringLiteral("OutlineHFDefaultMargins"), outlineMarginsCheckbox->isChecked());
    prefs().PutBoolean(QStringLiteral("NotesHFDefaultMargins"), notesMarginsCheckbox->isChecked());
    for (const Group& group : mGroups)
        prefs().PutInteger(key(group, "FontSize"), group.field->TextSize);
    // The texts must be stored before the page settings are filled, because the script's header
    // and footer are read back from these keys below.
    for (const Group& group : mGroups)
        prefs().PutString(textKey(group), group.field->Text());
    for (const Group& group : mGroups)
        prefs().PutString(key(group, "Props"), group.field->getStyle());
    const int firstPage = NumberText::toInt32(NumberText::val(ScriptFirstPageField->text()));
    OutlineWindow& window = OutlineWindow::instance();
    CanvasField& script = *window.scriptPage().ScriptField;
    FieldPageSettings& scriptPage = script.pageSettings();
    // The margins come from the store and not from the controls, as rulerMoved has already written
    // each accepted move there.
    scriptPage.HLM = prefs().GetInteger(QStringLiteral("ScriptHLM"));
    scriptPage.HRM = prefs().GetInteger(QStringLiteral("ScriptHRM"));
    scriptPage.FLM = prefs().GetInteger(QStringLiteral("ScriptFLM"));
    scriptPage.FRM = prefs().GetInteger(QStringLiteral("ScriptFRM"));
    // The page gets the converted text, while the store keeps the text as typed, which setFields
    // puts back into the field.
    scriptPage.Header = UtilityModule::convertText(prefs().GetString(QStringLiteral("ScriptHeader")));
    scriptPage.Footer = UtilityModule::convertText(prefs().GetString(QStringLiteral("ScriptFooter")));
    scriptPage.HAlignment = firstAlignment(*ScriptHField);
    scriptPage.FAlignment = firstAlignment(*ScriptFField);
    scriptPage.HeaderProps = records(*ScriptHField);
    scriptPage.FooterProps = records(*ScriptFField);
    scriptPage.HFontSize = ScriptHField->TextSize;
    scriptPage.FFontSize = ScriptFField->TextSize;
    scriptPage.HOnFirstPage = ScriptHFirstPageCheckbox->isChecked();
    scriptPage.FOnFirstPage = ScriptFFirstPageCheckbox->isChecked();
    scriptPage.HFirstPage = firstPage;
    // Called once the page settings above are complete, so the script field has the new texts,
    // formats and margins when its header and footer are switched on or off.
    script.setHeaderFooter(ScriptShowHCheckbox->isChecked(), ScriptShowFCheckbox->isChecked());
    // The reference panel's field is touched only while it shows the script and exists. It takes
    // over the first-page switch, the first page number and whether the header shows, but neither
    // texts nor margins, and is then refreshed.
    if (window.referencePanel().RefScriptView && window.referencePanel().RefSceneField) {
        CanvasField& reference = *window.referencePanel().RefSceneField;
        FieldPageSettings& referencePage = reference.pageSettings();
        referencePage.HOnFirstPage = scriptPage.HOnFirstPage;
        referencePage.HFirstPage = firstPage;
        referencePage.ShowHeader = ScriptShowHCheckbox->isChecked();
        reference.refreshField(false);
    }
    prefs().PutBoolean(QStringLiteral("ScriptShowHeader"), ScriptShowHCheckbox->isChecked());
    prefs().PutBoolean(QStringLiteral("ScriptShowFooter"), ScriptShowFCheckbox->isChecked());
    prefs().PutBoolean(QStringLiteral("ScriptHOnFirstPage"), ScriptHFirstPageCheckbox->isChecked());
    prefs().PutBoolean(QStringLiteral("ScriptFOnFirstPage"), ScriptFFirstPageCheckbox->isChecked());
    prefs().PutInteger(QStringLiteral("ScriptHFirstPage"), firstPage);
    // Set on every OK, even when no value differs from what was loaded.
    Methods::ProjectModified = true;
}
