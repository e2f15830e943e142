/*
 * Runs the interview: it fills the question list from the catalogue, words the lines for the
 * character's name and gender, paints the rows and moves between questions. A list row holds the
 * question in column 0, the answer in column 1 and the heading mark in column 2. A move of the
 * selection ends in QuestionsListbox_Change, which stores the answer being left and then shows the
 * new question with its own answer. values() reads the pronouns that setValues leaves in the
 * members, so a change of name or gender has to pass through setValues before refillQuestions. The
 * Relationships page shares saveInfo and paintRow.
 */
#include "dialogs/wizard/CharacterWindow.h"

#include "app/App.h"
#include "app/InterviewCatalogue.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "dialogs/wizard/ProfileTexts.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "undo/UndoableListbox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

namespace {

const QString headingMark = QStringLiteral("***");

bool isQuestion(const Listbox& list, int row)
{
    // A row outside the list counts as no question, so callers may pass neighbours such as i - 1
    // or i + 2 without checking the range first.
    return row >= 0 && row < list.ListCount() && list.Cell(row, 2) != headingMark;
}

// Column 0 is only ever widened, to the widest text and a margin.
void fitFirstColumn(Listbox& list, int widest)
{
    // With a widest text of 200 and a column of 210, 190 is less than 200 and the column grows to
    // 220; at 220 or more it stays as it is.
    if (list.columnWidthFor(0) - 20 < widest)
        OutlineWindow::setColumnWidth(list, 0, QString::number(widest + 20));
}

} // namespace

bool CharacterWindow::useName() const
{
    return App::instance().prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont"));
}

ProfileTexts::Values CharacterWindow::values() const
{
    ProfileTexts::Values v;
    v.reference = ProfileTexts::reference(CurrentCharacter, useName());
    v.apostrophe = Apostrophe;
    v.heShe = GenderHeShe;
    v.hisHer = GenderHisHer;
    v.himHer = GenderHimHer;
    return v;
}

int CharacterWindow::stepRowHeight()
{
    // At least 1, so the selection gradient is never asked for with a height of zero.
    return std::max(1, OutlineWindow::instance().OutlineList->rowheight);
}

void CharacterWindow::setValues()
{
    // While setCharacter is on, the name comes from the outline's character list, and is empty for
    // a new character. Callers that hold a newer, typed name switch the flag off around the call
    // so that it is kept.
    if (setCharacter) {
        const OutlineWindow& outline = OutlineWindow::instance();
        CurrentCharacter = outline.WizardIndex >= 0
                               ? outline.characterPanel().CharacterList->Cell(outline.WizardIndex, 0)
                               : QString();
    }
    const ProfileTexts::Values v = ProfileTexts::values(CurrentCharacter, Gender, useName());
    Apostrophe = v.apostrophe;
    GenderHeShe = v.heShe;
    GenderHisHer = v.hisHer;
    GenderHimHer = v.himHer;
}

void CharacterWindow::fillQuestions()
{
    const ProfileTexts::Values v = values();
    qData = InterviewCatalogue::text().split(QChar(13));
    const QFontMetrics metrics(QuestionsListbox->font());
    int widest = 0;
    for (const QString& line : std::as_const(qData)) {
        bool heading = false;
        const QString text = ProfileTexts::substitute(line, v, &heading);
        if (text.isEmpty())
            continue;
        QuestionsListbox->AddRow({text, QString(), heading ? headingMark : QString()});
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    fitFirstColumn(*QuestionsListbox, widest);
    // The list may begin with a heading, so the first real question is looked for. Setting is on
    // during the selection to keep QuestionsListbox_Change from storing the answer field's text
    // into a row.
    for (int row = 0; row < QuestionsListbox->ListCount(); ++row)
        if (isQuestion(*QuestionsListbox, row)) {
            const FlagGuard setting(Setting, true);
            QuestionsListbox->selectRow(row);
            return;
        }
}

void CharacterWindow::refillQuestions()
{
    // A name or gender event can arrive while the list is still empty; there is nothing to reword
    // then.
    if (QuestionsListbox->ListCount() == 0)
        return;
    const ProfileTexts::Values v = values();
    const QFontMetrics metrics(QuestionsListbox->font());
    int widest = 0;
    for (int row = 0; row < QuestionsListbox->ListCount(); ++row) {
        if (row < qData.size()) {
            // Only column 0 is rewritten, so the answers and heading marks stay with their rows
            // when the name or gender changes.
            const QString text = ProfileTexts::substitute(qData[row], v);
            if (!text.isEmpty())
                QuestionsListbox->setCell(row, 0, text);
        }
        widest = std::max(widest, metrics.horizontalAdvance(QuestionsListbox->Cell(row, 0)));
    }
    fitFirstColumn(*QuestionsListbox, widest);
}

void CharacterWindow::askQuestion(int index)
{
    InfoCanvas->setText(QuestionsListbox->Cell(index, 0), false);
}

void CharacterWindow::saveInfo(const QString& page, int rowIndex)
{
    withTrail("CharacterWindow.saveInfo", [&] {
        if (page == QLatin1String("Interview")) {
            // The index may be -1, as lastindex is until a first question has been shown; nothing
            // is stored then.
            if (rowIndex >= 0 && rowIndex < QuestionsListbox->ListCount())
                QuestionsListbox->setCell(rowIndex, 1, AnswerField->Text().trimmed());
        } else if (page == QLatin1String("Relationships")) {
            if (rowIndex >= 0 && rowIndex < RelationshipListbox->ListCount())
                RelationshipListbox->setCell(rowIndex, 2, RelationshipField->Text().trimmed());
        }
    });
}

// A cell's background: its fill and, on the selected row, the selection gradient as high as a step row.
void CharacterWindow::paintRow(QPainter& g, const QColor& fill, bool selected, const QColor& top,
                               const QColor& bottom, const QColor& edge)
{
    // The image takes the size of the clip area, and an empty clip leaves nothing to draw.
    const QSize size = g.clipBoundingRect().toAlignedRect().size();
    if (size.isEmpty())
        return;
    QImage cell(size, QImage::Format_RGB32);
    cell.fill(fill);
    if (selected) {
        Graphics pen(cell);
        UtilityModule::DrawGradient(pen, 0, stepRowHeight(), top, bottom, edge, -1, 0);
    }
    g.drawImage(0, 0, cell);
}

bool CharacterWindow::QuestionsListbox_CellBackgroundPaint(QPainter& g, int row, int)
{
    if (row < 0 || row >= QuestionsListbox->ListCount())
        return true;
    const bool heading = !isQuestion(*QuestionsListbox, row);
    // Headings are grey, questions without an answer white and answered ones pale blue, so
    // progress shows in the list itself.
    const QColor fill = heading                                    ? QColor(173, 173, 173)
                        : QuestionsListbox->Cell(row, 1).isEmpty() ? QColor(255, 255, 255)
                                                                   : QColor(232, 235, 255);
    const bool selected = !heading && row == QuestionsListbox->ListIndex();
    paintRow(g, fill, selected, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224));
    return true;
}

bool CharacterWindow::QuestionsListbox_CellTextPaint(QPainter& g, int row, int)
{
    if (row < 0 || row >= QuestionsListbox->ListCount())
        return false;
    if (!isQuestion(*QuestionsListbox, row)) {
        g.setPen(Qt::white);
        QFont font = g.font();
        font.setPixelSize(11);
        font.setBold(true);
        g.setFont(font);
    } else if (row == QuestionsListbox->ListIndex()) {
        g.setPen(Qt::white);
    }
    return false;
}

// A heading or no row never stays selected: the selection goes back to the question being answered,
// which is stored and shown again like any other row.
void CharacterWindow::QuestionsListbox_Change()
{
    WizardListbox& list = *QuestionsListbox;
    const int n = list.ListCount();
    if (n == 0) {
        BackButton->setEnabled(false);
        NextButton->setEnabled(false);
        return;
    }
    // On a heading or an empty selection this goes back to the last question; the index is read
    // again below because the selection may have moved.
    if (!isQuestion(list, list.ListIndex()))
        list.selectRow(lastindex);
    const int i = list.ListIndex();
    // One heading between two questions is stepped over: at row 3 with a heading in row 2, Back is
    // enabled if row 1 is a question. Two headings in a row disable the button.
    BackButton->setEnabled(isQuestion(list, i - 1) || (i >= 2 && isQuestion(list, i - 2)));
    NextButton->setEnabled(isQuestion(list, i + 1) || (i + 2 <= n - 1 && isQuestion(list, i + 2)));
    if (!isQuestion(list, i))
        return;
    // The answer field still holds the text of the row being left, so it must be stored under
    // lastindex before setField replaces it. While Setting is on the selection was moved by the
    // program, and nothing is stored.
    if (!Setting)
        saveInfo(QStringLiteral("Interview"), lastindex);
    askQuestion(i);
    setField(i);
    uMgr->Reset();
    // Noted last: until here lastindex names the row that the text in the answer field belongs to.
    lastindex = i;
}

void CharacterWindow::BackButton_Action()
{
    const int i = QuestionsListbox->ListIndex();
    if (isQuestion(*QuestionsListbox, i - 1))
        QuestionsListbox->selectRow(i - 1);
    else if (i >= 2)
        QuestionsListbox->selectRow(i - 2);
}

void CharacterWindow::NextButton_Action()
{
    const int i = QuestionsListbox->ListIndex();
    if (isQuestion(*QuestionsListbox, i + 1))
        QuestionsListbox->selectRow(i + 1);
    else if (isQuestion(*QuestionsListbox, i + 2))
        QuestionsListbox->selectRow(i + 2);
}
