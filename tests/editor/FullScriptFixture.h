#pragma once

#include "editor/CanvasField.h"
#include "editor/FullScriptJoin.h"

#include <QList>
#include <QString>

// Full scripts for tests: steps in their stored form, joined and loaded as the mode switch loads them.
namespace FullScriptFixture {

// A stored style record at a position: plain or bold text with the paragraph fields given.
inline QString record(int position, int element, bool bold = false, bool lineBreak = true,
                      const QString& lm = QStringLiteral("0.00"), const QString& rm = QStringLiteral("0.00"),
                      int spaceBefore = 0)
{
    return QString::number(position) + QLatin1Char('|') + (bold ? "100" : "000") + "000000000" + "0" +
           QString::number(element) + (lineBreak ? "1" : "0") + "00" + QString::number(spaceBefore) + "0" +
           lm + rm + QChar(0xAC);
}

inline void loadSteps(CanvasField& field, const QList<FullScriptJoin::StoredStep>& steps, int caret)
{
    const FullScriptJoin::HeadingFormat heading{field.getAlignment(1), field.getSpaceBefore(1),
                                                field.getLineSpacing(1)};
    const auto loads = FullScriptJoin::join(steps, heading);
    field.FullContentMode = true;
    for (int k = 0; k < loads.size(); ++k)
        field.setStepTextAndStyle(loads[k].text, loads[k].style, k + 1, static_cast<int>(loads.size()),
                                  caret);
}

inline QList<int> stepNumbers(const CanvasField& field)
{
    QList<int> numbers;
    for (int p = 1; p <= field.propsBound(); ++p)
        numbers << field.characterFields(p).stepNumber;
    return numbers;
}

} // namespace FullScriptFixture
