/*
 * Fills the shared GatheredOutline::exportRun with a script of the wanted length and the page,
 * font, header and scene number settings for a PDF export. The object holds the installed window
 * and the temporary folder, so it must stay alive while the export runs. Since exportRun is
 * shared, a second object overwrites the settings of the first.
 */
#pragma once

#include "GatheredOutline.h"
#include "ScriptFixture.h"

#include <QTemporaryDir>

// The script of that many pages gathered as a screenplay Script export with scene numbers, marks and a
// header.
class ScriptPdfRun
{
public:
    explicit ScriptPdfRun(int pages)
    {
        const ScriptFixture::Script& script = ScriptFixture::script(pages);
        window->script.PageWidth = 612;
        window->script.ScriptFormat = true;
        window->script.SmartBreaks = true;
        GatheredOutline::exportRun.gathered.clear();
        GatheredOutline::exportRun.gathered.setProps(script.text, script.style);
        // Taken after setProps, as the bound depends on the text just stored.
        GatheredOutline::exportRun.gathered.propsCount = GatheredOutline::exportRun.gathered.upperBound();
        GatheredOutline::exportRun.gathered.action = QStringLiteral("Script");
        GatheredOutline::exportRun.gathered.options = {};
        GatheredOutline::exportRun.gathered.options.setValue(QStringLiteral("header"), true);
        GatheredOutline::exportRun.gathered.headerText = QStringLiteral("<Title> - <Page>");
        GatheredOutline::exportRun.exportFont = QStringLiteral("Courier");
        GatheredOutline::exportRun.exportSize = 12;
        // With 108 on the left and 72 on the other sides, the text area is 432 by 648.
        GatheredOutline::exportRun.leftMargin = 108;
        GatheredOutline::exportRun.rightMargin = GatheredOutline::exportRun.TopMargin =
            GatheredOutline::exportRun.BottomMargin = 72;
        GatheredOutline::exportRun.hLM = 90;
        GatheredOutline::exportRun.hRM = 54;
        GatheredOutline::exportRun.exportSceneNumbers = GatheredOutline::exportRun.exportSceneNumberLeft =
            GatheredOutline::exportRun.exportSceneNumberRight = true;
        GatheredOutline::exportRun.exportSceneNumberLM = GatheredOutline::exportRun.exportSceneNumberRM = 54;
        GatheredOutline::exportRun.pageWidth = 612;
        GatheredOutline::exportRun.pageHeight = 792;
        // exportRun keeps this path after the object is gone, though the folder is deleted with
        // it, so a later export has to set its own.
        GatheredOutline::exportRun.ExportFile = FolderItem(folder.filePath(QStringLiteral("Script.pdf")));
    }

    InstalledPrintGatherWindow window;
    QTemporaryDir folder;
};
