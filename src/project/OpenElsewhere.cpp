#include "project/OpenElsewhere.h"

#include "app/MethodsMessages.h"
#include "platform/FolderItem.h"

#include <QPushButton>

namespace OpenElsewhere {

int ask(QWidget& window, const FolderItem& file, const ProjectFileLock::Holder& holder,
        const QString& question, const QList<Answer>& answers, int defaultAnswer,
        DesktopKeyboard::Opening opening)
{
    const QString where = holder.host.isEmpty()
                              ? QStringLiteral("\" is already open in another copy of Storyloom (process ")
                              : QStringLiteral("\" is open on ") + holder.host +
                                    QStringLiteral(" in another copy of Storyloom (process ");
    QMessageBox box(&window);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QStringLiteral("Project Already Open"));
    box.setText(QStringLiteral("\"") + file.Name() + where + QString::number(holder.process) +
                QStringLiteral("). ") + question);
    QList<QPushButton*> buttons;
    for (const Answer& answer : answers)
        buttons << box.addButton(answer.text, answer.role);
    box.setDefaultButton(buttons.value(defaultAnswer));
    box.setEscapeButton(buttons.last());
    Methods::runQuestion(box, opening);
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen < 0 ? int(buttons.size()) - 1 : int(chosen);
}

} // namespace OpenElsewhere
