/*
 * Turns the wizard's controls into one profile record and back. getData and loadData must walk the
 * fields in the same order, with the gender index directly after the age, or texts end up in the
 * wrong fields. saveData builds the record, ends the window and hands the result to the character
 * panel.
 */
#include "dialogs/wizard/CharacterWindow.h"

#include "app/ProfileRecord.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QHash>
#include <QStackedWidget>

QString CharacterWindow::getData()
{
    // The text being typed is still in the page's field alone; it is put into its list row first,
    // so that the record includes it.
    if (WizardPanel->currentIndex() == 4)
        saveInfo(QStringLiteral("Interview"), QuestionsListbox->ListIndex());
    else if (WizardPanel->currentIndex() == 5)
        saveInfo(QStringLiteral("Relationships"), RelationshipListbox->ListIndex());
    ProfileRecord::Profile profile;
    for (CanvasField* field : basicsFields()) {
        profile.texts << field->Text();
        if (field == AgeField)
            profile.texts << QString::number(GenderMenu->currentIndex());
    }
    profile.texts << BioField->Text() << ArcField->Text() << NotesField->Text();
    // One entry per row, with headings included, so that loadData can match answers to rows by
    // position.
    for (int row = 0; row < QuestionsListbox->ListCount(); ++row)
        profile.answers << QuestionsListbox->Cell(row, 1);
    for (int row = 0; row < RelationshipListbox->ListCount(); ++row)
        profile.relationships.push_back(
            {RelationshipListbox->Cell(row, 1), RelationshipListbox->Cell(row, 2)});
    return ProfileRecord::build(profile);
}

void CharacterWindow::loadData()
{
    const OutlineWindow& outline = OutlineWindow::instance();
    const QStringList fields =
        ProfileRecord::fields(outline.characterPanel().CharacterList->Cell(outline.WizardIndex, 1));
    std::vector<CanvasField*> textFields = basicsFields();
    textFields.insert(textFields.end(), {BioField, ArcField, NotesField});
    int field = 0;
    for (CanvasField* control : textFields) {
        control->setText(fields[field++], false);
        if (control == AgeField)
            GenderMenu->setCurrentIndex(ProfileRecord::genderIndex(fields[field++]));
    }
    // The field constants count from 1 and the list from 0, hence the - 1 here and below.
    const QStringList answers = ProfileRecord::answers(fields[ProfileRecord::answersField - 1]);
    for (int row = 0; row < QuestionsListbox->ListCount(); ++row)
        QuestionsListbox->setCell(row, 1, row < answers.size() ? answers[row] : QString());
    // Each stored text goes to the first row of its key; a key without a row is dropped.
    QHash<QString, int> rowOfKey;
    // Walking backwards lets the lowest row win: if rows 2 and 5 share a key, 5 is entered first
    // and 2 then replaces it.
    for (int row = RelationshipListbox->ListCount() - 1; row >= 0; --row)
        rowOfKey.insert(RelationshipListbox->Cell(row, 1).toCaseFolded(), row);
    for (const auto& [key, text] :
         ProfileRecord::relationships(fields[ProfileRecord::relationshipsField - 1]))
        if (const auto row = rowOfKey.constFind(key.toCaseFolded()); row != rowOfKey.cend())
            RelationshipListbox->setCell(*row, 2, text);
}

void CharacterWindow::saveData()
{
    // Built while the window is still alive, since it reads the controls.
    const QString record = getData();
    const QString name = ProfileRecord::fields(record).first();
    // The window ends before the main window takes the record, so a second OK finds it closed.
    closingWindow = true;
    endWindow();
    OutlineWindow::instance().characterPanel().addCharacter(name, record);
}
