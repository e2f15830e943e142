#include "project/MethodsReader.h"

#include "app/UtilityModule.h"
#include "platform/FailureTrail.h"
#include "undo/UndoableListbox.h"

#include <QStringList>

namespace {

// The fixed part of a plain General paragraph record: no style, black, left, paragraph break, margins
// the element's own.
const QString plainParagraphRecord = QStringLiteral("|00000000000000100000.000.00\u00AC");

} // namespace

void Methods::fillListbox(UndoableListbox& list, const QString& section)
{
    withTrail("Methods.fillListbox", [&] {
        QStringList fields = section.split(QLatin1Char('\t'));
        // Only fields followed by a Tab are cells; the text after the last Tab is not one.
        fields.removeLast();
        const int columns = list.ColumnCount();
        qsizetype next = 0;
        while (next < fields.size()) {
            QStringList cells(columns);
            std::vector<bool> checks(static_cast<std::size_t>(columns), false);
            for (int column = 0; column < columns; ++column, ++next) {
                const QString field = fields.value(next);
                cells[column] = field;
                checks[static_cast<std::size_t>(column)] =
                    field.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
            }
            const int row = list.ListCount();
            list.AddRow(QString());
            for (int column = 0; column < columns; ++column) {
                if (list.isCheckboxCell(row, column))
                    list.setCellCheck(row, column, checks[static_cast<std::size_t>(column)]);
                else
                    list.setCell(row, column, UtilityModule::checkEncoding(cells.at(column)));
            }
        }
    });
}

QString Methods::createStyle(const QString& text)
{
    return withTrail("Methods.createStyle", [&] {
        QString style;
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (at == 0 || text.at(at) == QChar(13)) {
                style += QString::number(at + 1);
                style += plainParagraphRecord;
            }
        }
        return style;
    });
}
