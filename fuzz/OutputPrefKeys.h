#pragma once

// What the output settings' harnesses and their seeds agree on: the report kinds the exportoptions
// harness picks by their place, and the stored settings the outputprefs harness reads one input line
// each, in order: the Page Setup, Mores & Continueds and Element dialogs' values, the script's header
// and footer, and the script's remembered export options.
#include "dialogs/elements/ElementWindow.h"
#include "editor/ElementTable.h"

#include <QStringList>

namespace OutputPrefKeys {

inline const QStringList& reportKinds()
{
    static const QStringList kinds = {QStringLiteral("Outline"),    QStringLiteral("Script"),
                                      QStringLiteral("Notes"),      QStringLiteral("Profile"),
                                      QStringLiteral("Arc"),        QStringLiteral("Spotlight"),
                                      QStringLiteral("ZeruDezeri"), QStringLiteral("Tasks")};
    return kinds;
}

inline const QStringList& storedKeys()
{
    static const QStringList keys = [] {
        QStringList all = {QStringLiteral("TM"),
                           QStringLiteral("BM"),
                           QStringLiteral("LM"),
                           QStringLiteral("RM"),
                           QStringLiteral("USLetter"),
                           QStringLiteral("DialogueBottom"),
                           QStringLiteral("DialogueTop"),
                           QStringLiteral("SceneBottom"),
                           QStringLiteral("SceneTop"),
                           QStringLiteral("SceneContinueds"),
                           QStringLiteral("DBottomLabel"),
                           QStringLiteral("DTopLabel"),
                           QStringLiteral("SBottomLabel"),
                           QStringLiteral("STopLabel"),
                           QStringLiteral("ScriptHeader"),
                           QStringLiteral("ScriptHProps"),
                           QStringLiteral("ScriptFooter"),
                           QStringLiteral("ScriptFProps"),
                           QStringLiteral("ScriptShowHeader"),
                           QStringLiteral("ScriptShowFooter"),
                           QStringLiteral("ScriptHFirstPage"),
                           QStringLiteral("ScriptHFontSize"),
                           QStringLiteral("ScriptFFontSize"),
                           QStringLiteral("ExportOutline"),
                           QStringLiteral("ExportColor")};
        for (int row = 0; row < ElementTable::elementCount; ++row)
            for (const QString& suffix : ElementWindow::keySuffixes())
                all << ElementTable::keyName(row) + suffix;
        return all;
    }();
    return keys;
}

} // namespace OutputPrefKeys
