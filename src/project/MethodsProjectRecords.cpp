/*
 * Builds two strings for the project's data, an empty character profile and a list of caret
 * positions, without changing the window.
 */
#include "project/MethodsProjectRecords.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"

#include <algorithm>

namespace {

constexpr int profileFieldsBeforeAnswers = 19;
constexpr int genderField = 4;
constexpr int interviewAnswers = 78;

} // namespace

QString Methods::getEmptyCharacterData()
{
    return withTrail("Methods.getEmptyCharacterData", []() -> QString {
        // A separator is three characters with a null in the middle, so a lone bar or caret sign
        // in a text does not match it.
        const QString fieldEnd = QStringLiteral("|") + QChar(0) + QLatin1Char('|');
        const QString answerEnd = QStringLiteral("^") + QChar(0) + QLatin1Char('^');
        const QString relationshipMark = QStringLiteral("{") + QChar(0) + QLatin1Char('}');
        QString fields;
        for (int i = 1; i <= profileFieldsBeforeAnswers; ++i)
            fields += (i == genderField ? QStringLiteral("0") : QString()) + fieldEnd;
        // The 78 answers together form field 20 and the relationship forms field 21, which has no
        // closing fieldEnd: 19 + 1 + 1 = 21.
        return fields + answerEnd.repeated(interviewAnswers) + fieldEnd + relationshipMark + answerEnd;
    });
}

QString Methods::getSelStartData(const OutlineWindow& window)
{
    return withTrail("Methods.getSelStartData", [&] {
        // The carets are written without names, so this order is part of the format.
        const CanvasField* const fields[] = {
            window.stepFields().TitleField,       window.stepFields().SceneField,
            window.scriptPage().ScriptField,      window.stepFields().NotesField,
            window.storyTaskPanel().STTitleField, window.storyTaskPanel().STInfoField};
        QStringList carets;
        for (const CanvasField* field : fields)
            carets << QString::number(std::max(1, requireObject(field).SelStart));
        return carets.join(QLatin1Char('\t'));
    });
}
