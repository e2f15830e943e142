/*
 * Runs the four path fields: keyboard movement between them, the selection they show, and the text
 * that the choosers put in. connectPathField attaches the same two handlers to whichever field it
 * is given. The chooser actions end in replacePath, which changes only the field's text. Folders
 * and preferences take the new path when savePrefs reads the fields.
 */
#include "prefs/PrefsWindow.h"

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/KeyboardState.h"
#include "dialogs/structure/MethodsStructure.h"
#include "editor/CanvasField.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"

void PrefsWindow::connectPathField(CanvasField* field)
{
    connect(field, &CanvasField::GotFocus, this, FailureBoundary::slot([this, field] { deselect(field); }));
    connect(field, &CanvasField::KeyDown, this,
            FailureBoundary::slot([this, field](const QString& key) { PathField_KeyDown(field, key); }));
}

// Tab walks the four fields in order and Shift+Tab back, and from the first and the last field the
// keyboard goes on to the window's other controls; Return presses the default button, as in every field
// of the window.
void PrefsWindow::PathField_KeyDown(CanvasField* field, const QString& key)
{
    // Keys arrive as text: character 13 is Return and 9 is Tab. Any other key is ignored here.
    if (key == QString(QChar(13))) {
        OKButton->click();
        return;
    }
    if (key != QString(QChar(9)))
        return;
    const bool back = KeyboardState::instance().shift();
    const QList<CanvasField*> fields = {SaveDirectoryField, TemplateDirectoryField, DefaultTemplateField,
                                        BackupField};
    // Shift+Tab in DefaultTemplateField gives 2 - 1 = 1, TemplateDirectoryField. In
    // SaveDirectoryField it gives -1, and Tab in BackupField gives 4; both fall outside the list,
    // so Qt's own focus chain takes over, with true meaning forward.
    const qsizetype next = fields.indexOf(field) + (back ? -1 : 1);
    if (next >= 0 && next < fields.size())
        fields.at(next)->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    else
        focusNextPrevChild(!back);
}

void PrefsWindow::deselect(CanvasField* field)
{
    withTrail("PrefsWindow.deselect", [&] {
        for (CanvasField* other :
             {SaveDirectoryField, TemplateDirectoryField, DefaultTemplateField, BackupField}) {
            // The field that just got the focus keeps its selection; only the other three lose
            // theirs.
            if (other == field)
                continue;
            other->DeselectText();
            other->drawTextPic();
        }
    });
}

void PrefsWindow::replacePath(CanvasField* field, const QString& path)
{
    // Selecting the whole old text first makes Insert replace it instead of adding to it; a text
    // of five characters gives the range 1 and 5.
    field->setSelection(1, int(field->Text().size()), false);
    field->Insert(path, QString(), true);
}

void PrefsWindow::chooseFolderFor(CanvasField* field, const QString& prompt)
{
    // An empty result means no folder was chosen, and the field keeps its text.
    const FolderItem folder = mChoosers->chooseFolder(this, QStringLiteral("Select Directory"), prompt);
    if (folder)
        replacePath(field, folder.AbsolutePath());
}

void PrefsWindow::DefaultTemplateButton_Action()
{
    withTrail("PrefsWindow.DefaultTemplateButton.Action", [&] {
        const FolderItem chosen = mChoosers->chooseTemplate(this, Methods::TemplateFolder,
                                                            QStringLiteral("Choose a PowerView Template"));
        if (!chosen)
            return;
        // The template is loaded before its path is accepted. If loadTemplate answers with the
        // invalid marker, the user gets a message and the field keeps its earlier path.
        if (Methods::loadTemplate(chosen.AbsolutePath()) == QLatin1String("!INVALID!")) {
            UtilityModule::DisplayMessage(QStringLiteral("Error: Invalid Template File."),
                                          QStringLiteral("Please select another file."), this,
                                          DesktopKeyboard::Opening::forTheWriter);
            return;
        }
        replacePath(DefaultTemplateField, chosen.AbsolutePath());
    });
}
