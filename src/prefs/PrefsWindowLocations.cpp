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

// Return and Tab walk the four fields in a ring, Shift+Tab backwards; the first field has no backward
// move, so Shift+Tab there goes forward as well.
void PrefsWindow::PathField_KeyDown(CanvasField* field, const QString& key)
{
    const bool tab = key == QString(QChar(9));
    if (!tab && key != QString(QChar(13)))
        return;
    const bool back = tab && KeyboardState::instance().shift();
    CanvasField* target = nullptr;
    if (field == SaveDirectoryField)
        target = TemplateDirectoryField;
    else if (field == TemplateDirectoryField)
        target = back ? SaveDirectoryField : DefaultTemplateField;
    else if (field == DefaultTemplateField)
        target = back ? TemplateDirectoryField : BackupField;
    else if (field == BackupField)
        target = back ? DefaultTemplateField : SaveDirectoryField;
    if (target)
        target->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void PrefsWindow::deselect(CanvasField* field)
{
    withTrail("PrefsWindow.deselect", [&] {
        for (CanvasField* other :
             {SaveDirectoryField, TemplateDirectoryField, DefaultTemplateField, BackupField}) {
            if (other == field)
                continue;
            other->DeselectText();
            other->drawTextPic();
        }
    });
}

void PrefsWindow::replacePath(CanvasField* field, const QString& path)
{
    field->setSelection(1, int(field->Text().size()), false);
    field->Insert(path, QString(), true);
}

void PrefsWindow::chooseFolderFor(CanvasField* field, const QString& prompt)
{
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
        if (Methods::loadTemplate(chosen.AbsolutePath()) == QLatin1String("!INVALID!")) {
            UtilityModule::DisplayMessage(QStringLiteral("Error: Invalid Template File."),
                                          QStringLiteral("Please select another file."), this);
            return;
        }
        replacePath(DefaultTemplateField, chosen.AbsolutePath());
    });
}
