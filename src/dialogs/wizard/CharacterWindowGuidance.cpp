#include "dialogs/wizard/CharacterWindow.h"

#include "dialogs/wizard/ProfileTexts.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

#include <QPointer>
#include <QStackedWidget>

namespace {

constexpr int interviewPage = 4;
constexpr int relationshipsPage = 5;

} // namespace

QString CharacterWindow::composeInfo(int page) const
{
    const ProfileTexts::Values v = values();
    if (page == interviewPage)
        return InfoCanvas->Text();
    if (page != relationshipsPage)
        return ProfileTexts::guidance(page, v);
    const int rows = RelationshipListbox->ListCount();
    const int selected = RelationshipListbox->ListIndex();
    const QString other = !useName()      ? QStringLiteral("this person")
                          : selected >= 0 ? RelationshipListbox->Cell(selected, 0)
                                          : QString();
    return ProfileTexts::relationshipGuidance(rows, selected >= 0, v, other);
}

// Entering a list page shows its row again: the re-selection loads the row's stored text into the page's
// field and gives it the focus.
void CharacterWindow::setInfo(int page)
{
    withTrail("CharacterWindow.setInfo", [&] {
        if (page == interviewPage) {
            if (QuestionsListbox->ListCount() == 0) {
                AnswerField->setFocus();
                return;
            }
            const FlagGuard setting(Setting, true);
            QuestionsListbox->selectRow(QuestionsListbox->ListIndex());
            return;
        }
        if (page == relationshipsPage && RelationshipListbox->ListIndex() >= 0) {
            const FlagGuard setting(Setting, true);
            RelationshipListbox->selectRow(RelationshipListbox->ListIndex());
        }
        showInfo(composeInfo(page));
        if (page == relationshipsPage && RelationshipListbox->ListIndex() >= 0)
            RelationshipField->setFocus();
    });
}

void CharacterWindow::showInfo(const QString& text)
{
    InfoCanvas->setText(text, false);
}

void CharacterWindow::setField(int row)
{
    withTrail("CharacterWindow.setField", [&] {
        const int page = WizardPanel->currentIndex();
        if (page == interviewPage) {
            AnswerField->setText(QuestionsListbox->Cell(row, 1), true);
            AnswerField->setFocus();
        } else if (page == relationshipsPage) {
            RelationshipField->setText(RelationshipListbox->Cell(row, 2), true);
            RelationshipField->setFocus();
        }
    });
}

// A repaint only keeps the text current: re-selecting a row here would put the stored answer over what
// the user is typing. A changed text is shown from a queued call, outside the paint.
void CharacterWindow::InfoCanvas_Paint()
{
    if (mInfoQueued || mClosed || composeInfo(WizardPanel->currentIndex()) == InfoCanvas->Text())
        return;
    mInfoQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mInfoQueued = false;
            const QString text = composeInfo(WizardPanel->currentIndex());
            if (!mClosed && text != InfoCanvas->Text())
                showInfo(text);
        },
        Qt::QueuedConnection);
}
