/*
 * Builds the wizard's tabs and handles the change from one page to another. WizardPanel_Change
 * checks the name, stores the text of the list page being left, and then sets up the new page's
 * tab, guidance and focus. lastPanel remembers the page being left and is updated at the end,
 * while Changing marks the nested run that sends the user back to Basics. setFonts applies the
 * preferred font to the fields.
 */
#include "dialogs/wizard/CharacterWindow.h"

#include "app/App.h"
#include "app/MethodsMessages.h"
#include "app/PrefContainer.h"
#include "controls/PanelTabClass.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

#include <QPointer>
#include <QStackedWidget>

void CharacterWindow::TabCanvas_Open()
{
    // The order is that of the panel's pages: other code relies on Interview being index 4 and
    // Relationships index 5.
    const char* const titles[] = {"Basics", "Bio", "Arc", "Notes", "Interview", "Relationships"};
    int page = 0;
    for (const char* title : titles) {
        auto tab = std::make_unique<pTabClass>();
        tab->NewTab(QString::fromLatin1(title), WizardPanel, page++, 1);
        TabCanvas->Tabs.push_back(std::move(tab));
    }
}

// Every page change checks the name first: a character without a valid name stays on Basics. Sending the
// panel back runs this handler again, nested, with Changing set; the message waits for the click to end.
void CharacterWindow::WizardPanel_Change()
{
    bool selectName = false;
    if (!Changing) {
        const QString name = NameField->Text();
        QString title;
        QString explanation;
        if (name.isEmpty()) {
            title = QStringLiteral("Invalid Character Profile.");
            explanation = QStringLiteral("Please enter a name for your character before you continue.");
        } else if (nameInvalid(name)) {
            title = QStringLiteral("Character already exists.");
            explanation = QStringLiteral("Please choose a different name.");
            selectName = true;
        }
        if (!title.isEmpty()) {
            {
                // Without the flag the nested run would find the same bad name and queue the
                // message a second time.
                const FlagGuard changing(Changing, true);
                WizardPanel->setCurrentIndex(0);
            }
            QMetaObject::invokeMethod(
                this, [this, title, explanation] { showNameMessage(title, explanation); },
                Qt::QueuedConnection);
        }
    }
    // After a send-back the nested run has already stored the text and set lastPanel to 0, so the
    // outer run stores nothing again.
    if (std::exchange(justOpened, false)) {
        // The first change after opening stores nothing.
    } else if (lastPanel == 4) {
        saveInfo(QStringLiteral("Interview"), lastindex);
    } else if (lastPanel == 5) {
        saveInfo(QStringLiteral("Relationships"), lastRelIndex);
    }
    // Read only now, because a rejected name has moved the panel back to page 0.
    const int page = WizardPanel->currentIndex();
    TabCanvas->setTab(page);
    setInfo(page);
    switch (page) {
    case 0:
        if (selectName)
            NameField->setSelection(1, int(NameField->Text().size()), true);
        NameField->setFocus();
        break;
    case 1:
        BioField->setFocus();
        break;
    case 2:
        ArcField->setFocus();
        break;
    case 3:
        NotesField->setFocus();
        break;
    case 5:
        // Without other characters there is no row to hold a text, so typing is blocked.
        RelationshipField->ReadOnly = RelationshipListbox->ListCount() == 0;
        break;
    default:
        break;
    }
    lastPanel = page;
}

void CharacterWindow::showNameMessage(const QString& title, const QString& explanation)
{
    // The message was queued, so by now the window may have ended or the user may have moved to
    // another page.
    if (mClosed)
        return;
    Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"), this, false);
    if (WizardPanel->currentIndex() == 0)
        NameField->setFocus();
}

void CharacterWindow::setFonts()
{
    withTrail("CharacterWindow.setFonts", [&] {
        const PrefContainer& prefs = App::instance().prefs();
        if (prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont")))
            return;
        const QString font = prefs.GetString(QStringLiteral("DSFont"));
        for (CanvasField* field : fontFields())
            field->updateFont(font);
        RelationshipListbox->setTextFont(font);
    });
}
