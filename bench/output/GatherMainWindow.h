#pragma once

#include "../../tests/output/PrintGatherHost.h"
#include "OutlineFixture.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

// The long outline in the step list, every row ticked for print and export, a structure of five acts
// with two points each.
class GatherMainWindow
{
public:
    GatherMainWindow()
    {
        const OutlineFixture::Outline& outline = OutlineFixture::longOutline();
        for (const QStringList& row : outline.rows)
            window->outline->AddRow(row);
        PrintModule::printSteps = QList<bool>(outline.rows.size(), true);
        ExportModule::exportSteps = PrintModule::printSteps;
        const QString points =
            QStringLiteral("Turn\t000000255\t10\t5\t\t<||>\t<||>Push\t000255000\t30\t5\t\t<||>\t<||>");
        for (int act = 0; act < 5; ++act) {
            window->structure->AddRow(QStringLiteral("Act %1").arg(act + 1));
            window->structure->setCell(act, 1, QString::number(act * 60 + 1));
            window->structure->setCell(act, 4, QStringLiteral("100200000"));
            window->structure->setCell(act, 5, points);
        }
        ExportModule::setPVDicts();
    }

    InstalledPrintGatherWindow window;
};
