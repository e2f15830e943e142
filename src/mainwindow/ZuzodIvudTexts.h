#pragma once

#include <QString>
#include <QStringList>

// The explanations ZuzodIvud gives for the main window's controls and toolbar buttons, each one line of
// "Title - |Explanation". A key has one text, or several that one condition of the window chooses
// between; the window reads the condition (OutlineWindow::getText), this table only holds the texts.
namespace ZuzodIvudTexts {

enum class Condition
{
    None,       // texts[0]
    ScriptPage, // texts[0] with the script page shown, texts[1] otherwise
    FullScript, // texts[0] with the script field in full-script mode, texts[1] in step mode
    SceneList,  // texts[0] with the scene list shown, texts[1] otherwise
    UserView,   // texts[0] in PowerView's user view, texts[1] in its reference view
    // texts[0] in user view with a reference outline loaded, texts[1] in user view without one,
    // texts[2] in reference view
    UserViewAndReference,
};

struct Row
{
    Condition condition = Condition::None;
    QStringList texts;
};

// The row of the key (compared exactly), or null when the key has no explanation.
const Row* find(const QString& key);

} // namespace ZuzodIvudTexts
