#pragma once

#include "platform/DesktopKeyboard.h"
#include "project/ProjectFileLock.h"

#include <QList>
#include <QMessageBox>
#include <QString>

class FolderItem;
class QWidget;

// The question asked before this copy reads or replaces a file another running copy has open, where the
// two copies' changes would meet: it names that copy, and the writer picks one of the answers.
namespace OpenElsewhere {

struct Answer
{
    QString text;
    QMessageBox::ButtonRole role;
};

// The index of the answer chosen; the last answer, which Escape gives, when the question was closed.
int ask(QWidget& window, const FolderItem& file, const ProjectFileLock::Holder& holder,
        const QString& question, const QList<Answer>& answers, int defaultAnswer,
        DesktopKeyboard::Opening opening);

} // namespace OpenElsewhere
